#include "generator/bomberSteps.h"
#include "generator/categoryStep.h"

bool servesNobody(generationRun&, int) { return false; }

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

const categoryCycle& jaboCycle() {
  static const categoryCycle cycle = {{
      {enemyTanks, servesNobody},           // CAS
      {enemyTanks, servesNobody},           // INTERDICTION of tank columns
      {enemyArtillery, servesNobody},       // STRIKE on artillery
      {enemyVehiclects, servesNobody},      // INTERDICTION of vehicle columns
      {enemyShips, servesNobody},           // ANTI SHIP
      {enemyTrains, servesNobody},          // INTERDICTION of trains
      {enemyRadars, servesNobody},          // STRIKE on radar stations
      {enemyAirfields, servesNobody},       // STRIKE on airfields
      {enemyFactories, servesNobody},       // STRIKE on factories
      {enemySubcontractors, servesNobody},  // STRIKE on subcontractors
      {enemyPorts, servesNobody},           // STRIKE on ports
  }};
  return cycle;
}

const categoryCycle& fighterCycle() {
  static const categoryCycle cycle = {{
      {ownAirfields, servesNobody},  // INTERCEPTION, else CAP over an own airfield
      {ownRadars, servesNobody},     // CAP over a radar station
      {ownFactories, servesNobody},  // CAP over a factory
      {ownTanks, servesNobody},      // CAP over a tank column
      {ownShips, servesNobody},      // CAP over ships
      {ownBombers, servesNobody},    // ESCORT of own bombers
      {ownBombers, servesNobody},    // FIGHTER SWEEP over the bombers' targets
      {ownJabos, servesNobody},      // FIGHTER SWEEP over the jabos' targets
      {ownJabos, servesNobody},      // ESCORT of own jabos
      {ownPorts, servesNobody},      // CAP over a port
      {ownArtillery, servesNobody},  // CAP over artillery
  }};
  return cycle;
}
