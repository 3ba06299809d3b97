/*
 * Builds small air-group stores for tests. A groupEntry describes one group; addGroup turns it
 * into a roster plus one entry in each of the store's parallel lists, with fixed formation, call
 * sign, weapons, ceiling and radius lines; writeGroups saves a set of them; and destroyedMarks
 * reads a group's marks back in the same one-character-per-slot form, so marks written and marks
 * read can be compared directly.
 */
#pragma once
// Small "planes.dat" stores: air groups whose flights are given as destroyed
// marks, one character per used slot ('1' destroyed).
#include <string>
#include <vector>

#include "world/stores/airGroupStore.h"

struct groupEntry {
  std::string name;
  std::string model;
  std::string side;
  std::vector<std::string> flights;  // destroyed marks per flight
  int aircraftCount = -1;            // -1: the number of used slots
  bool destroyed = false;
  double startX = 50000;
  double startY = 50000;
  std::string cls = "fighter";
};

inline void addGroup(airGroupStore& store, const groupEntry& group) {
  auto* roster = new airGroupRoster;
  int slots = 0;
  for (std::size_t f = 0; f < group.flights.size(); ++f) {
    for (std::size_t s = 0; s < group.flights[f].size(); ++s) {
      // Slot s of flight f is named 10*f+s, so flight 1, slot 2 becomes "12".
      roster->aircraft[f][s] = std::to_string(10 * f + s);
      roster->destroyed[f][s] = group.flights[f][s] == '1';
      ++slots;
    }
  }
  // Every flight string counts, even an empty one: {"00", ""} gives a flightCount of 2 and 2 used
  // slots.
  roster->flightCount = static_cast<int>(group.flights.size());
  store.names.addCopy(group.name);
  store.rosters.add(roster);
  store.formations.addCopy("  Formation VIC3");
  store.callSigns.addCopy("  CallSign 23");
  store.weapons.addCopy("  Weapons 1");
  store.detonators.add(new detonatorLines);
  store.belts.add(new beltLines);
  store.models.addCopy(group.model);
  store.classes.addCopy(group.cls);
  store.ceilings.addCopy(9000);
  store.radii.addCopy(800000);
  store.aircraftCounts.addCopy(group.aircraftCount < 0 ? slots : group.aircraftCount);
  store.startX.addCopy(group.startX);
  store.startY.addCopy(group.startY);
  store.sides.addCopy(group.side);
  store.destroyed.addCopy(group.destroyed);
}

inline void writeGroups(const std::vector<groupEntry>& groups) {
  airGroupStore store;
  for (const groupEntry& g : groups) addGroup(store, g);
  store.write();
}

// The destroyed marks of a group's used slots, flights joined by blanks.
inline std::string destroyedMarks(airGroupStore& store, int g) {
  const airGroupRoster& roster = *store.rosters.get(g);
  std::string marks;
  // Stops at the first flight whose lastSlot is negative, so a flight after an empty one is never
  // shown; flights {"10", "1"} read back as "10 1".
  for (int f = 0; f < airGroupRoster::flightCapacity && roster.lastSlot(f) >= 0; ++f) {
    if (f > 0) marks += ' ';
    for (int s = 0; s <= roster.lastSlot(f); ++s) marks += roster.destroyed[f][s] ? '1' : '0';
  }
  return marks;
}
