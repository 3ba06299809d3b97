#pragma once
// Flight plans written straight into a plane, as a bomber or jabo step of the
// same generation would have left them, so that the fighter steps that read
// such plans can be given exact attack points and altitudes.
#include "world/objects/plane.h"

// Makes `first` the first plane of a served group whose plan climbs out east of
// its base, approaches at waypoint 5, attacks at waypoint 6 and lands at 8.
inline void giveAttackPlan(plane& first, const position& approach, const position& attack,
                           const char* attackKind = "GATTACK_POINT") {
  const position home = first.waypoints[0];
  first.available = false;
  for (int w = 1; w <= 4; ++w) {
    first.waypoints[w] = position(home.x + 2000, home.y, 500);
    first.waypointKinds[w] = "NORMFLY";
    first.speeds[w] = 300;
  }
  first.waypoints[5] = approach;
  first.waypointKinds[5] = "NORMFLY";
  first.speeds[5] = 350;
  first.waypoints[6] = attack;
  first.waypointKinds[6] = attackKind;
  first.speeds[6] = 350;
  first.waypoints[7] = approach;
  first.waypointKinds[7] = "NORMFLY";
  first.speeds[7] = 350;
  first.waypoints[8] = position(home.x, home.y, 300);
  first.waypointKinds[8] = "LANDING";
  first.speeds[8] = 300;
}
