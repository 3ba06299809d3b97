#pragma once
// Which factory stock can rebuild a lost column or stationary object: a factory
// with a building standing, of the object's side, and its first product whose
// name contains the object's model and of which some stock is left.
#include <string>

#include "world/factory.h"

bool factoryServes(const factory& site, const std::string& side);

// The index of that product; -1 when the factory has none.
int stockedProductFor(const factory& site, const std::string& model);
