// The stores built from templates in the shapes real missions take: sections in
// another order, columns listed out of order, sections the stores do not read,
// groups that start on a cover point or have no waypoints.
#include <gtest/gtest.h>

#include <string>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/staticStore.h"

namespace {

// Fifteen columns listed out of order, each road section in the order of the
// list; column n's road has n % 3 + 1 points at x = 1000 n + point. A section of
// columns the stores do not read follows the last road.
std::string fifteenColumns() {
  // Columns 3 to 14 come first and 0 to 2 last, so file order differs from name order and store
  // index c cannot be assumed to hold column c.
  const int order[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1, 2};
  std::string mission = "[CustomChiefs]\n[Chiefs]\n";
  // Every column line has the same class and options; only its number tells the columns apart.
  for (int n : order) mission += "  " + std::to_string(n) + "_Chief Armor.Tank_A gb /num_units 2\n";
  for (int n : order) {
    mission += "[" + std::to_string(n) + "_Chief_Road]\n";
    // Writes n % 3 + 1 points; for n = 5 these are 5000.00, 5001.00 and 5002.00, all at y = 20.
    for (int p = 0; p <= n % 3; ++p) mission += "  " + std::to_string(n * 1000 + p) + ".00 20.00 0.00\n";
  }
  // The NPC section names columns 20 and 21, which have no entry in Chiefs; the count of 15 below
  // shows they are not taken as columns.
  return mission + "[NPC]\n  20_Chief Ship.Tanker_Medium1 de /posx 1.00/posy 2.00 /sleep 0\n" +
         "  21_Chief Armor.Guy_Mk_IA gb /posx 3.00/posy 4.00\n[Stationary]\n[Buildings]\n";
}

}  // namespace

TEST(missionSections, everyColumnGetsExactlyItsOwnRoad) {
  tempFolder folder;
  folder.write("m.mis", windowsLines(fifteenColumns()));
  scriptedConsole script;
  chiefStore store;
  store.read("m.mis");
  // Reading a well-formed mission is expected to print nothing.
  EXPECT_EQ(script.printed(), "");
  ASSERT_EQ(store.chiefCount(), 15);
  for (int c = 0; c < 15; ++c) {
    // std::stoi stops at the underscore, so a name such as 3_Chief yields 3, the column number
    // used to check its road.
    const int n = std::stoi(store.names.copyAt(c));
    const road& points = store.roads.copyAt(c);
    // The last point index must equal n % 3 exactly: one point more would mean a neighbouring
    // section's points had run into this road.
    ASSERT_EQ(lastRoadPoint(points), n % 3) << n;
    for (int p = 0; p <= n % 3; ++p) EXPECT_DOUBLE_EQ(points[p].x, n * 1000 + p) << n;
  }
}

TEST(missionSections, objectsBetweenTheColumnsAndTheirRoadsAreNeitherColumnsNorRoadPoints) {
  tempFolder folder;
  // A blank line inside Chiefs, a Stationary section between the column list and the roads, and a
  // road point with a tail.
  folder.write("m.mis", windowsLines("[Chiefs]\n"
                                     "  0_Chief Armor.Tank_A gb /num_units 2\n"
                                     "\n"
                                     "  1_Chief Ship.Boat_C de\n"
                                     "[Stationary]\n"
                                     "  Static0 Artillery.Bofors gb 100.00 200.00 0.00 /timeout 0\n"
                                     "  Static1 Stationary.Radar.EnglishRadar1 gb 300.00 400.00 0.00\n"
                                     "[0_Chief_Road]\n"
                                     "  1000.00 2000.00 38.40  0 2 6.11\n"
                                     "  1100.00 2100.00 38.40\n"
                                     "[1_Chief_Road]\n"
                                     "  5000.00 6000.00 0.00\n"
                                     "[Buildings]\n"));
  scriptedConsole script;
  chiefStore chiefs;
  chiefs.read("m.mis");
  staticStore objects;
  objects.read("m.mis");
  EXPECT_EQ(script.printed(), "");
  ASSERT_EQ(chiefs.chiefCount(), 2);
  EXPECT_EQ(chiefs.names.copyAt(1), "1_Chief");
  // Road 0 ends at index 1 and road 1 holds one point at x = 5000, so neither static line was read
  // as a road point.
  EXPECT_EQ(lastRoadPoint(chiefs.roads.copyAt(0)), 1);
  EXPECT_EQ(lastRoadPoint(chiefs.roads.copyAt(1)), 0);
  EXPECT_DOUBLE_EQ(chiefs.roads.copyAt(1)[0].x, 5000);
  // The statics are still found by their own store, although their section sits before the road
  // sections.
  ASSERT_EQ(objects.artillery.count(), 1);
  ASSERT_EQ(objects.radars.count(), 1);
  EXPECT_EQ(objects.artillery.copyAt(0).objectName, "Static0");
}

