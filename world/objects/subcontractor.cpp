/*
 * Derives a subcontractor's daily output, the end of its supplied-factory slots and its position
 * from its inherited buildings.
 */
#include "world/objects/subcontractor.h"

float subcontractor::output() const { return static_cast<float>(capacity) * intactFraction(); }

int subcontractor::lastSupplied() const { return lastUsedSlot(suppliedFactories); }

position subcontractor::getPosition() const { return firstBuildingPosition(); }
