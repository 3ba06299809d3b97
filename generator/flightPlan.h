#pragma once
// Writing a flight plan into the first plane of a group, and the climb-out that
// opens every attack plan: 2000 m east of the base at 500 m, then once round the
// triangle flown in one minute at 300 km/h, ending where it began.
#include <string>

#include "world/objects/plane.h"

// The position at another altitude.
inline position atAltitude(position where, double z) {
  where.z = z;
  return where;
}

void setWaypoint(plane& first, int index, const position& where, const char* kind, double speed);

// Waypoints 1 to 4; waypoint 4 is waypoint 1.
void writeClimbOut(plane& first);
