// The attacks on ground columns of the bombers' and the jabos' cycles
// (generator/bomberSteps.h, generator/jaboSteps.h). Both kinds of group run the
// same attempt; they differ in how they choose the column and how they fly.
#include "generator/attackPlans.h"
#include "generator/bomberSteps.h"
#include "generator/briefingText.h"
#include "generator/columnAttack.h"
#include "generator/jaboSteps.h"
#include "generator/playerBriefingLines.h"

namespace {

// What sets bombers and jabos apart in a column attack.
struct columnAttacker {
  // Bombers choose the least-attacked unit within reach; jabos that of the whole
  // list, and only then look for a unit of its column within reach.
  bool choosesWithinReach;
  // How the group flies when it does not dive: level for bombers, lowLevel for jabos.
  attackForm form;
  bool mayDive;  // a blue Ju-87 group dives instead
};

// Bombers choose within reach, fly level and may dive. Jabos choose from the whole list, fly low
// and never dive.
const columnAttacker bombers = {true, attackForm::level, true};
const columnAttacker jabos = {false, attackForm::lowLevel, false};

// One column step of one kind of group: its briefing and what it asks beyond a
// unit within reach.
struct columnStep {
  const char* title;
  const char* red;
  const char* blue;
  bool needsSupport;       // close air support: own troops in contact with the column
  // Only bomberTankStep sets this flag.
  bool divesWithPathLines;  // a dive names the target's type and path in lines 2 to 4
};

// Only the close air support steps use {support}, and their needsSupport flag makes sure that
// piece is filled before the sentence is built.
const columnStep bomberCloseAirSupportStep = {
    "Mission: CAS",
    "\n\nYou will be taking off from our base at grid {home}. Our troops at grid {support} are in "
    "contact with the enemy and have requested air support. You are to target enemy tanks which "
    "are moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfield at grid {home}. Our troops at grid {support} are in "
    "close contact with enemy armor and are requesting air support. The enemy armored column is "
    "moving from grid {start} to grid {end}",
    true, false};

const columnStep bomberTankStep = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airbase at grid {home}. Enemy tanks are on the move and "
    "the orders have arrived to attack them befroe they reach their destination. The tanks are "
    "moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfield at grid {home}. There' s an ememy armored columns we' "
    "d like to attrit before it reaches it' s destination. You will find it moving from "
    "grid{start} to grid {end}",
    false, true};

const columnStep bomberVehicleStep = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airfield at grid {home}. An enemy vehicle column is "
    "transporting important products and the orders have arrived to destroy it. Intelligence "
    "suggests that it will be moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfiled at grid {home}. An enemy column is on the move and "
    "the "
    "orders have arrived to destroy it. You will find it moving from grid {start} to grid {end}",
    false, false};

const columnStep bomberShipStep = {
    "Mission: ANTI SHIP",
    "\n\nYou will be taking off from the airfield at grid {home}. Enemy ships are the target of "
    "this mission. They will be moving from grid {start} to grid {end}.",
    "\n\nYou will take off from the airfield at grid {home}. You will be attacking enemy ships "
    "moving from grid {start} to grid {end}.",
    false, false};

const columnStep bomberTrainStep = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airfield at grid {home}. An enemy train is to be attacked "
    "this time. You will find it moving from grid {start} to grid: {end}.",
    "\n\nYou will take off from the airfield at grid {home}. Your target for today is a train. You "
    "will find it moving from grid {start} to grid {end}.",
    false, false};

const columnStep jaboCloseAirSupportStep = {
    "Mission: CAS",
    "\n\nYou are to take off from the airfield at grid {home}, and provide air support for our "
    "troops situated at grid {support}, which are in close contact with the enemy. The enemy "
    "armored column is moving from grid {start} to grid {end}.",
    "\n\nTakeoff from the airfield at grid: {home}, and provide close air support for our troops "
    "situated at grid {support}, which are in close contact with the enemy. You will find the "
    "enemy armored column moving from grid {start} to grid {end}.",
    true, false};

const columnStep jaboTankStep = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from our base at grid {home}. An enemy armored column is moving "
    "from grid {start} to grid {end}. You are tasked with destroying this column before it "
    "reaches it' s destination.",
    "\n\nAn enemy armored column is on the move, from grid {start} to grid {end}, and You are to "
    "take off from the airfield at grid {home} and destroy it.",
    false, false};

const columnStep jaboVehicleStep = {
    "Mission: INTERDICTION",
    "\n\nTake off from the airfield at grid {home}, and attack an enemy vehicle column. The "
    "target will be moving from grid {start} to grid {end}.",
    "\n\nTake off from the airfield at grid {home}, and attack an enemy column moving from grid "
    "{start} to grid {end}.",
    false, false};

const columnStep jaboShipStep = {
    "Mission: ANTI SHIP",
    "\n\nThis is an anti ship mission. Take off from our airfield at grid{home}, and attack the "
    "target. You will find the target moving from grid {start} to grid {end}.",
    "\n\nTake off from the airfield at {home} and attack enemy ships moving from grid {start} to "
    "grid {end}. Don' t You hate ships?",
    false, false};

