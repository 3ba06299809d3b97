/*
 * Finds where a plane's waypoint and briefing lists end, and gives each concrete plane its type
 * tag.
 */
#include "world/objects/plane.h"

plane::~plane() = default;

int plane::lastWaypoint() const {
  for (int i = 0; i < waypointCapacity; ++i) {
    const position& point = waypoints[i];
    // A waypoint counts as unused only when x, y and z are all exactly 0.
    if (point.x == 0 && point.y == 0 && point.z == 0) return i - 1;
  }
  return waypointCapacity - 1;
}

int plane::lastBriefingLine() const {
  for (int i = 0; i < briefingCapacity; ++i) {
    if (briefingLines[i] == noString) return i - 1;
  }
  return briefingCapacity - 1;
}

fighter::fighter() { typeTag = "fighter"; }
bomber::bomber() { typeTag = "bomber"; }
jabo::jabo() { typeTag = "jabo"; }
