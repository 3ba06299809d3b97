/*
 * Holds the bomber steps that attack enemy tanks, vehicles, ships and trains. Each public step
 * passes an enemy list, its briefing sentences and a step kind to attackColumn. That function
 * picks a column within the group's reach and, for close air support, also needs an own tank or
 * artillery piece in contact. It then fills the briefing, plans the attack and finishes the
 * assignment. Every false return comes before this code touches the plane, its briefing or the
 * target.
 */
#include "generator/attackPlans.h"
#include "generator/bomberSteps.h"
#include "generator/briefingText.h"
#include "generator/columnAttack.h"
#include "generator/playerLines.h"

namespace {

// Each side's sentence is a template whose {home}, {support}, {start} and {end} marks fillSentence
// replaces.
struct columnSentences {
  const char* title;
  const char* red;
  const char* blue;
};

// Only these sentences use {support}, which is filled only when support was found.
const columnSentences closeAirSupportSentences = {
    "Mission: CAS",
    "\n\nYou will be taking off from our base at grid {home}. Our troops at grid {support} are in "
    "contact with the enemy and have requested air support. You are to target enemy tanks which "
    "are moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfield at grid {home}. Our troops at grid {support} are in "
    "close contact with enemy armor and are requesting air support. The enemy armored column is "
    "moving from grid {start} to grid {end}"};

const columnSentences tankSentences = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airbase at grid {home}. Enemy tanks are on the move and "
    "the orders have arrived to attack them befroe they reach their destination. The tanks are "
    "moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfield at grid {home}. There' s an ememy armored columns we' "
    "d like to attrit before it reaches it' s destination. You will find it moving from "
    "grid{start} to grid {end}"};

const columnSentences vehicleSentences = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airfield at grid {home}. An enemy vehicle column is "
    "transporting important products and the orders have arrived to destroy it. Intelligence "
    "suggests that it will be moving from grid {start} to grid {end}.",
    "\n\nYou will take off from our airfiled at grid {home}. An enemy column is on the move and "
    "the "
    "orders have arrived to destroy it. You will find it moving from grid {start} to grid {end}"};

const columnSentences shipSentences = {
    "Mission: ANTI SHIP",
    "\n\nYou will be taking off from the airfield at grid {home}. Enemy ships are the target of "
    "this mission. They will be moving from grid {start} to grid {end}.",
    "\n\nYou will take off from the airfield at grid {home}. You will be attacking enemy ships "
    "moving from grid {start} to grid {end}."};

const columnSentences trainSentences = {
    "Mission: INTERDICTION",
    "\n\nYou will be taking off from the airfield at grid {home}. An enemy train is to be attacked "
    "this time. You will find it moving from grid {start} to grid: {end}.",
    "\n\nYou will take off from the airfield at grid {home}. Your target for today is a train. You "
    "will find it moving from grid {start} to grid {end}."};

// Only closeAirSupport needs own forces in contact, and only tankInterdiction adds the target
// detail lines to dive briefings.
enum class columnStep { closeAirSupport, interdiction, tankInterdiction };

template <typename vehicleKind, int step>
bool attackColumn(generationRun& run, ptrList<vehicleKind, step>& enemies,
                  const columnSentences& sentences, columnStep kind) {
  plane& first = run.current();
  // A plane that is not available has already been served.
  if (!first.available) return false;
  const groupReach reach(first);
  const std::string targetColumn = chooseTargetColumn(run, enemies, reach);
  // For the other step kinds, support stays not found, so no support grid is filled in.
  closeSupport support;
  if (kind == columnStep::closeAirSupport) {
    sideLists own = run.own();
    support = findCloseSupport(run, enemies, targetColumn, own.tanks, own.artilleryPieces);
    if (!support.found) return false;
  }
  // A chosen column with no unit within reach gives -1, and the step fails.
  const int targetIndex = firstUnitWithinReach(run, enemies, targetColumn, reach);
  if (targetIndex < 0) return false;
  vehicleKind* target = enemies.get(targetIndex);

  // This decision is made once and sets both the attack form and whether the detail lines appear.
  const bool dive = fliesDivePlans(run);
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.start = gridText(target->getPosition());
  pieces.end = endGridText(run, enemies, targetIndex);
  if (support.found) {
    sideLists own = run.own();
    pieces.support = gridText(support.isTank ? own.tanks.at(support.index).getPosition()
                                             : own.artilleryPieces.at(support.index).getPosition());
  }
  first.briefingLines[0] = sentences.title;
  // The run's side picks the red or the blue sentence.
  first.briefingLines[1] =
      fillSentence(run.side() == missionSide::red ? sentences.red : sentences.blue, pieces);
  if (dive && kind == columnStep::tankInterdiction) {
    first.briefingLines[2] = "Target type: " + target->typeTag;
    first.briefingLines[3] = "Target path start grid: " + pieces.start;
    first.briefingLines[4] = "Target path end grid: " + pieces.end;
  }
  run.giveOrdinal();
  planColumnAttack(first, *target, dive ? attackForm::dive : attackForm::level);
  first.available = false;
  // Each served attack adds one to the target's count of times targeted.
  target->timesTargeted += 1;
  // Red groups always get "984". The blue figures equal the approach altitudes of the dive plan
  // (4000) and the level plan (300).
  const char* climb = run.side() == missionSide::red ? "984" : dive ? "4000" : "300";
  finishAssignment(run, briefingLayout::bomberAndJabo, {takeOffFamily::climb, climb});
  return true;
}

}  // namespace

bool bomberCloseAirSupport(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, closeAirSupportSentences,
                      columnStep::closeAirSupport);
}

bool bomberInterdictTanks(generationRun& run, int) {
  return attackColumn(run, run.enemy().tanks, tankSentences, columnStep::tankInterdiction);
}

bool bomberInterdictVehicles(generationRun& run, int) {
  return attackColumn(run, run.enemy().vehiclects, vehicleSentences, columnStep::interdiction);
}

// Ships use the plain interdiction kind with their own sentences.
bool bomberAttackShips(generationRun& run, int) {
  return attackColumn(run, run.enemy().ships, shipSentences, columnStep::interdiction);
}

bool bomberInterdictTrains(generationRun& run, int) {
  return attackColumn(run, run.enemy().trains, trainSentences, columnStep::interdiction);
}
