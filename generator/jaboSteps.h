#pragma once
// The attempts of the eleven category steps of the jabo cycle. Red jabos attack
// the blue side's targets and blue jabos the red side's, always at low level.
// Unlike the bombers they choose the least-targeted target of the whole list
// and only then look whether it is within reach.
#include "generator/generationRun.h"

// Attacks on columns.
bool jaboCloseAirSupport(generationRun& run, int k);
bool jaboInterdictTanks(generationRun& run, int k);
bool jaboInterdictVehicles(generationRun& run, int k);
bool jaboAttackShips(generationRun& run, int k);
bool jaboInterdictTrains(generationRun& run, int k);

// Strikes on the enemy's artillery, preferring pieces that guard a site.
bool jaboStrikeArtillery(generationRun& run, int k);

// Strikes on fixed targets.
bool jaboStrikeRadar(generationRun& run, int k);
bool jaboStrikeAirfield(generationRun& run, int k);
bool jaboStrikeFactory(generationRun& run, int k);
bool jaboStrikeSubcontractor(generationRun& run, int k);
bool jaboStrikePort(generationRun& run, int k);
