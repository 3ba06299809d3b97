#include "generator/categoryStep.h"

bool servesNobody(generationRun&, int) { return false; }

// Bombers and jabos attack the enemy's lists; fighters guard their own side's
// objects and fly with their own side's bombers and jabos.
const categoryCycle& bomberCycle() {
  static const categoryCycle cycle = {{
      {[](generationRun& r) { return r.enemy().radars.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().airfields.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().factories.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().subcontractors.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().ports.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().tanks.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().tanks.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().artilleryPieces.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().vehiclects.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().ships.count(); }, servesNobody},
      {[](generationRun& r) { return r.enemy().trains.count(); }, servesNobody},
  }};
  return cycle;
}

const categoryCycle& jaboCycle() {
  static const categoryCycle cycle = {{
      {[](generationRun& r) { return r.enemy().tanks.count(); }, servesNobody},           // CAS
      {[](generationRun& r) { return r.enemy().tanks.count(); }, servesNobody},           // INTERDICTION tanks
      {[](generationRun& r) { return r.enemy().artilleryPieces.count(); }, servesNobody},       // STRIKE artillery
      {[](generationRun& r) { return r.enemy().vehiclects.count(); }, servesNobody},      // INTERDICTION vehicles
      {[](generationRun& r) { return r.enemy().ships.count(); }, servesNobody},           // ANTI SHIP
      {[](generationRun& r) { return r.enemy().trains.count(); }, servesNobody},          // INTERDICTION train
      {[](generationRun& r) { return r.enemy().radars.count(); }, servesNobody},          // STRIKE radar
      {[](generationRun& r) { return r.enemy().airfields.count(); }, servesNobody},       // STRIKE airfield
      {[](generationRun& r) { return r.enemy().factories.count(); }, servesNobody},       // STRIKE factory
      {[](generationRun& r) { return r.enemy().subcontractors.count(); }, servesNobody},  // STRIKE subcontractor
      {[](generationRun& r) { return r.enemy().ports.count(); }, servesNobody},           // STRIKE port
  }};
  return cycle;
}

const categoryCycle& fighterCycle() {
  static const categoryCycle cycle = {{
      {[](generationRun& r) { return r.own().airfields.count(); }, servesNobody},   // INTERCEPTION, else CAP airfield
      {[](generationRun& r) { return r.own().radars.count(); }, servesNobody},      // CAP radar
      {[](generationRun& r) { return r.own().factories.count(); }, servesNobody},   // CAP factory
      {[](generationRun& r) { return r.own().tanks.count(); }, servesNobody},       // CAP tanks
      {[](generationRun& r) { return r.own().ships.count(); }, servesNobody},       // CAP ships
      {[](generationRun& r) { return r.own().bombers.count(); }, servesNobody},     // ESCORT bombers
      {[](generationRun& r) { return r.own().bombers.count(); }, servesNobody},     // FIGHTER SWEEP bombers' targets
      {[](generationRun& r) { return r.own().jabos.count(); }, servesNobody},       // FIGHTER SWEEP jabos' targets
      {[](generationRun& r) { return r.own().jabos.count(); }, servesNobody},       // ESCORT jabos
      {[](generationRun& r) { return r.own().ports.count(); }, servesNobody},       // CAP port
      {[](generationRun& r) { return r.own().artilleryPieces.count(); }, servesNobody},   // CAP artillery
  }};
  return cycle;
}
