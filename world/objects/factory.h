#pragma once
// A factory: four marker buildings that make products (the models of the
// stationary objects near it, from whose stock lost aircraft and vehicles are
// replaced) and that may take in sub-assemblies from subcontractors.
// Building 0 is the site's reference point: its position, grid square and side.
// A ten-slot name list is used from slot 0; the first "NoString" ends it.
#include <array>
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"
#include "world/objects/siteBuildings.h"

struct factory : siteBuildings {
  static constexpr int slotCount = 10;

  // Daily output: the capacity scaled by the intact fraction.
  float output() const;
  // Index of the last used product or input slot; -1 when slot 0 is unused.
  int lastProduct() const;
  int lastInput() const;
  // Building 0.
  position getPosition() const;

  std::string typeTag = "factory";
  std::string side = noString;  // "red", "blue", or "NoString" when building 0's country tells none
  int capacity = 15;
  std::array<std::string, slotCount> inputs = noStrings<slotCount>();
  std::array<int, slotCount> inputStock{};
  std::array<std::string, slotCount> products = noStrings<slotCount>();
  std::array<int, slotCount> productStock{};
  std::string gridSquare = noString;
  std::string name = noString;  // "Factory_" and a number
};
