#include "generator/plannedAttacks.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Twice the widest look near a point, so that an attack less than that from a
// point lies in the point's square or in one of the eight around it.
constexpr double squareSide = 10000;
// Every position farther out counts as standing in the last square, so that any
// finite position has one.
constexpr double lastSquare = 1e15;

bool onTheNumberLine(const position& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

long long squareIndex(double coordinate) {
  return static_cast<long long>(
      std::clamp(std::floor(coordinate / squareSide), -lastSquare, lastSquare));
}

}  // namespace

std::size_t plannedAttacks::squareHash::operator()(const square& s) const {
  const std::uint64_t mixed =
      (static_cast<std::uint64_t>(s.x) * 0x9E3779B97F4A7C15ULL) ^ static_cast<std::uint64_t>(s.y);
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

void plannedAttacks::fileBySquare() {
  for (std::size_t i = 0; i < attacks.size(); ++i) {
    const position& point = attacks[i].attacker->waypoints[attacks[i].waypoint];
    // A point off the number line is at no distance from anywhere.
    if (!onTheNumberLine(point)) continue;
    bySquare[{squareIndex(point.x), squareIndex(point.y)}].push_back(static_cast<int>(i));
  }
}

std::vector<int> plannedAttacks::candidatesNear(const position& where, double radius) const {
  std::vector<int> candidates;
  if (!(radius <= squareSide / 2) || !onTheNumberLine(where)) {
    candidates.resize(attacks.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    return candidates;
  }
  const long long x = squareIndex(where.x);
  const long long y = squareIndex(where.y);
  for (long long dx = -1; dx <= 1; ++dx) {
    for (long long dy = -1; dy <= 1; ++dy) {
      const auto filed = bySquare.find({x + dx, y + dy});
      if (filed == bySquare.end()) continue;
      candidates.insert(candidates.end(), filed->second.begin(), filed->second.end());
    }
  }
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}
