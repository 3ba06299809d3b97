/*
 * Builds the three fixed cycles of eleven steps. Each step pairs a counter of a principal list
 * with an attempt. Bomber and jabo steps count the enemy's lists; fighter steps count the side's
 * own lists. The order of entries is the order in which the walk offers steps to a group, and a
 * step whose count is 0 is skipped. Every cycle is a function-local static, built once on first
 * use and shared after that.
 */
#include "generator/bomberSteps.h"
#include "generator/categoryStep.h"
#include "generator/fighterSteps.h"
#include "generator/jaboSteps.h"

namespace {

// The principal target lists. Bombers and jabos attack the enemy's objects;
// fighters guard their own side's objects and fly with its bombers and jabos.
int enemyRadars(generationRun& r) { return r.enemy().radars.count(); }
int enemyAirfields(generationRun& r) { return r.enemy().airfields.count(); }
int enemyFactories(generationRun& r) { return r.enemy().factories.count(); }
int enemySubcontractors(generationRun& r) { return r.enemy().subcontractors.count(); }
int enemyPorts(generationRun& r) { return r.enemy().ports.count(); }
int enemyArtillery(generationRun& r) { return r.enemy().artilleryPieces.count(); }
int enemyTanks(generationRun& r) { return r.enemy().tanks.count(); }
// The member name vehiclects is used as it stands in the side lists.
int enemyVehiclects(generationRun& r) { return r.enemy().vehiclects.count(); }
int enemyShips(generationRun& r) { return r.enemy().ships.count(); }
int enemyTrains(generationRun& r) { return r.enemy().trains.count(); }

int ownAirfields(generationRun& r) { return r.own().airfields.count(); }
int ownRadars(generationRun& r) { return r.own().radars.count(); }
int ownFactories(generationRun& r) { return r.own().factories.count(); }
int ownTanks(generationRun& r) { return r.own().tanks.count(); }
int ownShips(generationRun& r) { return r.own().ships.count(); }
int ownBombers(generationRun& r) { return r.own().bombers.count(); }
int ownJabos(generationRun& r) { return r.own().jabos.count(); }
int ownPorts(generationRun& r) { return r.own().ports.count(); }
int ownArtillery(generationRun& r) { return r.own().artilleryPieces.count(); }

}  // namespace

// Bombers try fixed targets first, then columns. Close air support and tank interdiction both
// count enemy tanks, and close air support comes first.
const categoryCycle& bomberCycle() {
  static const categoryCycle cycle = {{
      {enemyRadars, bomberStrikeRadar},
      {enemyAirfields, bomberStrikeAirfield},
      {enemyFactories, bomberStrikeFactory},
      {enemySubcontractors, bomberStrikeSubcontractor},
      {enemyPorts, bomberStrikePort},
      {enemyTanks, bomberCloseAirSupport},
      {enemyTanks, bomberInterdictTanks},
      {enemyArtillery, bomberStrikeArtillery},
      {enemyVehiclects, bomberInterdictVehicles},
      {enemyShips, bomberAttackShips},
      {enemyTrains, bomberInterdictTrains},
  }};
  return cycle;
}

// Jabos use the same attempts the other way round: columns first, then fixed targets.
const categoryCycle& jaboCycle() {
  static const categoryCycle cycle = {{
      {enemyTanks, jaboCloseAirSupport},
      {enemyTanks, jaboInterdictTanks},
      {enemyArtillery, jaboStrikeArtillery},
      {enemyVehiclects, jaboInterdictVehicles},
      {enemyShips, jaboAttackShips},
      {enemyTrains, jaboInterdictTrains},
      {enemyRadars, jaboStrikeRadar},
      {enemyAirfields, jaboStrikeAirfield},
      {enemyFactories, jaboStrikeFactory},
      {enemySubcontractors, jaboStrikeSubcontractor},
      {enemyPorts, jaboStrikePort},
  }};
  return cycle;
}

// Own bombers are counted for both escort and sweep. The jabo pair comes in the opposite order,
// sweep before escort.
const categoryCycle& fighterCycle() {
  static const categoryCycle cycle = {{
      {ownAirfields, fighterInterceptOrPatrolAirfield},
      {ownRadars, fighterPatrolRadar},
      {ownFactories, fighterPatrolFactory},
      {ownTanks, fighterPatrolTanks},
      {ownShips, fighterPatrolShips},
      {ownBombers, fighterEscortBombers},
      {ownBombers, fighterSweepBomberTargets},
      {ownJabos, fighterSweepJaboTargets},
      {ownJabos, fighterEscortJabos},
      {ownPorts, fighterPatrolPort},
      {ownArtillery, fighterPatrolArtillery},
  }};
  return cycle;
}
