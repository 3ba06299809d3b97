#pragma once
// The part of the map that the front line's grid covers: the origin and extent
// of the named mission's "BattleArea" line, or the defaults without one (the
// line's cell size plays no part; the grid's cells are always 5000 m).
#include <string>

struct frontLineGrid {
  double x0;
  double y0;
  double width;
  double height;
};

// A line whose numbers are not finite, or so large that a 5000 m step no longer
// moves a cell, counts as no line, so that the walk over the grid always ends.
frontLineGrid frontLineGridOf(const std::string& missionFile);
