#pragma once
// A factory: four marker buildings that make products (the models of the
// stationary objects near it, from whose stock lost aircraft and vehicles are
// replaced) and that may take in sub-assemblies from subcontractors.
// Building 0 is the site's reference point: its position, grid square and side.
// A ten-slot name list is used from slot 0; the first "NoString" ends it.
#include <array>
#include <string>

#include "world/noString.h"
#include "world/position.h"

struct factory {
  static constexpr int slotCount = 10;
  static constexpr int buildingCount = 4;

  // Share of the buildings still standing: 0, 0.25, 0.5, 0.75 or 1.
  float intactFraction() const;
  // Daily output: the capacity scaled by the intact fraction.
  float output() const;
  // Index of the last used product or input slot; -1 when slot 0 is unused.
  int lastProduct() const;
  int lastInput() const;
  // One of the buildings stands exactly at the position's x and y (z is not compared).
  bool hasBuildingAt(const position& where) const;
  // Building 0.
  position getPosition() const;

  std::string typeTag = "factory";
  std::string side = noString;  // "red", "blue", or "NoString" when building 0's country tells none
  int capacity = 15;
  std::array<std::string, slotCount> inputs = noStrings<slotCount>();
  std::array<int, slotCount> inputStock{};
  std::array<std::string, slotCount> products = noStrings<slotCount>();
  std::array<int, slotCount> productStock{};
  std::array<std::string, buildingCount> buildingNames = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingModels = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingCountries = noStrings<buildingCount>();
  std::array<double, buildingCount> buildingX{};
  std::array<double, buildingCount> buildingY{};
  std::array<double, buildingCount> buildingZ{};
  std::array<bool, buildingCount> buildingDestroyed{};
  std::string gridSquare = noString;
  std::string name = noString;  // "Factory_" and a number
};
