#pragma once
// The four marker buildings of a site: a factory, a subcontractor, an airfield
// or a port. Every array holds one entry per building, the same index in each;
// building 0 is the site's reference point. The sites carry these fields as
// their own (`factory::buildingX`, `facility::buildingDestroyed`, ...).
#include <array>
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"

struct siteBuildings {
  static constexpr int buildingCount = 4;

  // Share of the buildings still standing: 0, 0.25, 0.5, 0.75 or 1.
  float intactFraction() const;
  // One of the buildings stands exactly at the position's x and y (z is not compared).
  bool hasBuildingAt(const position& where) const;
  // Building 0, whatever its destroyed flag.
  position firstBuildingPosition() const;

  std::array<std::string, buildingCount> buildingNames = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingModels = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingCountries = noStrings<buildingCount>();
  std::array<double, buildingCount> buildingX{};
  std::array<double, buildingCount> buildingY{};
  std::array<double, buildingCount> buildingZ{};
  std::array<bool, buildingCount> buildingDestroyed{};

 protected:
  position buildingPosition(int building) const;
};

// Index before the first "NoString" slot of a site's name list; the last index
// when every slot is used.
template <std::size_t n>
int lastUsedSlot(const std::array<std::string, n>& names) {
  for (std::size_t i = 0; i < n; ++i) {
    if (names[i] == noString) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(n) - 1;
}
