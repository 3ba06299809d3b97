#include "generator/attackPlans.h"

#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"
#include "world/map/distances.h"

namespace {

// What sets the forms of an attack with a run-in apart.
struct runInPlan {
  // The approach point lies this far short of the target on the line from the
  // climb-out, or, when not `shortOfTarget`, this far from the climb-out
  // towards the target.
  double approachDistance;
  bool shortOfTarget;
  double approachAltitude;
  double runInDistance;  // from the approach point towards the target
  double runInAltitude;  // the attack's too
  double speed;          // from the approach to the return over it
  const char* attackOptions;  // after the object's name in the target text
  const char* returnKind;     // of the return over the approach point
};

const runInPlan levelAttack = {7000, true, 300, 4000, 2000, 400, " 1 /GAttackType SHALLOW_DIVE", "NORMFLY"};
const runInPlan diveAttack = {10000, false, 4000, 2000, 4000, 350, " 0 /GAttackType DIVE /GAttackPasses ALL_OUT",
                              "HUNTING"};
const runInPlan lowLevelAttack = {7000, true, 300, 4000, 300, 400, " 0 /GAttackType TOP_MAST", "NORMFLY"};

const runInPlan& runInOf(attackForm form) {
  switch (form) {
    case attackForm::dive:
      return diveAttack;
    case attackForm::lowLevel:
      return lowLevelAttack;
    case attackForm::level:
      break;
  }
  return levelAttack;
}

// The target text of an attack aimed at the named object; none without a name.
std::string aimedAt(const std::string& objectName, const char* options) {
  // A target named "0" would send the simulator looking for an object that does
  // not exist; bombing the site's position still hits what stands there.
  return objectName.empty() ? std::string() : objectName + options;
}

void setAttackWaypoint(plane& first, int index, const position& where, const std::string& targetText,
                       double speed) {
  if (targetText.empty()) {
    setWaypoint(first, index, where, "GATTACK_POINT", speed);
  } else {
    setWaypoint(first, index, where, "GATTACK_TARG", speed);
    first.waypointTargets[index] = targetText;
  }
}

// Waypoints 1 to 9: the approach, the run-in, the attack on waypoint 7, the
// return over the approach point and the landing at home.
void planRunIn(plane& first, const position& target, const std::string& targetText, const runInPlan& plan) {
  writeClimbOut(first);
  const position& turn = first.waypoints[4];
  const double approachDistance =
      plan.shortOfTarget ? planarDistance(turn, target) - plan.approachDistance : plan.approachDistance;
  const position approach = atAltitude(pointTowards(turn, target, approachDistance), plan.approachAltitude);
  setWaypoint(first, 5, approach, "NORMFLY", plan.speed);
  const position runIn = atAltitude(pointTowards(approach, target, plan.runInDistance), plan.runInAltitude);
  setWaypoint(first, 6, runIn, "NORMFLY", plan.speed);
  setAttackWaypoint(first, 7, atAltitude(target, runIn.z), targetText, plan.speed);
  setWaypoint(first, 8, approach, plan.returnKind, plan.speed);
  setWaypoint(first, 9, first.waypoints[0], "LANDING", 300);
}

// Waypoints 5 to 8: the approach 10000 m from the climb-out, the attack on
// waypoint 6 at the approach's altitude, the return over the approach point and
// the landing at 300 m over home.
void planLevelStrike(plane& first, const position& target, double altitude, double speed,
                     const std::string& targetText) {
  const position approach = atAltitude(pointTowards(first.waypoints[4], target, 10000), altitude);
  setWaypoint(first, 5, approach, "NORMFLY", speed);
  setAttackWaypoint(first, 6, atAltitude(target, altitude), targetText, speed);
  setWaypoint(first, 7, approach, "NORMFLY", speed);
  const position& home = first.waypoints[0];
  setWaypoint(first, 8, position(home.x, home.y, 300), "LANDING", 300);
}

}  // namespace

void planColumnAttack(plane& first, const vehicle& target, attackForm form) {
  const runInPlan& plan = runInOf(form);
  planRunIn(first, target.getPosition(), target.chiefName + plan.attackOptions, plan);
}

void planJaboColumnAttack(plane& first, const vehicle& target) {
  planColumnAttack(first, target, attackForm::lowLevel);
}

double planBomberStrike(plane& first, const position& target) {
  writeClimbOut(first);
  const double attack = jitterAltitude(0.7 * first.serviceCeiling, 0.2 * first.serviceCeiling);
  // A level bomber aims at the target's position, never at an object.
  planLevelStrike(first, target, attack, 350, "");
  return attack;
}

void planBomberDiveStrike(plane& first, const position& target, const std::string& objectName) {
  planRunIn(first, target, aimedAt(objectName, diveAttack.attackOptions), diveAttack);
}

void planJaboStrike(plane& first, const position& target, const std::string& objectName) {
  writeClimbOut(first);
  planLevelStrike(first, target, 300, 400, aimedAt(objectName, lowLevelAttack.attackOptions));
}

takeOffOrder climbToApproach(generationRun& run) {
  const double altitude = run.current().waypoints[5].z;
  return {takeOffFamily::climb, run.side() == missionSide::red ? wholeFeet(altitude) : wholeMetres(altitude)};
}
