#pragma once
// The part of the map that the front line's grid covers: the origin and extent
// of the named mission's "BattleArea" line, or the defaults without one (a line
// whose square size is no positive number counts as none, world/map/battleArea.h;
// otherwise the line's cell size plays no part: the grid's cells are always 5000 m).
#include <string>

struct frontLineGrid {
  double x0;
  double y0;
  double width;
  double height;
};

// A line whose numbers are not finite, or whose walk would visit more than a
// million cells (a step too small to move a value counting as endless), counts as
// no line, so that the walk over the grid always ends soon. A negative extent
// gives no cell, so the line is taken as it stands and no marker is laid.
frontLineGrid frontLineGridOf(const std::string& missionFile);
