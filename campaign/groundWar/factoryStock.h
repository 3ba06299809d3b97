#pragma once
// Which factory stock can rebuild a lost column or stationary object: a factory
// with a building standing, of the object's side, and its first product whose
// name contains the object's model and of which some stock is left.
#include <string>

#include "world/objects/factory.h"
#include "world/stores/industryStore.h"

class campaignDate;
class missionText;

// Reads the factories' stock for a pass that rebuilds from it at the day's first
// mission (a missing store is built from `text`'s file). False, with nothing to
// rebuild, at any other hour (nothing is read then) or when no factory exists.
bool readMorningStock(industryStore& industry, const missionText& text, const campaignDate& date);

bool factoryServes(const factory& site, const std::string& side);

// The index of that product; -1 when the factory has none.
int stockedProductFor(const factory& site, const std::string& model);
