/*
 * Jabo attacks on moving enemy columns: close air support and interdiction of tanks, vehicles,
 * ships and trains. Each step picks an enemy list and a set of sentences and hands them to
 * attackColumn. attackColumn chooses the column and, for close air support, looks for an own unit
 * in contact. It then checks availability and reach, writes the briefing lines and gives the
 * ordinal. Last it plans the flight, marks the plane and the target unit, and calls
 * finishAssignment.
 */
#include "generator/briefingText.h"
#include "generator/columnAttack.h"
#include "generator/attackPlans.h"
#include "generator/jaboSteps.h"
#include "generator/playerLines.h"

namespace {

// Each set holds the title line and the red and blue texts, whose placeholders fillSentence
// replaces from sentencePieces.
struct columnSentences {
  const char* title;
  const char* red;
  const char* blue;
};

// Only this set uses {support}, which attackColumn fills only when a close-support unit was found.
const columnSentences closeAirSupportSentences = {
    "Mission: CAS",
    "\n\nYou are to take off from the airfield at grid {home}, and provide air support for our "
    "troops situated at grid {support}, which are in close contact with the enemy. The enemy "
    "armored column is moving from grid {start} to grid {end}.",
    "\n\nTakeoff from the airfield at grid: {home}, and provide close air support for our troops "
    "situated at grid {support}, which are in close contact with the enemy. You will find the "
    "enemy armored column moving from grid {start} to grid {end}."};

const columnSentences tankSentences = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from our base at grid {home}. An enemy armored column is moving "
    "from grid {start} to grid {end}. You are tasked with destroying this column before it "
    "reaches it' s destination.",
    "\n\nAn enemy armored column is on the move, from grid {start} to grid {end}, and You are to "
    "take off from the airfield at grid {home} and destroy it."};

const columnSentences vehicleSentences = {
    "Mission: INTERDICTION",
    "\n\nTake off from the airfield at grid {home}, and attack an enemy vehicle column. The "
    "target will be moving from grid {start} to grid {end}.",
    "\n\nTake off from the airfield at grid {home}, and attack an enemy column moving from grid "
    "{start} to grid {end}."};

const columnSentences shipSentences = {
    "Mission: ANTI SHIP",
    "\n\nThis is an anti ship mission. Take off from our airfield at grid{home}, and attack the "
    "target. You will find the target moving from grid {start} to grid {end}.",
    "\n\nTake off from the airfield at {home} and attack enemy ships moving from grid {start} to "
    "grid {end}. Don' t You hate ships?"};

const columnSentences trainSentences = {
    "Mission: INTERDICTION",
    "\n\nTako of from the airfield at grid {home}, find the train moving from grid {start} to "
    "grid {end}, and destroy it.",
    "\n\nTake off from the airfield at grid {home}, find the enemy train moving from grid {start} "
    "to grid {end}, and attack it viciously!"};

// closeAirSupport also needs an own tank or artillery piece in contact with the column;
// interdiction skips that search.
enum class columnStep { closeAirSupport, interdiction };

// Returns false, without writing anything to the group or the target, when no support is found,
// when the lead plane is unavailable, or when no unit of the column is in reach. The column is
// chosen and support is searched before availability is checked.
template <typename vehicleKind, int step>
bool attackColumn(generationRun& run, ptrList<vehicleKind, step>& enemies,
                  const columnSentences& sentences, columnStep kind, bool lastOfEquals = false) {
  plane& first = run.current();
  // The column is picked from the whole list first; its reach is checked only afterwards.
  const std::string targetColumn = chooseJaboTargetColumn(run, enemies, lastOfEquals);
  closeSupport support;
  if (kind == columnStep::closeAirSupport) {
    sideLists own = run.own();
    support = findCloseSupport(run, enemies, targetColumn, own.tanks, own.artilleryPieces);
    // A failed search ends the step before availability or reach are looked at.
    if (!support.found) return false;
  }
  if (!first.available) return false;
  const groupReach reach(first);
  // A negative index means no unit of the chosen column lies within 0.9 of the action radius of
  // the base.
  const int targetIndex = firstUnitWithinReach(run, enemies, targetColumn, reach);
  if (targetIndex < 0) return false;
  // The index is known to be non-negative here, so get returns a unit of the chosen column.
  vehicleKind& target = *enemies.get(targetIndex);

  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.start = gridText(target.getPosition());
  // The end grid is worked out from the list and the index, not from the target object alone.
  pieces.end = endGridText(run, enemies, targetIndex);
  // support.found stays false for interdiction. For close air support, isTank chooses whether the
  // {support} grid comes from the own tank list or the own artillery list.
  if (support.found) {
    sideLists own = run.own();
    pieces.support = gridText(support.isTank ? own.tanks.at(support.index).getPosition()
                                             : own.artilleryPieces.at(support.index).getPosition());
  }
  first.briefingLines[0] = sentences.title;
  first.briefingLines[1] =
      fillSentence(run.side() == missionSide::red ? sentences.red : sentences.blue, pieces);
  run.giveOrdinal();
  planJaboColumnAttack(first, target);
  // The plane is marked used and the unit's count raised only after the plan is written, so a
  // failed step leaves both untouched.
  first.available = false;
  target.timesTargeted += 1;
  // The climb text follows the side's unit from altitudeUnit: 984 feet for red is about the 300
  // meters given for blue.
  const char* climb = run.side() == missionSide::red ? "984" : "300";
  finishAssignment(run, briefingLayout::bomberAndJabo, {takeOffFamily::climb, climb});
  return true;
}

}  // namespace

// Close air support treats the enemy tanks as the column and always takes the first of equally
// attacked units.
bool jaboCloseAirSupport(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, closeAirSupportSentences,
                      columnStep::closeAirSupport);
}

bool jaboInterdictTanks(generationRun& run, int) {
  // The red jabos' tank interdiction has always taken the last of equally attacked units.
  return attackColumn(run, run.enemy().tanks, tankSentences, columnStep::interdiction,
                      run.side() == missionSide::red);
}

bool jaboInterdictVehicles(generationRun& run, int) {
  return attackColumn(run, run.enemy().vehiclects, vehicleSentences, columnStep::interdiction);
}

// planJaboColumnAttack takes a vehicle, so ships and trains are passed to it in the same way as
// tanks.
bool jaboAttackShips(generationRun& run, int) {
  return attackColumn(run, run.enemy().ships, shipSentences, columnStep::interdiction);
}

bool jaboInterdictTrains(generationRun& run, int) {
  return attackColumn(run, run.enemy().trains, trainSentences, columnStep::interdiction);
}
