#pragma once
// How the writers search the world: each family of lists in one fixed order,
// and within a list the first element that carries a name.
#include <string>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"

// Calls visit(list) for the eight vehicle lists: red vehiclects, tanks, trains,
// ships, then the same of blue.
template <typename visitor>
void forEachVehicleList(const campaignWorld& w, visitor visit) {
  visit(w.redVehiclects);
  visit(w.redTanks);
  visit(w.redTrains);
  visit(w.redShips);
  visit(w.blueVehiclects);
  visit(w.blueTanks);
  visit(w.blueTrains);
  visit(w.blueShips);
}

// Calls visit(list) for the six plane lists: red fighters, bombers, jabos, then
// the same of blue.
template <typename visitor>
void forEachPlaneList(const campaignWorld& w, visitor visit) {
  visit(w.redFighters);
  visit(w.redBombers);
  visit(w.redJabos);
  visit(w.blueFighters);
  visit(w.blueBombers);
  visit(w.blueJabos);
}

// The lowest index whose element's field equals the name whole; -1 when none does.
template <typename list, typename base>
int firstIndexNamed(const list& items, std::string base::*field, const std::string& name) {
  for (int i = 0; i < items.count(); ++i) {
    if (items.at(i).*field == name) return i;
  }
  return -1;
}

// The line of the first (or last) entry of the text tagged with the name; `none`
// when no entry carries it.
std::string lineOfFirstEntry(const missionText& text, const std::string& name, const std::string& none);
std::string lineOfLastEntry(const missionText& text, const std::string& name, const std::string& none);
