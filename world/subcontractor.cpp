/*
 * Derives a subcontractor's standing share, output, last used slot, building match and reference
 * point from its fields.
 */
#include "world/subcontractor.h"

#include "world/siteBuildings.h"

float subcontractor::intactFraction() const { return intactShare(buildingDestroyed); }

// Capacity 8 with an intact fraction of 0.75 gives 8 × 0.75 = 6.
float subcontractor::output() const { return static_cast<float>(capacity) * intactFraction(); }

int subcontractor::lastSupplied() const { return lastUsedSlot(suppliedFactories); }

bool subcontractor::hasBuildingAt(const position& where) const {
  return anyBuildingAt(buildingX, buildingY, where);
}

position subcontractor::getPosition() const {
  return position(buildingX[0], buildingY[0], buildingZ[0]);
}
