#pragma once
// The flight plans of jabo groups: low-level attacks at 300 m after the
// climb-out, on a ground column or on a fixed target.
#include <string>

#include "world/plane.h"
#include "world/vehicle.h"

// Waypoints 1 to 9: an approach 7000 m short of the unit (behind the climb-out
// when that lies nearer), a run-in 3000 m short of it, and the attack on the
// unit at waypoint 7 ("GATTACK_TARG").
void planJaboColumnAttack(plane& first, const vehicle& target);

// Waypoints 1 to 8: an approach 10000 m from the climb-out towards the target
// and the attack at waypoint 6. With an object to aim at the attack is a
// "GATTACK_TARG" on it; with an empty name a "GATTACK_POINT" without a target
// text.
void planJaboStrike(plane& first, const position& target, const std::string& objectName);