const columnStep jaboTrainStep = {
    "Mission: INTERDICTION",
    "\n\nTako of from the airfield at grid {home}, find the train moving from grid {start} to "
    "grid {end}, and destroy it.",
    "\n\nTake off from the airfield at grid {home}, find the enemy train moving from grid {start} "
    "to grid {end}, and attack it viciously!",
    false, false};

// Chooses a column, checks for own troops in contact where the step needs them, and takes the
// column's first unit within reach. It then briefs, plans and records the attack. Every false
// return comes before any change. lastOfEquals matters only to the jabo chooser.
template <typename vehicleKind, int step>
bool attackColumn(generationRun& run, ptrList<vehicleKind, step>& enemies, const columnAttacker& attacker,
                  const columnStep& kind, bool lastOfEquals = false) {
  plane& first = run.current();
  if (!first.available) return false;
  const groupReach reach(first);
  // A jabo's column is chosen without regard to reach, so it may have no unit within reach. The
  // attempt then fails at targetIndex.
  const std::string targetColumn = attacker.choosesWithinReach
                                       ? chooseTargetColumn(run, enemies, reach)
                                       : chooseJaboTargetColumn(run, enemies, lastOfEquals);
  closeSupport support;
  // Contact is measured from the column's first unit in the list, which need not be within reach.
  // Without own troops in contact, close air support fails with nothing changed.
  if (kind.needsSupport) {
    sideLists own = run.own();
    support = findCloseSupport(run, enemies, targetColumn, own.tanks, own.artilleryPieces);
    if (!support.found) return false;
  }
  // The attacked unit is the column's first unit within reach, not necessarily the least-attacked
  // one that chose the column. Units without a position never qualify.
  const int targetIndex = firstUnitWithinReach(run, enemies, targetColumn, reach);
  if (targetIndex < 0) return false;
  vehicleKind& target = *enemies.get(targetIndex);

  // && binds tighter than ?:, so a dive needs both mayDive and a blue Ju-87 group. Jabos therefore
  // never dive.
  const attackForm form = attacker.mayDive && fliesDivePlans(run) ? attackForm::dive : attacker.form;
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.start = gridText(target.getPosition());
  // The end grid is the target's route end, or else its column head's, or else where the target
  // stands.
  pieces.end = endGridText(run, enemies, targetIndex);
  if (support.found) {
    sideLists own = run.own();
    pieces.support = gridText(support.isTank ? own.tanks.at(support.index).getPosition()
                                             : own.artilleryPieces.at(support.index).getPosition());
  }
  first.briefingLines[0] = kind.title;
  first.briefingLines[1] = fillSentence(run.side() == missionSide::red ? kind.red : kind.blue, pieces);
  // Only a blue Ju-87 bomber group on tank interdiction gets these extra lines. They reuse the
  // already built start and end grids.
  if (form == attackForm::dive && kind.divesWithPathLines) {
    first.briefingLines[2] = "Target type: " + target.typeTag;
    first.briefingLines[3] = "Target path start grid: " + pieces.start;
    first.briefingLines[4] = "Target path end grid: " + pieces.end;
  }
  run.giveOrdinal();
  // Only jabos fly lowLevel. Level and dive attacks both go to planColumnAttack with their form.
  if (form == attackForm::lowLevel) {
    planJaboColumnAttack(first, target);
  } else {
    planColumnAttack(first, target, form);
  }
  first.available = false;
  // The count is raised on the attacked unit, so the next choice by either kind of group steers
  // towards other units.
  target.timesTargeted += 1;
  // Unlike fixed-target strikes, the take-off order comes from climbToApproach rather than a fixed
  // climb.
  finishAssignment(run, briefingLayout::bomberAndJabo, climbToApproach(run));
  return true;
}

}  // namespace

// Bomber close air support and tank interdiction share the enemy tank list. Only the support
// requirement and the briefing differ between them.
bool bomberCloseAirSupport(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, bombers, bomberCloseAirSupportStep);
}

bool bomberInterdictTanks(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, bombers, bomberTankStep);
}

bool bomberInterdictVehicles(generationRun& run, int) {
  return attackColumn(run, run.enemy().vehiclects, bombers, bomberVehicleStep);
}

bool bomberAttackShips(generationRun& run, int) {
  return attackColumn(run, run.enemy().ships, bombers, bomberShipStep);
}

bool bomberInterdictTrains(generationRun& run, int) {
  return attackColumn(run, run.enemy().trains, bombers, bomberTrainStep);
}

bool jaboCloseAirSupport(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, jabos, jaboCloseAirSupportStep);
}

bool jaboInterdictTanks(generationRun& run, int) {
  // The red jabos' tank interdiction takes the last of equally attacked units.
  return attackColumn(run, run.enemy().tanks, jabos, jaboTankStep, run.side() == missionSide::red);
}

bool jaboInterdictVehicles(generationRun& run, int) {
  return attackColumn(run, run.enemy().vehiclects, jabos, jaboVehicleStep);
}

bool jaboAttackShips(generationRun& run, int) {
  return attackColumn(run, run.enemy().ships, jabos, jaboShipStep);
}

bool jaboInterdictTrains(generationRun& run, int) {
  return attackColumn(run, run.enemy().trains, jabos, jaboTrainStep);
}
