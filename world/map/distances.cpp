/*
 * Planar distances in metres: each form reduces to planarDistanceXY, the Euclidean length of the x
 * and y differences, ignoring z.
 */
#include "world/map/distances.h"

#include <cmath>

double planarDistanceXY(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double planarDistance(const position& a, const position& b) {
  return planarDistanceXY(a.x, a.y, b.x, b.y);
}

double roadPointDistance(const roadPoint& a, const roadPoint& b) {
  return planarDistanceXY(a.x, a.y, b.x, b.y);
}
