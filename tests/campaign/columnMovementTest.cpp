/*
 * Tests moveColumns and turnSupplyColumns, which rewrite the columns stored in "chiefs.dat", and
 * refreshRoutes, which builds a supply column's route from its marks. Each test writes columns
 * with writeColumns, runs a pass, and reads the columns back through chiefStore given the mission
 * state name. A column's state is compared as a string of marks, one '1' or '0' per used road
 * point, plus its backward and turned flags. The last test chains these passes into a full trip
 * out and back along a supply road.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "campaign/groundWar/columnMovement.h"
#include "campaign/groundWar/routeWindows.h"
#include "columnFixture.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/objects/lastRoadPoint.h"

namespace {

// Holds the parts of a column that the passes change.
struct storedColumn {
  std::string marks;
  bool backward;
  bool turned;
};

// Reads column c back as its marks string and its two flags.
storedColumn readColumn(int c) {
  chiefStore store;
  store.read("VORNMission.state");
  return {marksOf(*store.roads.get(c)), store.backward.copyAt(c), store.turned.copyAt(c)};
}

const std::string twentyOpen(20, '0');

}  // namespace

// How many points a column passes depends on its class: in 60 minutes a tank goes further than a
// ship. Forward columns mark upward from their first open point. Backward columns mark downward
// from the highest open point below the passed ones. A turned column first inverts its marks.
TEST(moveColumns, marksThePointsReachedInTheGivenMinutes) {
  const struct {
    const char* label;
    const char* cls;
    road points;
    bool backward;
    bool turned;
    int minutes;
    const char* expected;
  } cases[] = {
      {"tank, 60 min, 38.4 km over 10 km stretches", "tank", withMarks(straightRoad(20, 10000), "11111"),
       false, false, 60, "11111111110000000000"},
      {"ship, 60 min, the first stretch equals 10 km", "ship", withMarks(straightRoad(20, 10000), "11111"),
       false, false, 60, "11111111000000000000"},
      {"ship, 120 min", "ship", straightRoad(20, 10000), false, false, 120, "11110000000000000000"},
      {"0 min still passes the current point and the next", "tank",
       withMarks(straightRoad(20, 10000), "11111"), false, false, 0, "11111110000000000000"},
      {"0 min reaches a last point that is the only open one", "vehiclect",
       withMarks(straightRoad(5, 10000), "11110"), false, false, 0, "11111"},
      {"0 min back reaches point 0 when it is the only open one", "vehiclect",
       withMarks(straightRoad(5, 10000), "01111"), true, false, 0, "11111"},
      {"coincident points: the whole road at once", "tank", withMarks(straightRoad(4, 0), "0000"), false,
       false, 0, "1111"},
      {"the road is shorter than the distance", "train", straightRoad(5, 1000), false, false, 60, "11111"},
      {"600 min cover every stretch", "tank", withMarks(straightRoad(20, 10000), "0101"), false, false, 600,
       "11111111111111111111"},
      {"back, 60 min", "tank", withMarks(straightRoad(20, 10000), "00000000000000011111"), true, false, 60,
       "00000000001111111111"},
      {"back, the highest open point below passed ones", "tank",
       withMarks(straightRoad(20, 10000), "00000000000000011011"), true, false, 60, "00000000000001111111"},
      {"turned at the far end: marks inverted, then back", "vehiclect",
       withMarks(straightRoad(20, 10000), std::string(20, '1')), true, true, 60, "00000000000000011111"},
      {"turned at the start: marks inverted, then forward", "vehiclect",
       withMarks(straightRoad(20, 10000), std::string(20, '1')), false, true, 60, "11111000000000000000"},
      {"turned, 0 min: the new start and the next point", "vehiclect",
       withMarks(straightRoad(20, 10000), "111"), false, true, 0, "11011111111111111111"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    // Each case stores one red column with 3 units.
    writeColumns(columnEntry{"col", c.cls, "red", 3, c.points, c.backward, c.turned});
    moveColumns(c.minutes);
    const storedColumn after = readColumn(0);
    EXPECT_EQ(after.marks, c.expected) << c.label;
    EXPECT_EQ(after.backward, c.backward) << c.label;
    // After any move, turned is cleared and backward is kept as it was.
    EXPECT_FALSE(after.turned) << c.label;
  }
}

// Side and unit count do not change how far a column moves, so the blue column with 0 units still
// moves. The roadless column keeps empty marks and its turned flag.
TEST(moveColumns, movesEveryColumnWhateverItsSideOrUnitsAndKeepsOneWithoutARoad) {
  tempFolder folder;
  writeColumns(columnEntry{"a", "tank", "blue", 0, straightRoad(20, 10000)},
               columnEntry{"empty", "vehiclect", "red", 4, road(), false, true},
               columnEntry{"b", "ship", "side", 1, straightRoad(20, 10000)});
  moveColumns(60);
  EXPECT_EQ(readColumn(0).marks, "11111000000000000000");
  const storedColumn empty = readColumn(1);
  EXPECT_EQ(empty.marks, "");
  EXPECT_TRUE(empty.turned);
  EXPECT_EQ(readColumn(2).marks, "11100000000000000000");
}

// A column turns only when it has units and stands at the end it heads for: the last point going
// forward, point 0 going back. Tanks and the destroyer never turn, while the tanker and barge
// models and other classes do. A turn flips backward and sets turned but leaves the marks alone.
TEST(turnSupplyColumns, turnsSupplyColumnsWithUnitsAtTheEndOfTheirRoad) {
  const struct {
    const char* label;
    const char* cls;
    const char* model;
    int units;
    bool backward;
    const char* marks;
    bool turns;
  } cases[] = {
      {"vehiclect at its last point", "vehiclect", "Truck", 3, false, "11111", true},
      {"vehiclect without units", "vehiclect", "Truck", 0, false, "11111", false},
      {"vehiclect short of its last point", "vehiclect", "Truck", 3, false, "11110", false},
      {"train back at point 0", "train", "Loco", 1, true, "10000", true},
      {"train back short of point 0", "train", "Loco", 1, true, "01111", false},
      {"tank at its last point", "tank", "Tank", 8, false, "11111", false},
      {"tank back at point 0", "tank", "Tank", 8, true, "11111", false},
      {"tanker at its last point", "ship", "Ship.Tanker_A", 2, false, "11111", true},
      {"barge back at point 0", "ship", "Ship.Barge_B", 2, true, "10000", true},
      {"warship at its last point", "ship", "Ship.Destroyer", 2, false, "11111", false},
      {"warship back at point 0", "ship", "Ship.Destroyer", 2, true, "11111", false},
      {"a column of another class", "artillery", "Gun", 1, false, "11111", true},
  };
  // All cases share one store, so column i matches case i. A roadless column is appended after
  // them.
  tempFolder folder;
  chiefStore store;
  for (const auto& c : cases) {
    addColumn(store, columnEntry{"c" + std::to_string(store.chiefCount()), c.cls, "red", c.units,
                                 withMarks(straightRoad(5), c.marks), c.backward, false, c.model});
  }
  addColumn(store, columnEntry{"empty", "vehiclect", "red", 3, road()});
  store.write();
  scriptedConsole script;
  turnSupplyColumns(missionText("VORNMission.state"));

  const int count = static_cast<int>(std::size(cases));
  for (int i = 0; i < count; ++i) {
    const storedColumn after = readColumn(i);
    EXPECT_EQ(after.backward, cases[i].turns ? !cases[i].backward : cases[i].backward) << cases[i].label;
    EXPECT_EQ(after.turned, cases[i].turns) << cases[i].label;
    EXPECT_EQ(after.marks, cases[i].marks) << cases[i].label;
  }
  const storedColumn empty = readColumn(count);
  EXPECT_FALSE(empty.backward);
  EXPECT_FALSE(empty.turned);
}

// 60 minutes do not reach the road's end, so the first turn does nothing. 600 minutes reach the
// end, so the next turn reverses the column.
TEST(columnMovement, aSupplyColumnShuttlesBetweenTheEndsOfItsRoad) {
  tempFolder folder;
  scriptedConsole script;
  writeColumns(columnEntry{"supply", "vehiclect", "red", 4, straightRoad(20, 10000)});
  const missionText text("VORNMission.state");

  moveColumns(60);
  EXPECT_EQ(readColumn(0).marks, "11111000000000000000");
  turnSupplyColumns(text);
  EXPECT_FALSE(readColumn(0).backward);
  moveColumns(600);
  EXPECT_EQ(readColumn(0).marks, std::string(20, '1'));

  turnSupplyColumns(text);
  storedColumn now = readColumn(0);
  EXPECT_TRUE(now.backward);
  EXPECT_TRUE(now.turned);
  // The move inverts the all-passed marks and then marks the five points from 19 down to 15.
  moveColumns(60);
  now = readColumn(0);
  EXPECT_EQ(now.marks, "00000000000000011111");
  EXPECT_FALSE(now.turned);

  campaignWorld world("VORNMission.state");
  // A backward column's route starts at its highest point not passed and runs down to point 0. The
  // route holds 15 points, so lastRoadPoint is 14.
  refreshRoutes(world, text);
  const road& route = world.redVehiclects.get(0)->route;
  EXPECT_EQ(lastRoadPoint(route), 14);
  EXPECT_DOUBLE_EQ(route[0].x, 1000 + 14 * 10000);  // the highest point not passed
  EXPECT_DOUBLE_EQ(route[14].x, 1000);

  // Going back the whole way reaches point 0, so the turn sets the column forward again. turned
  // stays set until the next move.
  moveColumns(600);
  turnSupplyColumns(text);
  now = readColumn(0);
  EXPECT_EQ(now.marks, std::string(20, '1'));
  EXPECT_FALSE(now.backward);
  EXPECT_TRUE(now.turned);
}
