/*
 * Writes the waypoints of a bomber strike after the climb-out. The level plan attacks from a
 * jittered altitude and the dive plan from 4000 m. Each flies out through an approach point set
 * off from waypoint 4 toward the target and ends with a landing at the base, waypoint 0.
 */
#include "generator/strikePlans.h"

#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"

double planBomberStrike(plane& first, const position& target) {
  writeClimbOut(first);
  // Drawn once, from 0.7 and 0.2 of the service ceiling; for an 8000 m ceiling these are 5600 and
  // 1600.
  const double attack = jitterAltitude(0.7 * first.serviceCeiling, 0.2 * first.serviceCeiling);
  const position approach = atAltitude(pointTowards(first.waypoints[4], target, 10000), attack);
  setWaypoint(first, 5, approach, "NORMFLY", 350);
  setWaypoint(first, 6, atAltitude(target, attack), "GATTACK_POINT", 350);
  // The way out passes the approach point again at the attack altitude.
  setWaypoint(first, 7, approach, "NORMFLY", 350);
  const position& home = first.waypoints[0];
  // Landing keeps the base's grid position at 300 m rather than waypoint 0's altitude.
  setWaypoint(first, 8, position(home.x, home.y, 300), "LANDING", 300);
  return attack;
}

std::string diveTarget(const std::string& objectName) {
  return objectName + " 0 /GAttackType DIVE /GAttackPasses ALL_OUT";
}

void planBomberDiveStrike(plane& first, const position& target, const std::string& objectName) {
  writeClimbOut(first);
  const position approach = atAltitude(pointTowards(first.waypoints[4], target, 10000), 4000);
  setWaypoint(first, 5, approach, "NORMFLY", 350);
  setWaypoint(first, 6, atAltitude(pointTowards(approach, target, 2000), 4000), "NORMFLY", 350);
  // Waypoint 6 was just set at 4000 m, so the dive point is over the target at that height.
  const position dive = atAltitude(target, first.waypoints[6].z);
  if (objectName.empty()) {
    // A target named "0" would send the simulator looking for an object that
    // does not exist; bombing the site's position still hits what stands there.
    setWaypoint(first, 7, dive, "GATTACK_POINT", 350);
  } else {
    setWaypoint(first, 7, dive, "GATTACK_TARG", 350);
    first.waypointTargets[7] = diveTarget(objectName);
  }
  setWaypoint(first, 8, approach, "HUNTING", 350);
  setWaypoint(first, 9, first.waypoints[0], "LANDING", 300);
}
