#pragma once
// One aircraft of an air group, with the flight plan and briefing that mission
// generation writes into the first plane of each group. The concrete classes
// differ only in their type tag, by which the system tells them apart.
#include <array>
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"
#include "world/objects/loadoutLines.h"

class plane {
 public:
  static constexpr int waypointCapacity = 20;
  static constexpr int briefingCapacity = 20;

  virtual ~plane() = 0;

  // Index of the last waypoint before the first all-zero one; -1 when waypoint 0 is all-zero.
  int lastWaypoint() const;
  // Index of the last briefing line before the first "NoString"; -1 when line 0 is.
  int lastBriefingLine() const;

  std::string typeTag = noString;  // "fighter", "bomber" or "jabo"
  std::string groupName = noString;
  std::string aircraftName = noString;
  std::string skill = noString;
  std::string aging = noString;
  std::string skin = noString;
  std::string serial = noString;
  std::string formation = noString;  // the group's whole "Formation" line
  std::string callSign = noString;   // the group's whole "CallSign" line
  std::string weapons = noString;    // the group's whole "Weapons" line
  detonatorLines detonators;
  beltLines belts;
  std::string aircraftType = noString;
  double actionRadius = 0;    // metres
  double serviceCeiling = 0;  // metres
  bool available = true;      // may still be given a task
  bool escorted = false;      // a fighter group escorts this plane's group
  std::array<position, waypointCapacity> waypoints{};
  std::array<double, waypointCapacity> speeds{};  // km/h
  std::array<std::string, waypointCapacity> waypointKinds = noStrings<waypointCapacity>();
  std::array<std::string, waypointCapacity> waypointTargets = noStrings<waypointCapacity>();
  std::array<std::string, briefingCapacity> briefingLines = noStrings<briefingCapacity>();
  int groupOrdinal = 0;  // the group's number in the mission being written; 0 when none
};

class fighter : public plane {
 public:
  fighter();
};

class bomber : public plane {
 public:
  bomber();
};

class jabo : public plane {
 public:
  jabo();
};
