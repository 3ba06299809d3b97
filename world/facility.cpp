/*
 * Answers position and destruction questions for a site from its per-building arrays, walking
 * buildings 0 to 3 in index order; the two subclasses only set their type tag.
 */
#include "world/facility.h"

#include "world/programForm.h"

facility::~facility() = default;

position facility::buildingPosition(int building) const {
  return position(buildingX[building], buildingY[building], buildingZ[building]);
}

position facility::getPosition() const {
  // The program form is read on every call, so one site can report different positions under
  // different forms.
  return currentProgramForm() == programForm::vornhold ? firstStandingBuildingPosition()
                                                       : firstBuildingPosition();
}

position facility::firstBuildingPosition() const { return buildingPosition(0); }

position facility::firstStandingBuildingPosition() const {
  for (int i = 0; i < buildingCount; ++i) {
    if (!buildingDestroyed[i]) return buildingPosition(i);
  }
  return buildingPosition(0);
}

bool facility::isDestroyed() const {
  for (int i = 0; i < buildingCount; ++i) {
    if (!buildingDestroyed[i]) return false;
  }
  return true;
}

bool facility::hasBuildingAt(const position& where) const {
  for (int i = 0; i < buildingCount; ++i) {
    // Doubles are compared exactly: only coordinates copied from a building's own x and y match,
    // and z is ignored.
    if (buildingX[i] == where.x && buildingY[i] == where.y) return true;
  }
  return false;
}

airfield::airfield() { typeTag = "airfield"; }
port::port() { typeTag = "port"; }
