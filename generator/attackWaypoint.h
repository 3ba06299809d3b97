#pragma once
// What the fighter steps read of the plans made for bombers and jabos: where a
// plan attacks, and whether a plane carries a plan at all.
#include <string>

#include "world/objects/plane.h"

bool isAttackKind(const std::string& kind);

// The index of the plane's first attack waypoint; -1 when it has none.
int findAttackWaypoint(const plane& p);

// Whether the plane is the first plane of a group that was given a mission with
// a flight plan in this run: it was served, and its waypoint 1 is set.
bool carriesFlightPlan(const plane& p);
