#pragma once
// The attacks planned for the planes of one bomber or jabo list, gathered from
// their flight plans once, for the fighter steps that look for them group after
// group: every attack waypoint, plane by plane in list order and each plane's in
// waypoint order, and each plane's first one.
//
// What is gathered stays true while fighters are served: they change no attack
// waypoint of another group (an escort rewrites only waypoints 2 to 4 of a plan
// whose first attack comes later). A list walk that serves bombers or jabos
// writes new plans, so the gathering is dropped at the start of every walk; see
// `generationRun::attacksOf`.
#include <algorithm>
#include <vector>

#include "generator/attackWaypoint.h"
#include "world/ptrList.h"

class plannedAttacks {
 public:
  template <typename planeKind, int step>
  explicit plannedAttacks(ptrList<planeKind, step>& planes) {
    firstAttacks.reserve(static_cast<std::size_t>(planes.count()));
    for (int i = 0; i < planes.count(); ++i) {
      plane& p = *planes.get(i);
      firstAttacks.push_back(findAttackWaypoint(p));
      for (int w = firstAttacks.back(); w >= 0 && w < plane::waypointCapacity; ++w) {
        if (isAttackKind(p.waypointKinds[w])) attacks.push_back({&p, w});
      }
    }
  }

  // The first attack waypoint of plane i of the list, as `findAttackWaypoint`
  // gives it; -1 when it has none. The index is clamped as the list clamps it.
  int firstAttack(int i) const {
    if (firstAttacks.empty()) return -1;
    const int last = static_cast<int>(firstAttacks.size()) - 1;
    return firstAttacks[static_cast<std::size_t>(std::clamp(i, 0, last))];
  }

  // Visits the planes in list order and, for each, its first attack waypoint
  // less than `radius` from `where`. Calls `found` with the plane and that
  // waypoint; returns whether any plane had one.
  template <typename visitor>
  bool forEachNear(const position& where, double radius, visitor found) const {
    const plane* lastFound = nullptr;
    for (const attack& a : attacks) {
      if (a.attacker == lastFound) continue;
      const position& point = a.attacker->waypoints[a.waypoint];
      if (planarDistance(point, where) < radius) {
        found(*a.attacker, point);
        lastFound = a.attacker;
      }
    }
    return lastFound != nullptr;
  }

  // The first plane in list order with an attack waypoint, among its waypoints
  // up to `plane::lastWaypoint`, for which `accepts(plane, waypoint)` holds;
  // null when none has one.
  template <typename test>
  plane* firstAttacking(test accepts) const {
    for (const attack& a : attacks) {
      plane& attacker = *a.attacker;
      if (accepts(attacker, attacker.waypoints[a.waypoint]) &&
          a.waypoint <= attacker.lastWaypoint()) {
        return &attacker;
      }
    }
    return nullptr;
  }

 private:
  struct attack {
    plane* attacker;
    int waypoint;
  };

  std::vector<int> firstAttacks;
  std::vector<attack> attacks;
};
