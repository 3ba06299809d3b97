/*
 * Sorts points into the cells of a square grid. add files each number under its cell, or puts it
 * on a list that every query returns when the place is off the map. near gathers the 5 by 5 block
 * of cells around a place.
 */
#include "world/map/pointGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double farOff = 1e9;  // metres
}

bool pointGrid::cellOf(double x, double y, long long& cx, long long& cy) const {
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > farOff || std::fabs(y) > farOff) return false;
  cx = static_cast<long long>(std::floor(x / cellSize));
  cy = static_cast<long long>(std::floor(y / cellSize));
  // Cells stay within a million of the origin, so in the key cx*4194304 + cy, where |cy| is less
  // than half of 4194304, no two cells share a key.
  return std::llabs(cx) < 1000000 && std::llabs(cy) < 1000000;
}

void pointGrid::add(int id, double x, double y) {
  all.push_back(id);
  long long cx = 0;
  long long cy = 0;
  if (cellOf(x, y, cx, cy)) {
    cells[key(cx, cy)].push_back(id);
  } else {
    everywhere.push_back(id);
  }
}

std::vector<int> pointGrid::near(double x, double y) const {
  long long cx = 0;
  long long cy = 0;
  if (!cellOf(x, y, cx, cy)) return all;
  std::vector<int> found = everywhere;
  // Two cells each way, so that rounding at a cell's edge loses no point in reach.
  for (long long dx = -2; dx <= 2; ++dx) {
    for (long long dy = -2; dy <= 2; ++dy) {
      const auto cell = cells.find(key(cx + dx, cy + dy));
      if (cell != cells.end()) found.insert(found.end(), cell->second.begin(), cell->second.end());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}
