/*
 * Tests refreshRoutes, which takes the roads that writeColumns stores for each column and gives
 * the matching units of a campaignWorld a window of that road as their route. Each case builds a
 * straight road, marks some of its points passed, writes it as a column and loads the world and
 * the mission text from "VORNMission.state". It then calls refreshRoutes and reads the route back
 * through windowPoints, which turns each route point into the index of the road point it came
 * from. The table shows how forward roads, backward roads and ships are cut, and the tails and
 * passed flags are checked against the same source points. Later tests cover runs of one column
 * name, a second call over a shorter window, and building the store from the text's file when
 * "chiefs.dat" is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/groundWar/routeWindows.h"
#include "columnFixture.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/objects/lastRoadPoint.h"

namespace {

// Gives every integer from `from` to `to` inclusive and counts down when `to` is smaller, so
// range(15, 0) holds 16 values starting at 15, range(0, 0) is {0}, and the result is never empty.
std::vector<int> range(int from, int to) {
  std::vector<int> points;
  for (int p = from; from <= to ? p <= to : p >= to; p += from <= to ? 1 : -1) points.push_back(p);
  return points;
}

// The road point each route point was copied from, told by its x.
std::vector<int> windowPoints(const road& route) {
  std::vector<int> points;
  for (int j = 0; j <= lastRoadPoint(route); ++j)
    points.push_back(static_cast<int>(route[j].x - 1000) / 1000);
  return points;
}

// Matches the side and type that the loop writes for the column: blue for ships, red for tanks.
vehicle& firstUnit(campaignWorld& world, bool isShip) {
  if (isShip) return *world.blueShips.get(0);
  return *world.redTanks.get(0);
}

}  // namespace

TEST(refreshRoutes, windowsOfForwardAndBackwardRoadsAndShips) {
  const struct {
    const char* label;
    bool isShip;
    int count;
    bool backward;
    int open;  // forward: points before it are passed; backward: points after it
    std::vector<int> expected;
  } cases[] = {
      {"7 forward, 0-2 passed", false, 7, false, 3, range(0, 6)},
      {"30 forward, none passed", false, 30, false, 0, range(0, 29)},
      {"30 forward, 0-11 passed", false, 30, false, 12, range(12, 29)},
      {"30 forward, 0-19 passed", false, 30, false, 20, range(19, 29)},
      {"30 forward, 0-24 passed", false, 30, false, 25, range(19, 29)},
      {"30 forward, all passed", false, 30, false, 30, range(20, 29)},
      {"10 forward, all passed", false, 10, false, 10, range(0, 9)},
      {"ship 30 forward, 0-27 passed", true, 30, false, 28, range(27, 29)},
      {"ship 30 forward, all passed", true, 30, false, 30, range(28, 29)},
      {"ship 2 forward, none passed", true, 2, false, 0, range(0, 1)},
      {"30 back, open at 15", false, 30, true, 15, range(15, 0)},
      {"30 back, open at 4", false, 30, true, 4, range(9, 0)},
      {"30 back, none passed", false, 30, true, 29, range(29, 0)},
      {"30 back, all passed", false, 30, true, -1, range(9, 0)},
      {"7 back, all passed", false, 7, true, -1, range(6, 0)},
      {"7 back, open at 2", false, 7, true, 2, range(6, 0)},
      {"1 back, none passed", false, 1, true, 0, range(0, 0)},
      {"ship 30 back, open at 15", true, 30, true, 15, range(15, 0)},
      {"ship 30 back, open at 0", true, 30, true, 0, range(1, 0)},
      {"ship 30 back, all passed", true, 30, true, -1, range(1, 0)},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    scriptedConsole script;
    // Forward roads get points 0 to open-1 marked passed, and backward roads get open+1 to the
    // end. On a backward road, open -1 therefore marks every point from 0. On a forward road, open
    // 0 asks for the range 0 to -1, which the labels call none passed.
    const road points = c.backward ? passedFrom(straightRoad(c.count), c.open + 1, c.count - 1)
                                   : passedFrom(straightRoad(c.count), 0, c.open - 1);
    writeColumns(
        columnEntry{"col", c.isShip ? "ship" : "tank", c.isShip ? "blue" : "red", 2, points, c.backward});
    campaignWorld world("VORNMission.state");
    const missionText text("VORNMission.state");
    refreshRoutes(world, text);

    const road& route = firstUnit(world, c.isShip).route;
    // The table is the rule under test. For example, "30 forward" with open 25 expects 19 to 29,
    // the same window as open 20, and "30 back, open at 4" expects 9 down to 0 rather than 4 down
    // to 0.
    EXPECT_EQ(windowPoints(route), c.expected) << c.label;
    const int last = lastRoadPoint(route);
    // Only inner points are checked here, because the end points carry the tails checked below
    // instead of the tail of their source point.
    for (int j = 1; j < last; ++j) {
      EXPECT_EQ(route[j].tail, "tail" + std::to_string(c.expected[j])) << c.label << " point " << j;
      EXPECT_EQ(route[j].passed, points[c.expected[j]].passed) << c.label << " point " << j;
    }
    // Point 0 is always expected to hold "tail0", even when the window starts at source point 15.
    // A backward window's last point has no tail, and a forward window's last point keeps its
    // source's tail.
    if (c.backward) {
      EXPECT_EQ(route[last].tail, noString) << c.label;
      // In a one-point window, last is 0 and both ends are the same point, so only the check above
      // it applies.
      if (last > 0) {
        EXPECT_EQ(route[0].tail, "tail0") << c.label;
      }
    } else {
      EXPECT_EQ(route[0].tail, "tail0") << c.label;
      if (last > 0) {
        EXPECT_EQ(route[last].tail, "tail" + std::to_string(c.expected.back())) << c.label;
      }
    }
    // The column is written with two units, and the second unit's route must stay empty, with
    // lastRoadPoint -1.
    const bool otherUnitsUntouched =
        lastRoadPoint(c.isShip ? world.blueShips.get(1)->route : world.redTanks.get(1)->route) == -1;
    EXPECT_TRUE(otherUnitsUntouched) << c.label;
  }
}

// Unlike the table's "1 back, none passed" case, where the single point is expected to have no
// tail, here point 0 is marked passed and the column has one unit, so the point keeps "tail0".
TEST(refreshRoutes, aOnePointBackwardWindowOnceAtTheStartKeepsTheTailOfPointZero) {
  tempFolder folder;
  scriptedConsole script;
  writeColumns(columnEntry{"col", "tank", "red", 1, passedFrom(straightRoad(1), 0, 0), true});
  campaignWorld world("VORNMission.state");
  refreshRoutes(world, missionText("VORNMission.state"));
  EXPECT_EQ(windowPoints(world.redTanks.get(0)->route), range(0, 0));
  EXPECT_EQ(world.redTanks.get(0)->route[0].tail, "tail0");
}

TEST(refreshRoutes, givesAWindowToTheFirstUnitOfEveryRunOfOneColumn) {
  tempFolder folder;
  scriptedConsole script;
  writeColumns(columnEntry{"A", "vehiclect", "blue", 1, straightRoad(3)},
               columnEntry{"B", "vehiclect", "blue", 1, passedFrom(straightRoad(5), 0, 1)},
               columnEntry{"A", "vehiclect", "blue", 1, straightRoad(9)},
               columnEntry{"E", "vehiclect", "blue", 1, road()});
  campaignWorld world("VORNMission.state");
  ASSERT_EQ(world.blueVehiclects.count(), 4);  // A, B, A, E as loaded
  // The added units each start with one point at x 77000, so a unit refreshRoutes leaves alone
  // reads back as {76}.
  for (const char* name : {"A", "A", "B", "A", "missing", "E"}) {
    vehiclect unit;
    unit.chiefName = name;
    unit.route[0] = roadPoint(0, 0, 0, 0, 77000, 1, 0);
    world.blueVehiclects.addCopy(unit);
  }
  refreshRoutes(world, missionText("VORNMission.state"));

  // Loaded: A, B, A, E; then A, A, B, A, missing, E.
  const std::vector<std::vector<int>> expected = {range(0, 2), range(0, 4), range(0, 2), {},   range(0, 2),
                                                  {76},        range(0, 4), range(0, 2), {76}, {76}};
  for (int i = 0; i < world.blueVehiclects.count(); ++i) {
    EXPECT_EQ(windowPoints(world.blueVehiclects.get(i)->route), expected[i]) << "unit " << i;
  }
}

// The second window of 11 points fills route slots 0 to 10, so slot 11 must be cleared rather than
// left over from the 30-point window.
TEST(refreshRoutes, aSecondCallLeavesNoPointOfTheLongerWindowBehind) {
  tempFolder folder;
  scriptedConsole script;
  writeColumns(columnEntry{"col", "train", "red", 1, straightRoad(30)});
  campaignWorld world("VORNMission.state");
  const missionText text("VORNMission.state");
  refreshRoutes(world, text);
  EXPECT_EQ(windowPoints(world.redTrains.get(0)->route), range(0, 29));

  writeColumns(columnEntry{"col", "train", "red", 1, passedFrom(straightRoad(30), 0, 24)});
  refreshRoutes(world, text);
  EXPECT_EQ(windowPoints(world.redTrains.get(0)->route), range(19, 29));
  EXPECT_FALSE(world.redTrains.get(0)->route[11].isSet());
}

TEST(refreshRoutes, readsNoStoreForEmptyListsAndBuildsItFromTheTextsFileWhenChiefsDatIsMissing) {
  tempFolder folder;
  scriptedConsole script;
  campaignWorld world("VORNMission.state");
  refreshRoutes(world, missionText("VORNMission.state"));  // nothing to read, nothing read

  // Without "chiefs.dat" the store comes from the text's file.
  folder.write("template.mis",
               "[Chiefs]\n  0_Chief Armor.Tank_A gb\n[0_Chief_Road]\n  100.00 200.00 38.40  0 2 6.11\n"
               "  300.00 200.00 38.40\n[Stationary]\n");
  // The unit's chiefName matches the "[0_Chief_Road]" section, whose two lines become route points
  // 0 and 1.
  tank unit;
  unit.chiefName = "0_Chief";
  world.redTanks.addCopy(unit);
  refreshRoutes(world, missionText("template.mis"));
  const road& route = world.redTanks.get(0)->route;
  EXPECT_EQ(lastRoadPoint(route), 1);
  EXPECT_DOUBLE_EQ(route[1].x, 300);
  // Building the store from the text leaves no "chiefs.dat" behind.
  EXPECT_FALSE(folder.exists("chiefs.dat"));
}
