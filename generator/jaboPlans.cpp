/*
 * Writes jabo flight plans after writeClimbOut has filled waypoints 1 to 4. The attack legs start
 * from waypoint 4 and are flown at 300 m and speed 400, and each plan ends with a landing at the
 * base.
 */
#include "generator/jaboPlans.h"

#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"
#include "world/distances.h"

namespace {

constexpr double attackAltitude = 300;
constexpr double attackSpeed = 400;

std::string lowLevelAttack(const std::string& objectName) {
  return objectName + " 0 /GAttackType TOP_MAST";
}

}  // namespace

void planJaboColumnAttack(plane& first, const vehicle& target) {
  writeClimbOut(first);
  const position where = target.getPosition();
  const position& turn = first.waypoints[4];
  // Going planarDistance minus 7000 from the turn towards the unit leaves the approach 7000 m
  // short. Example: a unit 20000 m from waypoint 4 puts the approach 13000 m along that line.
  const position approach =
      atAltitude(pointTowards(turn, where, planarDistance(turn, where) - 7000), attackAltitude);
  setWaypoint(first, 5, approach, "NORMFLY", attackSpeed);
  // Another 4000 m on from the approach leaves the run-in 3000 m short of the unit whenever the
  // approach lies 7000 m short.
  const position runIn = atAltitude(pointTowards(approach, where, 4000), attackAltitude);
  setWaypoint(first, 6, runIn, "NORMFLY", attackSpeed);
  setWaypoint(first, 7, atAltitude(where, runIn.z), "GATTACK_TARG", attackSpeed);
  first.waypointTargets[7] = lowLevelAttack(target.chiefName);
  // The way out goes back over the approach point; the landing uses waypoint 0 whole, including
  // its height.
  setWaypoint(first, 8, approach, "NORMFLY", attackSpeed);
  setWaypoint(first, 9, first.waypoints[0], "LANDING", 300);
}

void planJaboStrike(plane& first, const position& target, const std::string& objectName) {
  writeClimbOut(first);
  // The approach lies a fixed 10000 m from waypoint 4, whatever the distance to the target.
  const position approach =
      atAltitude(pointTowards(first.waypoints[4], target, 10000), attackAltitude);
  setWaypoint(first, 5, approach, "NORMFLY", attackSpeed);
  const position attack = atAltitude(target, approach.z);
  if (objectName.empty()) {
    setWaypoint(first, 6, attack, "GATTACK_POINT", attackSpeed);
  } else {
    setWaypoint(first, 6, attack, "GATTACK_TARG", attackSpeed);
    first.waypointTargets[6] = lowLevelAttack(objectName);
  }
  setWaypoint(first, 7, approach, "NORMFLY", attackSpeed);
  const position& home = first.waypoints[0];
  // Unlike the column plan, the landing keeps only the base's x and y and sets the height to 300
  // m.
  setWaypoint(first, 8, position(home.x, home.y, attackAltitude), "LANDING", 300);
}
