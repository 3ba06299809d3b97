#pragma once
// What a ground column is for the war between missions, told by its class and
// model texts as "chiefs.dat" keeps them.
#include <string>

// A ship whose model names a tanker or a barge.
bool isSupplyShip(const std::string& cls, const std::string& model);
// A tank column or a ship that is no supply ship.
bool isCombatColumn(const std::string& cls, const std::string& model);
// A vehiclect or train column, or a supply ship.
bool isSupplyColumn(const std::string& cls, const std::string& model);
