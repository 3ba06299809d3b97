/*
 * Locates an airfield or port and tells whether it is gone, using the building arrays it inherits;
 * the constructors only set the type tag.
 */
#include "world/objects/facility.h"

#include "world/core/programForm.h"

facility::~facility() = default;

position facility::getPosition() const {
  // Any program form other than Vornhold uses building 0, even when it is destroyed.
  return currentProgramForm() == programForm::vornhold ? firstStandingBuildingPosition()
                                                       : firstBuildingPosition();
}

position facility::firstStandingBuildingPosition() const {
  for (int i = 0; i < buildingCount; ++i) {
    if (!buildingDestroyed[i]) return buildingPosition(i);
  }
  // Reached only when all four are destroyed, so some position is always returned.
  return buildingPosition(0);
}

bool facility::isDestroyed() const {
  for (int i = 0; i < buildingCount; ++i) {
    if (!buildingDestroyed[i]) return false;
  }
  return true;
}

airfield::airfield() { typeTag = "airfield"; }
port::port() { typeTag = "port"; }
