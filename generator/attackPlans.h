#pragma once
// The flight plans of the bombers' and jabos' attacks. Every plan opens with the
// climb-out (waypoints 1 to 4) and reaches the target from its approach point,
// waypoint 5, to which it returns after the attack. The attacks on columns and
// the dive on a fixed target fly a run-in (waypoint 6) and attack on waypoint 7;
// the level strikes attack on waypoint 6 straight from the approach.
//
// An attack waypoint aimed at a named object is a "GATTACK_TARG" with a target
// text; one without an object to aim at is a "GATTACK_POINT" without one.
#include <string>

#include "generator/generationRun.h"
#include "generator/playerBriefingLines.h"
#include "world/objects/plane.h"
#include "world/objects/vehicle.h"

// How a group flies an attack with a run-in: the bombers' level attack, the
// dive of the blue Ju-87 groups, or the jabos' attack at low level.
enum class attackForm { level, dive, lowLevel };

// Waypoints 1 to 9, the attack on the unit at waypoint 7 ("GATTACK_TARG"), in
// the bombers' level or dive form.
void planColumnAttack(plane& first, const vehicle& target, attackForm form);

// Waypoints 1 to 9, the jabos' attack on the unit at waypoint 7 ("GATTACK_TARG"),
// at 300 m from the approach on.
void planJaboColumnAttack(plane& first, const vehicle& target);

// Waypoints 1 to 8, the attack on waypoint 6 ("GATTACK_POINT"). Returns the
// attack altitude, drawn from the jitter once per plan.
double planBomberStrike(plane& first, const position& target);

// Waypoints 1 to 9, the dive on waypoint 7 at 4000 m aimed at `objectName`.
// Draws no jitter.
void planBomberDiveStrike(plane& first, const position& target, const std::string& objectName);

// Waypoints 1 to 8, the attack at 300 m on waypoint 6 aimed at `objectName`.
void planJaboStrike(plane& first, const position& target, const std::string& objectName);

// The take-off order of the current group once its attack is planned: climb to
// the altitude of the approach point, named in feet to red groups and in metres
// to blue ones.
takeOffOrder climbToApproach(generationRun& run);
