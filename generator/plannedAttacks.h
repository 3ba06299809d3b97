#pragma once
// The attacks planned for the planes of one bomber or jabo list, gathered from
// their flight plans once, for the fighter steps that look for them group after
// group: every attack waypoint, plane by plane in list order and each plane's in
// waypoint order, and each plane's first one. The attacks are also filed by
// square of the map, so that a look near a point reads only the attacks around
// it, in the same order.
//
// What is gathered stays true while fighters are served: they change no attack
// waypoint of another group (an escort rewrites only waypoints 2 to 4 of a plan
// whose first attack comes later). A list walk that serves bombers or jabos
// writes new plans, so the gathering is dropped at the start of such a walk; see
// `generationRun::attacksOf`.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "generator/attackWaypoint.h"
#include "world/core/ptrList.h"
#include "world/map/distances.h"
#include "world/map/pointGrid.h"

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
    fileBySquare();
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
    for (int i : candidatesNear(where, radius)) {
      const attack& a = attacks[static_cast<std::size_t>(i)];
      if (a.attacker == lastFound) continue;
      const position& point = a.attacker->waypoints[a.waypoint];
      if (planarDistance(point, where) < radius) {
        found(*a.attacker, point);
        lastFound = a.attacker;
      }
    }
    return lastFound != nullptr;
  }

  // The first plane in list order with an attack waypoint less than `radius`
  // from `where`, among its waypoints up to `plane::lastWaypoint`, for which
  // `accepts(plane, waypoint)` holds; null when none has one.
  template <typename test>
  plane* firstNear(const position& where, double radius, test accepts) const {
    for (int i : candidatesNear(where, radius)) {
      const attack& a = attacks[static_cast<std::size_t>(i)];
      plane& attacker = *a.attacker;
      const position& point = attacker.waypoints[a.waypoint];
      if (planarDistance(point, where) < radius && accepts(attacker, point) &&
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

  // The widest look near a point that reads only the attacks around it.
  static constexpr double widestLook = 5000;

  void fileBySquare();
  // The indices of the attacks that may lie less than `radius` from `where`, in
  // ascending order: those of the squares around it, or all of them for a
  // radius wider than `widestLook`.
  std::vector<int> candidatesNear(const position& where, double radius) const;

  std::vector<int> firstAttacks;
  std::vector<attack> attacks;
  pointGrid bySquare{widestLook};
};
