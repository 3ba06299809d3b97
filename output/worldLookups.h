#pragma once
// The order in which the writers search the world: each family of lists in one
// fixed order (within a list, `nameLookups` gives the elements of a name).
#include "mission/campaignWorld.h"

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
