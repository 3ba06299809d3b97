/*
 * Finds where a road ends by scanning for its first unset point.
 */
#include "world/objects/lastRoadPoint.h"

int lastRoadPoint(const road& points) {
  for (int p = 0; p < road::capacity; ++p) {
    if (!points[p].isSet()) return p - 1;
  }
  return road::capacity - 1;
}
