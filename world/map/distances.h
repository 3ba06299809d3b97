#pragma once
// Distances in the map plane, in metres; heights play no part.
#include "world/map/position.h"
#include "world/objects/roadPoint.h"

double planarDistance(const position& a, const position& b);
double roadPointDistance(const roadPoint& a, const roadPoint& b);
double planarDistanceXY(double x1, double y1, double x2, double y2);
