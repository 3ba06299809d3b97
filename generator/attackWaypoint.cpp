/*
 * Recognises attack waypoint kinds and tells whether a plane already has a flight plan.
 */
#include "generator/attackWaypoint.h"

#include "world/core/noString.h"

bool isAttackKind(const std::string& kind) {
  return kind == "GATTACK_POINT" || kind == "GATTACK_TARG";
}

int findAttackWaypoint(const plane& p) {
  for (int w = 0; w < plane::waypointCapacity; ++w) {
    if (isAttackKind(p.waypointKinds[w])) return w;
  }
  return -1;
}

bool carriesFlightPlan(const plane& p) {
  const position& w1 = p.waypoints[1];
  // A waypoint 1 that has any coordinate at zero counts as unset.
  return !p.available && w1.x != 0 && w1.y != 0 && w1.z != 0 && p.waypointKinds[1] != noString;
}
