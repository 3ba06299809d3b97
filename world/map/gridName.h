#pragma once
// Names of the map's grid squares, such as "AP-21,_num_pad_5": one or two column
// letters, "-", the row number and the keypad third of the square the position
// lies in. The grid comes from the named mission file's "BattleArea" line, as the
// file stands at the call (kept while the file is unchanged). A name never holds a blank or a control character, even for
// a position far off the map, so it stays one word in the campaign files.
#include <string>

#include "world/map/battleArea.h"
#include "world/map/position.h"
#include "world/objects/roadPoint.h"

std::string gridName(double x, double y, const std::string& missionFile);
// The same on a grid already read, for a step that names many squares of one mission.
std::string gridName(double x, double y, const battleArea& area);
std::string gridNameOfPosition(const position& where, const std::string& missionFile);
std::string gridNameOfRoadPoint(const roadPoint& point, const std::string& missionFile);
