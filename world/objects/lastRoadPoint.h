#pragma once
#include "world/objects/roadPoint.h"

// Index (-1 to 199) of the last used point of a road: the point before its first
// unset point, 199 when all are set.
int lastRoadPoint(const road& points);
