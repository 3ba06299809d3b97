#pragma once
// Numbers read out of single lines of a mission file, as the simulator's mission
// builder writes them (two blanks of indentation, words separated by single blanks).
#include <string>

#include "world/map/position.h"
#include "world/objects/roadPoint.h"

// The map position on a waypoint line (words 2 to 4) or on a stationary object's
// line (words 4 to 6, which win when a line holds both kinds of keyword);
// (0, 0, 0) for any other line.
position linePosition(const std::string& line);

// Words 2 to 4 of a waypoint line of any kind ("  COVER 241797.34 23654.62 200.00
// 300.00" gives x, y and z).
position waypointPosition(const std::string& line);

// One line of a ground column's road section: the "S" form gives the four road
// numbers, x and y; the plain form x, y and z. What follows the numbers after
// two blanks in a row is kept as the tail, its leading blanks included, except
// the one blank that the writer puts before a tail: a tail that begins with
// three blanks or more loses one, so that a written road reads back as it was.
roadPoint parseRoadLine(const std::string& line);
