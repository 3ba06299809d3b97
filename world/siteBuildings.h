#pragma once
// What factories and subcontractors share about their four buildings: how many
// stand, whether one stands at a place, and how far a name list is used.
#include <array>
#include <string>

#include "world/noString.h"
#include "world/position.h"

template <std::size_t n>
float intactShare(const std::array<bool, n>& destroyed) {
  int standing = 0;
  for (bool flag : destroyed) {
    if (!flag) ++standing;
  }
  return static_cast<float>(standing) / static_cast<float>(n);
}

template <std::size_t n>
bool anyBuildingAt(const std::array<double, n>& xs, const std::array<double, n>& ys,
                   const position& where) {
  for (std::size_t i = 0; i < n; ++i) {
    if (xs[i] == where.x && ys[i] == where.y) return true;
  }
  return false;
}

// Index before the first "NoString" slot; the last index when every slot is used.
template <std::size_t n>
int lastUsedSlot(const std::array<std::string, n>& names) {
  for (std::size_t i = 0; i < n; ++i) {
    if (names[i] == noString) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(n) - 1;
}
