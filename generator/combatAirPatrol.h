#pragma once
// The combat air patrol over an own airfield, which the first fighter step flies
// when no interception is due.
#include "generator/generationRun.h"

// The patrol attempt whose choice starts from own airfield `seed`.
bool patrolOwnAirfield(generationRun& run, int seed);
