/*
 * Sends the current fighter group over the attack point of own bomber or jabo plan k, which was
 * planned earlier. sweep first checks that the plan has an attack and that the point is within
 * reach. It then writes the briefing, draws a jittered altitude around the step's base and plans a
 * square over the target with planFighterSweep. The take-off order gives feet in the step's own
 * family for red, and metres with a climb for blue.
 */
#include "generator/attackWaypoint.h"
#include "generator/briefingText.h"
#include "generator/fighterSteps.h"
#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"
#include "generator/groupReach.h"
#include "generator/playerBriefingLines.h"
#include "platform/numberText.h"

namespace {

struct sweepStep {
  double altitudeBase;
  takeOffFamily redTakeOff;
  const char* red;
  const char* blue;
};

// Bomber targets are swept around 8000 m and jabo targets around 3000 m; for red, jabo sweeps use
// the proceed take-off family instead of climb.
const sweepStep bomberTargets = {
    8000, takeOffFamily::climb,
    "\n\nTake off from the airfield at grid {home}, fly to grid {target}, and engage enemy planes "
    "You may encounter.",
    "\n\nTake off from the airfield at grid {home}, proceed to grid {target}, patrol there and "
    "shoot down any enemy planes You detect."};

const sweepStep jaboTargets = {
    3000, takeOffFamily::proceed,
    "\n\nProceed to grid {target} and engage enemy planes You may encounter there. You will be "
    "taking off from the airfield at grid {home}.",
    "\n\nTake off from the airbase at grid {home}, proceed to grid {target}, patrol there and "
    "engage and destroy enemy aircraft You may encounter there."};

// Waypoints 1 to 13: the climb-out, once round a large square over the target at
// the sweep altitude, and home over the end of the climb-out.
void planFighterSweep(plane& first, const position& target, double altitude) {
  writeClimbOut(first);
  setWaypoint(first, 5, position(target.x, target.y, altitude), "NORMFLY", 350);
  squareOrbit square;
  // Ten minutes at 350 km/h over four sides gives a side of about 14.6 km, so the target lies
  // about 7.3 km from each side.
  makeSquareOrbit(square, 10, first.waypoints[5], 350);
  for (int i = 0; i < squareOrbit::pointCount; ++i) {
    setWaypoint(first, 6 + i, square.point(i), "HUNTING", 350);
  }
  setWaypoint(first, 12, first.waypoints[4], "NORMFLY", 350);
  const position& home = first.waypoints[0];
  setWaypoint(first, 13, position(home.x, home.y, 300), "LANDING", 300);
}

template <typename planeList>
bool sweep(generationRun& run, planeList& candidates, const plannedAttacks& attacks, int k,
           const sweepStep& step) {
  plane& first = run.current();
  const plane& swept = *candidates.get(k);
  if (!carriesFlightPlan(swept)) return false;
  // A plan without an attack has no target area to sweep.
  const int attack = attacks.firstAttack(k);
  if (attack < 0) return false;
  const position target = swept.waypoints[attack];
  if (!groupReach(first).covers(target) || !first.available) return false;

  const bool red = run.side() == missionSide::red;
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.target = gridText(target);
  first.briefingLines[0] = "Mission: FIGHTER SWEEP";
  first.briefingLines[1] = fillSentence(red ? step.red : step.blue, pieces);
  // The altitude is drawn only after every check has passed, so a refused attempt takes no value
  // from the jitter sequence and later altitudes stay as they were. A base of 8000 gives a value
  // from 7000 to 8999.
  const double altitude = jitterAltitude(step.altitudeBase, 1000);
  run.giveOrdinal();
  planFighterSweep(first, target, altitude);
  first.available = false;
  const takeOffOrder order = red ? takeOffOrder{step.redTakeOff, wholeFeet(altitude)}
                                 : takeOffOrder{takeOffFamily::climb, formatDouble(altitude)};
  finishAssignment(run, briefingLayout::fighter, order);
  return true;
}

}  // namespace

bool fighterSweepBomberTargets(generationRun& run, int k) {
  return sweep(run, run.own().bombers, run.attacksOf(run.side()).bombers, k, bomberTargets);
}

bool fighterSweepJaboTargets(generationRun& run, int k) {
  return sweep(run, run.own().jabos, run.attacksOf(run.side()).jabos, k, jaboTargets);
}
