/*
 * Derives a factory's daily output, the ends of its slot lists and its position from the inherited
 * building arrays.
 */
#include "world/objects/factory.h"

// Capacity 15 with one building destroyed gives 15 * 0.75 = 11.25.
float factory::output() const { return static_cast<float>(capacity) * intactFraction(); }

int factory::lastProduct() const { return lastUsedSlot(products); }

int factory::lastInput() const { return lastUsedSlot(inputs); }

position factory::getPosition() const { return firstBuildingPosition(); }
