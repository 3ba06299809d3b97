#pragma once
// The flight plans of bomber strikes on a fixed target: the level plan, which
// bombs from a jittered altitude, and the dive plan of the blue Ju-87 groups.
// Both begin with the climb-out; waypoint 5 is the approach point.
#include <string>

#include "world/plane.h"

// Waypoints 1 to 8, the attack on waypoint 6 ("GATTACK_POINT"). Returns the
// attack altitude, drawn from the jitter once per plan.
double planBomberStrike(plane& first, const position& target);

// Waypoints 1 to 9, the dive on waypoint 7 at 4000 m aimed at `objectName`
// ("GATTACK_TARG"). Without an object to aim at (an empty name) the attack
// waypoint is a "GATTACK_POINT" over the target with no target text. Draws no
// jitter.
void planBomberDiveStrike(plane& first, const position& target, const std::string& objectName);

// The target text of a dive on the named object.
std::string diveTarget(const std::string& objectName);
