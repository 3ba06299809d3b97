#pragma once
// The attempts of the eleven category steps of the bomber cycle. Red bombers
// attack the blue side's targets and blue bombers the red side's; a blue group
// whose type contains "Ju-87" dives on its target.
#include "generator/generationRun.h"

// Strikes on fixed targets: the least-targeted one within reach.
bool bomberStrikeRadar(generationRun& run, int k);
bool bomberStrikeAirfield(generationRun& run, int k);
bool bomberStrikeFactory(generationRun& run, int k);
bool bomberStrikeSubcontractor(generationRun& run, int k);
bool bomberStrikePort(generationRun& run, int k);
bool bomberStrikeArtillery(generationRun& run, int k);

// Attacks on columns: the least-attacked column within reach, for close air
// support only one near own troops.
bool bomberCloseAirSupport(generationRun& run, int k);
bool bomberInterdictTanks(generationRun& run, int k);
bool bomberInterdictVehicles(generationRun& run, int k);
bool bomberAttackShips(generationRun& run, int k);
bool bomberInterdictTrains(generationRun& run, int k);

// Whether a blue group flies the dive plans.
bool fliesDivePlans(generationRun& run);
