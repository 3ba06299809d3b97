#pragma once
// A subcontractor: four marker buildings that make one sub-assembly for each
// factory it supplies. Slot w of `suppliedFactories`, `subassemblies` and
// `stock` belong together; the first "NoString" in `suppliedFactories` ends the
// used slots. Building 0 is the site's reference point.
#include <array>
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"
#include "world/objects/siteBuildings.h"

struct subcontractor : siteBuildings {
  static constexpr int slotCount = 10;

  // Daily output: the capacity scaled by the intact fraction.
  float output() const;
  // Index of the last supplied factory; -1 when slot 0 is unused.
  int lastSupplied() const;
  // Building 0.
  position getPosition() const;

  std::string typeTag = "subcontractor";
  std::string side = noString;
  int capacity = 0;
  std::array<std::string, slotCount> suppliedFactories = noStrings<slotCount>();
  std::array<std::string, slotCount> subassemblies = noStrings<slotCount>();
  std::array<int, slotCount> stock{};
  std::string gridSquare = noString;
  std::string name;  // "Subcontractor_" and a number; empty until the site is named
};
