#pragma once
// A subcontractor: four marker buildings that make one sub-assembly for each
// factory it supplies. Slot w of `suppliedFactories`, `subassemblies` and
// `stock` belong together; the first "NoString" in `suppliedFactories` ends the
// used slots. Building 0 is the site's reference point.
#include <array>
#include <string>

#include "world/noString.h"
#include "world/position.h"

struct subcontractor {
  static constexpr int slotCount = 10;
  static constexpr int buildingCount = 4;

  // Share of the buildings still standing: 0, 0.25, 0.5, 0.75 or 1.
  float intactFraction() const;
  // Daily output: the capacity scaled by the intact fraction.
  float output() const;
  // Index of the last supplied factory; -1 when slot 0 is unused.
  int lastSupplied() const;
  // One of the buildings stands exactly at the position's x and y (z is not compared).
  bool hasBuildingAt(const position& where) const;
  // Building 0.
  position getPosition() const;

  std::string typeTag = "subcontractor";
  std::string side = noString;
  int capacity = 0;
  std::array<std::string, slotCount> suppliedFactories = noStrings<slotCount>();
  std::array<std::string, slotCount> subassemblies = noStrings<slotCount>();
  std::array<int, slotCount> stock{};
  std::array<std::string, buildingCount> buildingNames = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingModels = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingCountries = noStrings<buildingCount>();
  std::array<double, buildingCount> buildingX{};
  std::array<double, buildingCount> buildingY{};
  std::array<double, buildingCount> buildingZ{};
  std::array<bool, buildingCount> buildingDestroyed{};
  std::string gridSquare = noString;
  std::string name;  // "Subcontractor_" and a number; empty until the site is named
};
