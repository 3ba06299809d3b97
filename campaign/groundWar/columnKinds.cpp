/*
 * Sorts a column by its class and model texts; a model counts as a tanker or barge when it
 * contains that word as written, so every ship is exactly one of combat or supply.
 */
#include "campaign/groundWar/columnKinds.h"

namespace {

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

bool isSupplyShip(const std::string& cls, const std::string& model) {
  return cls == "ship" && (contains(model, "Tanker") || contains(model, "Barge"));
}

bool isCombatColumn(const std::string& cls, const std::string& model) {
  return cls == "tank" || (cls == "ship" && !isSupplyShip(cls, model));
}

bool isSupplyColumn(const std::string& cls, const std::string& model) {
  return cls == "vehiclect" || cls == "train" || isSupplyShip(cls, model);
}
