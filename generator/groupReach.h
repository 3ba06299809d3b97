#pragma once
// How far a group may be sent: strictly less than 0.9 of its first plane's
// action radius from its base, measured in the map plane.
#include "world/map/distances.h"
#include "world/objects/plane.h"

struct groupReach {
  explicit groupReach(const plane& first)
      : home(first.waypoints[0]), limit(0.9 * first.actionRadius) {}
  bool covers(const position& where) const { return planarDistance(home, where) < limit; }

  position home;
  double limit;
};
