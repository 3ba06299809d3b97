#pragma once
// An air group's waypoint section as the writer writes it, under the header
// "[name_Way]". For the state file (mode 1): the one take-off line of the
// group's start point in "planes.dat" (built from the text's file when that is
// missing), so the state keeps no route. For the mission file (mode 0): one line
// per used waypoint of the group's first plane in each plane list that holds the
// group, each list with a header of its own. Written only for an entry whose
// header line holds the tag and "Way". Reads only.
#include "mission/simulatorFile.h"

class campaignWorld;
class missionText;
class modeFlag;
class plane;
class nameLookups;

// Appends the section of block start `entry` to `output`.
void appendWaypointSection(int entry, const campaignWorld& world, const missionText& text, const modeFlag& mode,
                           outputLines& output);
// The same with the name tables and stores of the whole write.
void appendWaypointSection(int entry, const modeFlag& mode, outputLines& output, nameLookups& lookups);

// Waypoint k of the plane: kind, x, y, z, speed, and the target unless it is "NoString".
std::string waypointLine(const plane& leader, int k);
