#pragma once
// Attacks on ground columns: choosing the column, finding own troops in contact
// with it, the grids of its path, and the flight plan of a bomber attack on one
// of its units.
//
// A unit stands where the first point of its route window lies. A unit whose
// window holds no point (every unit of a column but the first) has no position:
// it is never within reach, never counts as troops in contact, and is never
// attacked, so no plan is ever aimed at the map's corner.
#include <string>

#include "generator/groupReach.h"
#include "world/lastRoadPoint.h"
#include "world/ptrList.h"
#include "world/staticObject.h"
#include "world/vehicle.h"

bool hasPosition(const vehicle& unit);

// Whether the unit has a position within the group's reach.
inline bool withinReach(const vehicle& unit, const groupReach& reach) {
  return hasPosition(unit) && reach.covers(unit.getPosition());
}

// The column of the least-attacked unit within reach, the last of equals. Unit
// 0's column is the starting choice even out of reach.
template <typename vehicleKind, int step>
std::string chooseTargetColumn(const ptrList<vehicleKind, step>& enemies, const groupReach& reach) {
  std::string targetColumn = enemies.at(0).chiefName;
  int lowestCount = enemies.at(0).timesTargeted;
  for (int i = 0; i < enemies.count(); ++i) {
    const vehicle& unit = enemies.at(i);
    if (unit.timesTargeted <= lowestCount && withinReach(unit, reach)) {
      targetColumn = unit.chiefName;
      lowestCount = unit.timesTargeted;
    }
  }
  return targetColumn;
}

// The first unit of the column within reach; null when none is.
template <typename vehicleKind, int step>
vehicleKind* firstUnitWithinReach(ptrList<vehicleKind, step>& enemies,
                                  const std::string& targetColumn, const groupReach& reach) {
  for (int i = 0; i < enemies.count(); ++i) {
    vehicleKind* unit = enemies.get(i);
    if (unit->chiefName == targetColumn && withinReach(*unit, reach)) return unit;
  }
  return nullptr;
}

// Own troops in contact with a column: an own tank or artillery piece less than
// 15000 m from the column's first unit. When both are there the tank is named.
struct closeSupport {
  bool found = false;
  bool isTank = false;
  int index = 0;  // in the own tank list or the own artillery list
};

bool inContact(const vehicle& column, const position& own);

template <typename enemyKind, int enemyStep, int tankStep, int artilleryStep>
closeSupport findCloseSupport(const ptrList<enemyKind, enemyStep>& enemies,
                              const std::string& targetColumn,
                              const ptrList<tank, tankStep>& ownTanks,
                              const ptrList<artillery, artilleryStep>& ownArtillery) {
  closeSupport support;
  const vehicle* columnHead = nullptr;
  for (int i = 0; i < enemies.count() && !columnHead; ++i) {
    if (enemies.at(i).chiefName == targetColumn) columnHead = &enemies.at(i);
  }
  if (!columnHead) return support;
  for (int i = 0; i < ownTanks.count(); ++i) {
    const tank& own = ownTanks.at(i);
    if (hasPosition(own) && inContact(*columnHead, own.getPosition())) {
      support = {true, true, i};
      return support;
    }
  }
  for (int i = 0; i < ownArtillery.count(); ++i) {
    if (inContact(*columnHead, ownArtillery.at(i).getPosition())) {
      support = {true, false, i};
      return support;
    }
  }
  return support;
}

enum class attackForm { level, dive };

// Waypoints 1 to 9, the attack on the unit at waypoint 7 ("GATTACK_TARG").
void planColumnAttack(plane& first, const vehicle& target, attackForm form);

// The grid of the last point of a unit's route. A unit without a route takes
// that of its column's first unit in the list, else the grid where it stands;
// no route is read before its first point.
std::string routeEndGrid(const vehicle& unit, const vehicle* columnHead);

template <typename vehicleKind, int step>
std::string endGridText(const ptrList<vehicleKind, step>& units, int index) {
  const vehicle& unit = units.at(index);
  const vehicle* columnHead = nullptr;
  for (int i = 0; i < units.count() && !columnHead; ++i) {
    if (units.at(i).chiefName == unit.chiefName) columnHead = &units.at(i);
  }
  return routeEndGrid(unit, columnHead);
}
