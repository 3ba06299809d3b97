/*
 * Tells whether a unit has a position, whether a column is in contact with own troops, and the
 * grid where a unit's route ends.
 */
#include "generator/columnAttack.h"

#include "generator/briefingText.h"

bool hasPosition(const vehicle& unit) { return unit.route[0].isSet(); }

bool inContact(const vehicle& column, const position& own) {
  return hasPosition(column) && planarDistance(column.getPosition(), own) < contactRange;
}

std::string routeEndGrid(const vehicle& unit, const vehicle* columnHead) {
  // The unit's own route is tried first, then the column head's; a null head is skipped. If
  // neither route has a road point, the unit's own position is named.
  for (const vehicle* source : {&unit, columnHead}) {
    if (!source) continue;
    const int last = lastRoadPoint(source->route);
    if (last >= 0) return gridText(source->route[last]);
  }
  return gridText(unit.getPosition());
}
