#pragma once
// The attempts of the eleven category steps of the fighter cycle. Fighters guard
// their own side: they intercept enemy raids on their airfield, patrol over own
// objects the enemy has chosen as targets, escort own bombers and jabos, and
// sweep the areas of their targets. They read the plans made for the bombers
// and jabos of both sides, which the walk serves first.
#include "generator/generationRun.h"

// An interception when an enemy plan attacks near the group's own airfield,
// else a patrol over an own airfield.
bool fighterInterceptOrPatrolAirfield(generationRun& run, int k);

bool fighterPatrolRadar(generationRun& run, int k);
bool fighterPatrolFactory(generationRun& run, int k);
bool fighterPatrolTanks(generationRun& run, int k);
bool fighterPatrolShips(generationRun& run, int k);
bool fighterPatrolPort(generationRun& run, int k);
bool fighterPatrolArtillery(generationRun& run, int k);

// Attempt k looks at plane k of the own bomber or jabo list.
bool fighterEscortBombers(generationRun& run, int k);
bool fighterEscortJabos(generationRun& run, int k);
bool fighterSweepBomberTargets(generationRun& run, int k);
bool fighterSweepJaboTargets(generationRun& run, int k);
