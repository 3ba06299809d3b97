/*
 * Files every attack waypoint under its square of the map and decides which attacks a look near a
 * point must read.
 */
#include "generator/plannedAttacks.h"

#include <numeric>

void plannedAttacks::fileBySquare() {
  for (std::size_t i = 0; i < attacks.size(); ++i) {
    const position& point = attacks[i].attacker->waypoints[attacks[i].waypoint];
    bySquare.add(static_cast<int>(i), point.x, point.y);
  }
}

std::vector<int> plannedAttacks::candidatesNear(const position& where, double radius) const {
  // Written as a negated test so that a NaN radius also reads every attack, in index order.
  if (!(radius <= widestLook)) {
    std::vector<int> candidates(attacks.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    return candidates;
  }
  return bySquare.near(where.x, where.y);
}
