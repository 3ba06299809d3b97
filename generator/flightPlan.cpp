/*
 * Fills one lead plane's waypoint slot at a time (position, kind and speed by index) and builds
 * the climb-out from that.
 */
#include "generator/flightPlan.h"

#include "generator/flightGeometry.h"

void setWaypoint(plane& first, int index, const position& where, const char* kind, double speed) {
  first.waypoints[index] = where;
  first.waypointKinds[index] = kind;
  first.speeds[index] = speed;
}

void writeClimbOut(plane& first) {
  const position& home = first.waypoints[0];
  // Waypoint 1 lies 2000 m east of the base at 500 m, and the orbit below starts from it.
  setWaypoint(first, 1, position(home.x + 2000, home.y, 500), "NORMFLY", 300);
  triangleOrbit climb;
  makeTriangleOrbit(climb, 1.0, first.waypoints[1], 300);
  for (int i = 0; i < triangleOrbit::pointCount; ++i) {
    setWaypoint(first, 2 + i, climb.point(i), "NORMFLY", 300);
  }
}
