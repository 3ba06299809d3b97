#pragma once
// Attacks on ground columns by bombers and jabos: choosing the column, finding
// own troops in contact with it and the grids of its path. The flight plans are
// in generator/attackPlans.h.
//
// A unit stands where the first point of its route window lies. A unit whose
// window holds no point (every unit of a column but the first) has no position:
// it is never within reach, never counts as troops in contact, and is never
// attacked, so no plan is ever aimed at the map's corner.
#include <limits>
#include <string>
#include <vector>

#include "generator/generationRun.h"
#include "generator/groupReach.h"
#include "world/core/ptrList.h"
#include "world/objects/lastRoadPoint.h"
#include "world/objects/staticObject.h"
#include "world/objects/vehicle.h"

bool hasPosition(const vehicle& unit);

// Whether the unit has a position within the group's reach.
inline bool withinReach(const vehicle& unit, const groupReach& reach) {
  return hasPosition(unit) && reach.covers(unit.getPosition());
}

// The bombers' choice: the column of the least-attacked unit within reach, the
// last of equals. Unit 0's column is the starting choice even out of reach.
template <typename vehicleKind, int step>
std::string chooseTargetColumn(generationRun& run, const ptrList<vehicleKind, step>& enemies,
                               const groupReach& reach) {
  const int found = run.orderOf(enemies, equalsTaken::last)
                        .first(enemies, enemies.at(0).timesTargeted,
                               [&reach](const vehicleKind& unit) { return withinReach(unit, reach); });
  return enemies.at(found < 0 ? 0 : found).chiefName;
}

// The jabos' choice: the column of the least-attacked unit of the whole list,
// the first of equals or, when `lastOfEquals`, the last. Reach plays no part.
template <typename vehicleKind, int step>
std::string chooseJaboTargetColumn(generationRun& run, const ptrList<vehicleKind, step>& enemies,
                                   bool lastOfEquals) {
  const int found = run.orderOf(enemies, lastOfEquals ? equalsTaken::last : equalsTaken::first)
                        .first(enemies, std::numeric_limits<int>::max(), [](const vehicleKind&) { return true; });
  return enemies.at(found < 0 ? 0 : found).chiefName;
}

// The indices of the column's units, in list order.
template <typename vehicleKind, int step>
const std::vector<int>& unitsOfColumn(generationRun& run, const ptrList<vehicleKind, step>& units,
                                      const std::string& column) {
  return run.indicesNamed(units, column, [](const vehicleKind& unit) { return unit.chiefName; });
}

// The index of the column's first unit within reach; -1 when none is.
template <typename vehicleKind, int step>
int firstUnitWithinReach(generationRun& run, const ptrList<vehicleKind, step>& enemies,
                         const std::string& targetColumn, const groupReach& reach) {
  for (int i : unitsOfColumn(run, enemies, targetColumn)) {
    if (withinReach(enemies.at(i), reach)) return i;
  }
  return -1;
}

// Own troops in contact with a column: an own tank or artillery piece less than
// 15000 m from the column's first unit. When both are there the tank is named.
struct closeSupport {
  bool found = false;
  bool isTank = false;
  int index = 0;  // in the own tank list or the own artillery list
};

// Own troops are in contact with a column less than this far from its first unit.
constexpr double contactRange = 15000;

bool inContact(const vehicle& column, const position& own);

// The own units in contact are looked for among those that stand near the
// column's first unit, in list order, on grids made once per generation.
template <typename enemyKind, int enemyStep, int tankStep, int artilleryStep>
closeSupport findCloseSupport(generationRun& run, const ptrList<enemyKind, enemyStep>& enemies,
                              const std::string& targetColumn,
                              const ptrList<tank, tankStep>& ownTanks,
                              const ptrList<artillery, artilleryStep>& ownArtillery) {
  closeSupport support;
  const std::vector<int>& column = unitsOfColumn(run, enemies, targetColumn);
  if (column.empty()) return support;
  const vehicle& columnHead = enemies.at(column.front());
  const position head = columnHead.getPosition();
  const pointGrid& tanks = run.gridOf(ownTanks, contactRange, [](const tank& own) { return hasPosition(own); },
                                      [](const tank& own) { return own.getPosition(); });
  for (int i : tanks.near(head.x, head.y)) {
    if (inContact(columnHead, ownTanks.at(i).getPosition())) {
      support = {true, true, i};
      return support;
    }
  }
  const pointGrid& guns = run.gridOf(ownArtillery, contactRange, [](const artillery&) { return true; },
                                     [](const artillery& own) { return own.getPosition(); });
  for (int i : guns.near(head.x, head.y)) {
    if (inContact(columnHead, ownArtillery.at(i).getPosition())) {
      support = {true, false, i};
      return support;
    }
  }
  return support;
}

// The grid of the last point of a unit's route. A unit without a route takes
// that of its column's first unit in the list, else the grid where it stands;
// no route is read before its first point.
std::string routeEndGrid(const vehicle& unit, const vehicle* columnHead);

template <typename vehicleKind, int step>
std::string endGridText(generationRun& run, const ptrList<vehicleKind, step>& units, int index) {
  const vehicle& unit = units.at(index);
  const std::vector<int>& column = unitsOfColumn(run, units, unit.chiefName);
  return routeEndGrid(unit, column.empty() ? nullptr : &units.at(column.front()));
}
