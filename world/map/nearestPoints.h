#pragma once
// Points of the map, each with its number, searched for the one nearest to a
// place that passes a test: exactly the point a walk over all of them in number
// order would keep (the nearest by planar distance, the lowest number among
// equals), found by looking at the squares around the place first, ring by ring,
// and stopping once no farther square can hold a nearer point.
//
// Points or places off any sane map (not finite, or a million kilometres out)
// make the search walk over all points, as does a search that would look at more
// squares than there are points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

#include "world/map/distances.h"
#include "world/map/position.h"

class nearestPoints {
 public:
  explicit nearestPoints(double cellSize) : cellSize(cellSize) {}

  void add(int id, const position& where) {
    points.push_back({id, where});
    long long cx = 0;
    long long cy = 0;
    if (!cellOf(where, cx, cy)) {
      offMap = true;
      return;
    }
    cells[key(cx, cy)].push_back(points.size() - 1);
    if (points.size() == 1) {
      lowX = highX = cx;
      lowY = highY = cy;
    }
    lowX = std::min(lowX, cx);
    highX = std::max(highX, cx);
    lowY = std::min(lowY, cy);
    highY = std::max(highY, cy);
  }

  // The number of the nearest point to `from` that `accepts(number)`, with its
  // distance; -1 when no point is accepted.
  template <typename test>
  int nearest(const position& from, test accepts, double& distance) const {
    long long qx = 0;
    long long qy = 0;
    if (offMap || !cellOf(from, qx, qy)) return walkAll(from, accepts, distance);
    const long long reach = std::max({std::llabs(qx - lowX), std::llabs(qx - highX), std::llabs(qy - lowY),
                                      std::llabs(qy - highY)});
    found best;
    long long looked = 0;
    for (long long r = 0; r <= reach; ++r) {
      // Every point of a farther ring lies more than r squares away.
      if (best.index >= 0 && best.distance < static_cast<double>(r - 1) * cellSize - 1) break;
      looked += r == 0 ? 1 : 8 * r;
      if (looked > static_cast<long long>(points.size()) + 64) return walkAll(from, accepts, distance);
      for (long long dx = -r; dx <= r; ++dx) {
        const bool edgeColumn = dx == -r || dx == r;
        for (long long dy = -r; dy <= r; dy += edgeColumn ? 1 : 2 * r) {
          const auto cell = cells.find(key(qx + dx, qy + dy));
          if (cell != cells.end()) {
            for (std::size_t k : cell->second) consider(k, from, accepts, best);
          }
          if (r == 0) break;
        }
      }
    }
    distance = best.distance;
    return best.index < 0 ? -1 : points[best.index].id;
  }

 private:
  struct point {
    int id;
    position where;
  };
  struct found {
    long long index = -1;  // into `points`
    double distance = 0;
  };

  static constexpr double farOff = 1e9;  // metres

  bool cellOf(const position& p, long long& cx, long long& cy) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > farOff || std::fabs(p.y) > farOff) {
      return false;
    }
    cx = static_cast<long long>(std::floor(p.x / cellSize));
    cy = static_cast<long long>(std::floor(p.y / cellSize));
    return true;
  }
  static long long key(long long cx, long long cy) { return cx * 4194304 + cy; }

  template <typename test>
  void consider(std::size_t k, const position& from, test accepts, found& best) const {
    const point& candidate = points[k];
    if (!accepts(candidate.id)) return;
    const double d = planarDistance(from, candidate.where);
    const bool nearer = best.index < 0 || d < best.distance ||
                        (d == best.distance && candidate.id < points[best.index].id);
    if (nearer) best = {static_cast<long long>(k), d};
  }

  template <typename test>
  int walkAll(const position& from, test accepts, double& distance) const {
    found best;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const point& candidate = points[k];
      if (!accepts(candidate.id)) continue;
      const double d = planarDistance(from, candidate.where);
      if (best.index < 0 || d < best.distance) best = {static_cast<long long>(k), d};
    }
    distance = best.distance;
    return best.index < 0 ? -1 : points[best.index].id;
  }

  double cellSize;
  std::vector<point> points;
  std::unordered_map<long long, std::vector<std::size_t>> cells;
  bool offMap = false;
  long long lowX = 0;
  long long highX = 0;
  long long lowY = 0;
  long long highY = 0;
};
