#pragma once
// A world for mission generation built in memory: a temporary working folder
// whose "VORNMission.state" holds only the battle area that names the grid, an
// empty world loaded from it, and helpers that add air groups, columns, sites and
// stationary objects to the world's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/flightGeometry.h"
#include "generator/playerRecord.h"
#include "mission/campaignWorld.h"
#include "platform/numberText.h"
#include "platform/randomGenerator.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/core/substitutions.h"
#include "world/map/gridName.h"

// Writes the state file as the folder's first act, before the world reads it.
struct stateFile {
  explicit stateFile(const tempFolder& folder) {
    folder.write("VORNMission.state", windowsLines("[MAIN]\n  MAP Land$English_Channel_1940\n"
                                                   "  BattleArea 0 0 350000 300000 10000\n"));
  }
};

class generatorWorld : public ::testing::Test {
 public:
  tempFolder folder;
  stateFile state{folder};
  scriptedConsole screen;
  campaignWorld world{"VORNMission.state"};

  struct groupShape {
    std::string name;
    int planes = 1;
    position home{100000, 100000, 0};
    double actionRadius = 200000;
    double serviceCeiling = 6000;
    std::string aircraftType = "Aircraft.Bomber";
  };

  // Appends the group's planes, each with its home as waypoint 0, as the world
  // loader builds them.
  template <typename planeKind, int step>
  static void addGroup(ptrList<planeKind, step>& list, const groupShape& shape) {
    for (int i = 0; i < shape.planes; ++i) {
      planeKind aircraft;
      aircraft.groupName = shape.name;
      aircraft.aircraftType = shape.aircraftType;
      aircraft.actionRadius = shape.actionRadius;
      aircraft.serviceCeiling = shape.serviceCeiling;
      aircraft.waypoints[0] = shape.home;
      aircraft.waypointKinds[0] = "TAKEOFF";
      list.addCopy(aircraft);
    }
  }

  template <typename planeKind, int step>
  static void addGroups(ptrList<planeKind, step>& list, const std::vector<std::string>& names) {
    for (const auto& name : names) addGroup(list, {name});
  }

  template <typename siteKind, int step>
  static void addSite(ptrList<siteKind, step>& list, const std::string& kind,
                      const std::string& name, const position& where, int timesTargeted = 0,
                      const std::string& gridSquare = "AB-10,_num_pad_5") {
    siteKind site;
    site.kind = kind;
    site.name = name;
    site.location = where;
    site.gridSquare = gridSquare;
    site.timesTargeted = timesTargeted;
    list.addCopy(site);
  }

  template <typename objectKind, int step>
  static void addObject(ptrList<objectKind, step>& list, const std::string& objectName,
                        const std::string& name, const position& where, int timesTargeted = 0,
                        const std::string& gridSquare = "AC-11,_num_pad_7") {
    objectKind object;
    object.objectName = objectName;
    object.name = name;
    object.x = where.x;
    object.y = where.y;
    object.z = where.z;
    object.gridSquare = gridSquare;
    object.timesTargeted = timesTargeted;
    list.addCopy(object);
  }

  // A column of `units` units; the first carries a route window from `start` to
  // `end` in three points, the others none, as the route windows leave them.
  template <typename vehicleKind, int step>
  static void addColumn(ptrList<vehicleKind, step>& list, const std::string& chiefName,
                        const position& start, const position& end, int units = 1,
                        int timesTargeted = 0) {
    for (int u = 0; u < units; ++u) {
      vehicleKind unit;
      unit.chiefName = chiefName;
      unit.unitIndex = u;
      unit.timesTargeted = timesTargeted;
      if (u == 0) {
        unit.route[0] = roadPoint(0, 0, 0, 0, start.x, start.y, 0);
        unit.route[1] = roadPoint(0, 0, 0, 0, (start.x + end.x) / 2, (start.y + end.y) / 2, 0);
        unit.route[2] = roadPoint(0, 0, 0, 0, end.x, end.y, 0);
      }
      list.addCopy(unit);
    }
  }

  // The grid text of a place, as the briefings name it.
  static std::string gridText(double x, double y) {
    return underscoresToBlanks(gridName(x, y, "VORNMission.state"));
  }
};

// The briefing lines of a plane up to its first "NoString" line.
inline std::vector<std::string> shownLines(const plane& p) {
  std::vector<std::string> lines;
  for (int i = 0; i <= p.lastBriefingLine(); ++i) lines.push_back(p.briefingLines[i]);
  return lines;
}

// The plane's waypoints as the mission file's waypoint lines: the kind, x, y, z
// and speed in "%f" form, then the target text when there is one.
inline std::vector<std::string> waypointLines(const plane& p) {
  std::vector<std::string> lines;
  for (int k = 0; k <= p.lastWaypoint(); ++k) {
    const position& w = p.waypoints[k];
    std::string line = "  " + p.waypointKinds[k] + " " + formatDouble(w.x) + " " +
                       formatDouble(w.y) + " " + formatDouble(w.z) + " " +
                       formatDouble(p.speeds[k]);
    if (p.waypointTargets[k] != noString) line += " " + p.waypointTargets[k];
    lines.push_back(line);
  }
  return lines;
}

// The altitude the next jitter call (or the one `later` calls after it) will
// give, from the project's generator.
inline double nextJitter(double base, double spread, int later = 0) {
  randomGenerator generator(1000);
  generator.skip(static_cast<std::uint64_t>(jitterCallCount() - 1 + later));
  const int r = generator.next();
  const int cutBase = static_cast<int>(base);
  const int cutSpread = static_cast<int>(spread);
  return cutBase - cutSpread + r % (2 * cutSpread);
}
