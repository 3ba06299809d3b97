/*
 * Derives a factory's output, slot ends and position from its arrays, leaving the building and
 * slot walks to the shared site helpers.
 */
#include "world/factory.h"

#include "world/siteBuildings.h"

float factory::intactFraction() const { return intactShare(buildingDestroyed); }

// Capacity 15 with three buildings standing gives 15 × 0.75 = 11.25.
float factory::output() const { return static_cast<float>(capacity) * intactFraction(); }

int factory::lastProduct() const { return lastUsedSlot(products); }

int factory::lastInput() const { return lastUsedSlot(inputs); }

bool factory::hasBuildingAt(const position& where) const {
  return anyBuildingAt(buildingX, buildingY, where);
}

position factory::getPosition() const { return position(buildingX[0], buildingY[0], buildingZ[0]); }
