/*
 * Answers questions about a site from its four parallel building arrays: the share still standing,
 * a match by x and y, and a building's position.
 */
#include "world/objects/siteBuildings.h"

float siteBuildings::intactFraction() const {
  int standing = 0;
  for (bool destroyed : buildingDestroyed) {
    if (!destroyed) ++standing;
  }
  // Two of four standing gives 2 / 4 = 0.5.
  return static_cast<float>(standing) / static_cast<float>(buildingCount);
}

bool siteBuildings::hasBuildingAt(const position& where) const {
  for (int i = 0; i < buildingCount; ++i) {
    if (buildingX[i] == where.x && buildingY[i] == where.y) return true;
  }
  return false;
}

position siteBuildings::firstBuildingPosition() const { return buildingPosition(0); }

position siteBuildings::buildingPosition(int building) const {
  return position(buildingX[building], buildingY[building], buildingZ[building]);
}
