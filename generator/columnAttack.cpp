#include "generator/columnAttack.h"

#include "generator/briefingText.h"
#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"

bool hasPosition(const vehicle& unit) { return unit.route[0].isSet(); }

bool inContact(const vehicle& column, const position& own) {
  return hasPosition(column) && planarDistance(column.getPosition(), own) < contactRange;
}

std::string routeEndGrid(const vehicle& unit, const vehicle* columnHead) {
  for (const vehicle* source : {&unit, columnHead}) {
    if (!source) continue;
    const int last = lastRoadPoint(source->route);
    if (last >= 0) return gridText(source->route[last]);
  }
  return gridText(unit.getPosition());
}

void planColumnAttack(plane& first, const vehicle& target, attackForm form) {
  writeClimbOut(first);
  const position where = target.getPosition();
  const position& turn = first.waypoints[4];
  const bool dive = form == attackForm::dive;
  const double speed = dive ? 350 : 400;
  // The level attack starts 7000 m short of the target, behind the climb-out
  // when that lies nearer; the dive starts 10000 m from the climb-out.
  const double approachDistance = dive ? 10000 : planarDistance(turn, where) - 7000;
  const position approach =
      atAltitude(pointTowards(turn, where, approachDistance), dive ? 4000 : 300);
  setWaypoint(first, 5, approach, "NORMFLY", speed);
  const position runIn = dive ? atAltitude(pointTowards(approach, where, 2000), 4000)
                              : atAltitude(pointTowards(approach, where, 4000), 2000);
  setWaypoint(first, 6, runIn, "NORMFLY", speed);
  setWaypoint(first, 7, atAltitude(where, runIn.z), "GATTACK_TARG", speed);
  first.waypointTargets[7] =
      target.chiefName +
      (dive ? " 0 /GAttackType DIVE /GAttackPasses ALL_OUT" : " 1 /GAttackType SHALLOW_DIVE");
  setWaypoint(first, 8, approach, dive ? "HUNTING" : "NORMFLY", speed);
  setWaypoint(first, 9, first.waypoints[0], "LANDING", 300);
}
