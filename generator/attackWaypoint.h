#pragma once
// What the fighter steps read of the plans made for bombers and jabos: where a
// plan attacks, and whether a plane carries a plan at all.
#include <string>

#include "world/distances.h"
#include "world/plane.h"

bool isAttackKind(const std::string& kind);

// The index of the plane's first attack waypoint; -1 when it has none.
int findAttackWaypoint(const plane& p);

// Whether the plane is the first plane of a group that was given a mission with
// a flight plan in this run: it was served, and its waypoint 1 is set.
bool carriesFlightPlan(const plane& p);

// Visits the planes of a list in order and, for each, its first attack waypoint
// less than `radius` from `where` (any of its 20 waypoints). Calls `found` with
// the plane and that waypoint; returns whether any plane had one.
template <typename planeList, typename visitor>
bool forEachAttackNear(planeList& planes, const position& where, double radius, visitor found) {
  bool any = false;
  for (int i = 0; i < planes.count(); ++i) {
    plane& p = *planes.get(i);
    for (int w = 0; w < plane::waypointCapacity; ++w) {
      if (isAttackKind(p.waypointKinds[w]) && planarDistance(p.waypoints[w], where) < radius) {
        found(p, p.waypoints[w]);
        any = true;
        break;
      }
    }
  }
  return any;
}
