#pragma once
// Small campaign folders for the pilot's tests: his two files, and "planes.dat"
// and "facilities.dat" holding just the groups and airfields a test needs.
#include <string>

#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"

struct logBookFields {
  std::string name = "Smith";
  std::string hours = "12.500000";
  std::string victories = "3";
  std::string alive = "1";
  std::string squadron = "G_RAF_1.01";
  std::string rankIndex = "6";
  std::string nation = "gb";
  std::string side = "red";
  std::string message = "NoString";
  std::string homeAirfield = "Airfield_0";
};

// The eleven lines of "pilotLogBook", the marker without a line end.
inline std::string logBookText(const logBookFields& f) {
  return f.name + "\n" + f.hours + "\n" + f.victories + "\n" + f.alive + "\n" + f.squadron + "\n" +
         f.rankIndex + "\n" + f.nation + "\n" + f.side + "\n" + f.message + "\n" + f.homeAirfield + "\n@@!&@";
}

// The British table as "ranks" holds it.
inline const std::string britishRanks =
    "Group Captain\nWing Commander\nSquadron Leader\nFlight Liutenant\nFlying Officer\n"
    "Pilot Officer\nFlight Sergeant\nNoString\nNoString\nNoString\n";

// A group starting at (x, y) whose flights hold the given numbers of aircraft.
struct groupFixture {
  std::string name;
  std::string model = "Spitfire";
  std::string side = "red";
  double x = 0;
  double y = 0;
  bool destroyed = false;
  int flights[4] = {4, 0, 0, 0};
};

inline void addGroup(airGroupStore& store, const groupFixture& group) {
  store.names.addCopy(group.name);
  auto* roster = new airGroupRoster;
  int total = 0;
  for (int f = 0; f < airGroupRoster::flightCapacity; ++f) {
    for (int s = 0; s < group.flights[f]; ++s) roster->aircraft[f][s] = std::to_string(10 * f + s);
    total += group.flights[f];
    if (group.flights[f] > 0) roster->flightCount = f + 1;
  }
  store.rosters.add(roster);
  store.formations.addCopy("NoString");
  store.callSigns.addCopy("NoString");
  store.weapons.addCopy("NoString");
  store.detonators.addCopy(detonatorLines());
  store.belts.addCopy(beltLines());
  store.models.addCopy(group.model);
  store.classes.addCopy("fighter");
  store.ceilings.addCopy(9000);
  store.radii.addCopy(800000);
  store.aircraftCounts.addCopy(total);
  store.startX.addCopy(group.x);
  store.startY.addCopy(group.y);
  store.sides.addCopy(group.side);
  store.destroyed.addCopy(group.destroyed);
}

// An airfield whose building 0 stands at (x, y).
inline void addAirfield(facilityStore& store, const std::string& name, double x, double y,
                        bool destroyed = false, const std::string& side = "red") {
  auto* field = new airfield;
  field->side = side;
  field->name = name;
  field->gridSquare = "AA-1,_num_pad_1";
  for (int b = 0; b < facility::buildingCount; ++b) {
    field->buildingNames[b] = name + "_" + std::to_string(b);
    field->buildingModels[b] = "Hangar";
    field->buildingCountries[b] = "gb";
    field->buildingX[b] = x + 100.0 * b;
    field->buildingY[b] = y;
    field->buildingDestroyed[b] = destroyed;
  }
  store.airfields.add(field);
}