namespace {

// A red group whose only waypoint is a cover point, a blue group after it and a
// red group without waypoints; red airfield markers at the cover point, blue ones
// at the blue group's start.
const char* const coverMission =
    "[AirGroups]\n"
    "  G_RAF_.02\n"
    "  G_LW_.020\n"
    "  G_RAF_.03\n"
    "[G_RAF_.02]\n"
    "  Flight0  1 2\n"
    "  Class Aircraft.ModelA\n"
    "[G_RAF_.02_Way]\n"
    "  COVER 40000.00 30000.00 200.00 300.00\n"
    "[G_LW_.020]\n"
    "  Flight0  1\n"
    "  Class Aircraft.ModelA\n"
    "[G_LW_.020_Way]\n"
    "  NORMFLY 90000.00 80000.00 200.00 300.00\n"
    "  NORMFLY 91000.00 81000.00 200.00 300.00\n"
    "[G_RAF_.03]\n"
    "  Flight0  1 2 3\n"
    "  Class Aircraft.ModelA\n"
    "[G_RAF_.03_Way]\n"
    "[CustomChiefs]\n"
    "[Stationary]\n"
    "  Static0 Stationary.Fordson_N gb 40100.00 30000.00 0.00\n"
    "  Static1 Stationary.Fordson_N gb 40200.00 30000.00 0.00\n"
    "  Static2 Stationary.Fordson_N gb 40300.00 30000.00 0.00\n"
    "  Static3 Stationary.Fordson_N gb 40400.00 30000.00 0.00\n"
    "  Static4 Stationary.Fordson_N de 90100.00 80000.00 0.00\n"
    "  Static5 Stationary.Fordson_N de 90200.00 80000.00 0.00\n"
    "  Static6 Stationary.Fordson_N de 90300.00 80000.00 0.00\n"
    "  Static7 Stationary.Fordson_N de 90400.00 80000.00 0.00\n"
    "[Buildings]\n";

}  // namespace

TEST(missionSections, eachGroupStartsAtItsOwnFirstWaypointAndKeepsItsOwnAirfield) {
  tempFolder folder;
  folder.write("m.mis", windowsLines(coverMission));
  scriptedConsole script("9000 800000 1\n");
  airGroupStore groups;
  groups.read("m.mis");
  ASSERT_EQ(groups.groupCount(), 3);
  const struct {
    double x, y;
    int aircraft;
  } expected[] = {{40000, 30000, 2}, {90000, 80000, 1}, {0, 0, 3}};
  for (int g = 0; g < 3; ++g) {
    EXPECT_DOUBLE_EQ(groups.startPosition(g).x, expected[g].x) << g;
    EXPECT_DOUBLE_EQ(groups.startPosition(g).y, expected[g].y) << g;
    EXPECT_EQ(groups.aircraftCounts.copyAt(g), expected[g].aircraft) << g;
  }
  // The groups are written before the facility store is read, so the airfield checks below run
  // after that write.
  groups.write();

  facilityStore facilities;
  facilities.read("m.mis");
  // Three groups give only two airfields. The red one's first building is Static0, the marker 100
  // from the cover point, and the blue one's is Static4, beside the blue group's start.
  ASSERT_EQ(facilities.airfields.count(), 2);
  EXPECT_EQ(facilities.airfields.get(0)->side, "red");
  EXPECT_EQ(facilities.airfields.get(0)->buildingNames[0], "Static0");
  EXPECT_EQ(facilities.airfields.get(1)->side, "blue");
  EXPECT_EQ(facilities.airfields.get(1)->buildingNames[0], "Static4");
}

TEST(missionSections, aGroupWhoseNameTheFirstGroupsNameBeginsIsKept) {
  tempFolder folder;
  folder.write("m.mis", windowsLines("[AirGroups]\n"
                                     "  G_RAF_.02\n"
                                     "  G_RAF_.020\n"
                                     "[G_RAF_.02]\n"
                                     "  Flight0  1\n"
                                     "  Class Aircraft.ModelA\n"
                                     "[G_RAF_.02_Way]\n"
                                     "  TAKEOFF 1000.00 2000.00 0.00 0.00\n"
                                     "[G_RAF_.020]\n"
                                     "  Flight0  1 2\n"
                                     "  Class Aircraft.ModelA\n"
                                     "[G_RAF_.020_Way]\n"
                                     "  TAKEOFF 3000.00 4000.00 0.00 0.00\n"
                                     "[Stationary]\n"
                                     "[Buildings]\n"));
  scriptedConsole script("9000 800000 1\n");
  airGroupStore groups;
  groups.read("m.mis");
  // G_RAF_.020 begins with the name G_RAF_.02. The checks below show the second group keeps its
  // own name, its two aircraft and its start at x = 3000, instead of being taken for the first.
  ASSERT_EQ(groups.groupCount(), 2);
  EXPECT_EQ(groups.names.copyAt(1), "G_RAF_.020");
  EXPECT_EQ(groups.aircraftCounts.copyAt(1), 2);
  EXPECT_DOUBLE_EQ(groups.startPosition(1).x, 3000);
}
