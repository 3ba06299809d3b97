/*
 * Drives generateMissions on a generatorWorld that holds bomber groups and ground columns (tanks,
 * vehicle columns, ships, trains), then checks the first plane of each group: its briefing lines,
 * waypoint lines, attack targets, and the timesTargeted counters on the column units. The tests
 * cover how the column step is chosen: close air support when own troops are within 15 km,
 * otherwise interdiction or anti ship, and free flight when nothing can be reached. They also
 * cover the least-targeted choice, the reach limit of nine tenths of the radius, the dive bomber
 * plan and the approach geometry. Two free tests check endGridText and columns loaded from a
 * mission state file.
 */
#include <gtest/gtest.h>

#include "campaign/groundWar/routeWindows.h"
#include "generator/columnAttack.h"
#include "generator/missionGeneration.h"
#include "generatorWorld.h"
#include "mission/missionText.h"

namespace {

class bomberColumns : public generatorWorld {
 protected:
  playerRecord player;
};

// Start of the plan for any group based at (100000, 100000): takeoff, then four climb-out points
// at 500, the first and last of which coincide at 102000.
const char* const climbOut[] = {"  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                                "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000"};

// The rest follows the five climb-out lines, so rest[0] is waypoint 5.
std::vector<std::string> planFromHome(const std::vector<std::string>& rest) {
  std::vector<std::string> lines(std::begin(climbOut), std::end(climbOut));
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

}  // namespace

// The red tanks stand 12 km from the blue column's start, inside 15 km, so the step is close air
// support. The approach points sit 7000 m and 3000 m short of the target (135000, 139000). The
// attack is at 2000 and the return passes 135000 at 300. Only the column's first unit is counted
// as attacked.
TEST_F(bomberColumns, redCloseAirSupportAtAColumnFortyTwoKilometresEast) {
  addGroup(world.redBombers, {"RB1", 3});
  addColumn(world.blueTanks, "BT1", {142000, 100000, 0}, {160000, 120000, 0}, 2);
  addColumn(world.redTanks, "RT1", {130000, 100000, 0}, {120000, 100000, 0});
  player.squadron = "RB1";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  const plane& first = *world.redBombers.get(0);
  EXPECT_EQ(first.groupOrdinal, 1);
  EXPECT_EQ(first.briefingLines[0], "Mission: CAS");
  EXPECT_EQ(first.briefingLines[1],
            "\n\nYou will be taking off from our base at grid " + gridText(100000, 100000) +
                ". Our troops at grid " + gridText(130000, 100000) +
                " are in contact with the enemy and have requested air support. You are to "
                "target enemy tanks which are moving from grid " +
                gridText(142000, 100000) + " to grid " + gridText(160000, 120000) + ".");
  EXPECT_EQ(waypointLines(first),
            planFromHome({"  NORMFLY 135000.000000 100000.000000 300.000000 400.000000",
                          "  NORMFLY 139000.000000 100000.000000 2000.000000 400.000000",
                          "  GATTACK_TARG 142000.000000 100000.000000 2000.000000 400.000000 BT1 1 "
                          "/GAttackType SHALLOW_DIVE",
                          "  NORMFLY 135000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 0.000000 300.000000"}));
  EXPECT_EQ(world.blueTanks.get(0)->timesTargeted, 1);
  EXPECT_EQ(world.blueTanks.get(1)->timesTargeted, 0);
  EXPECT_FALSE(first.available);
  // The player's climb comes out in feet for red: the 300 m approach gives 300 * 3.2808 = 984.24,
  // written as 984.
  EXPECT_EQ(first.briefingLines[5],
            "After You' ve taken off and formed up, climb to 984 feet. Make sure the rest of the "
            "formation can keep up with You.");
  EXPECT_EQ(screen.printed(), "");
}

// The red and blue tank columns start 10 km apart (140000 and 150000), so each side's tanks are
// the other's troops in contact. Each side's five groups take the steps in order: close air
// support, tank interdiction, vehicle interdiction, anti ship, trains. The five blue dive groups
// D1 to D5 then repeat the same steps.
TEST_F(bomberColumns, eachColumnStepHasItsTitleSentencesAndPlanForm) {
  // One column of each kind per side; the tank columns are in contact with each other.
  addColumn(world.redTanks, "RT", {140000, 100000, 0}, {140000, 130000, 0});
  addColumn(world.blueTanks, "BT", {150000, 100000, 0}, {150000, 70000, 0});
  addColumn(world.redVehiclects, "RV", {160000, 100000, 0}, {160000, 130000, 0});
  addColumn(world.blueVehiclects, "BV", {170000, 100000, 0}, {170000, 70000, 0});
  addColumn(world.redShips, "RS", {180000, 100000, 0}, {180000, 130000, 0});
  addColumn(world.blueShips, "BS", {190000, 100000, 0}, {190000, 70000, 0});
  addColumn(world.redTrains, "RR", {200000, 100000, 0}, {200000, 130000, 0});
  addColumn(world.blueTrains, "BR", {210000, 100000, 0}, {210000, 70000, 0});
  addGroups(world.redBombers, {"R1", "R2", "R3", "R4", "R5"});
  addGroups(world.blueBombers, {"B1", "B2", "B3", "B4", "B5"});
  for (const char* name : {"D1", "D2", "D3", "D4", "D5"}) {
    addGroup(world.blueBombers, {name, 1, {100000, 100000, 0}, 200000, 6000, "Aircraft.Ju-87B-2"});
  }
  const std::string home = gridText(100000, 100000);
  auto path = [](double x, double endY) {
    return gridText(x, 100000) + " to grid " + gridText(x, endY);
  };
  struct row {
    const plane* first;
    const char* title;
    std::string sentence;
    const char* target;
  };
  // A close air support sentence names the start of its own side's tank column: 140000 for red,
  // 150000 for blue.
  const std::string redTankContact = gridText(140000, 100000);
  const std::string blueTankContact = gridText(150000, 100000);
  const std::string blueSentences[] = {
      "\n\nYou will take off from our airfield at grid " + home + ". Our troops at grid " +
          blueTankContact +
          " are in close contact with enemy armor and are requesting air support. The enemy "
          "armored column is moving from grid " +
          path(140000, 130000),
      "\n\nYou will take off from our airfield at grid " + home +
          ". There' s an ememy armored columns we' d like to attrit before it reaches it' s "
          "destination. You will find it moving from grid" +
          path(140000, 130000),
      "\n\nYou will take off from our airfiled at grid " + home +
          ". An enemy column is on the move and the orders have arrived to destroy it. You will "
          "find it moving from grid " +
          path(160000, 130000),
      "\n\nYou will take off from the airfield at grid " + home +
          ". You will be attacking enemy ships moving from grid " + path(180000, 130000) + ".",
      "\n\nYou will take off from the airfield at grid " + home +
          ". Your target for today is a train. You will find it moving from grid " +
          path(200000, 130000) + "."};
  // Groups 5 to 9 of blueBombers are the dive groups. They get the same sentences and targets as
  // B1 to B5, because the step order restarts for them.
  const row rows[] = {
      {world.redBombers.get(0), "Mission: CAS",
       "\n\nYou will be taking off from our base at grid " + home + ". Our troops at grid " +
           redTankContact +
           " are in contact with the enemy and have requested air support. You are to target "
           "enemy tanks which are moving from grid " +
           path(150000, 70000) + ".",
       "BT"},
      {world.redBombers.get(1), "Mission: INTERDICTION",
       "\n\nYou will be taking off from the airbase at grid " + home +
           ". Enemy tanks are on the move and the orders have arrived to attack them befroe they "
           "reach their destination. The tanks are moving from grid " +
           path(150000, 70000) + ".",
       "BT"},
      {world.redBombers.get(2), "Mission: INTERDICTION",
       "\n\nYou will be taking off from the airfield at grid " + home +
           ". An enemy vehicle column is transporting important products and the orders have "
           "arrived to destroy it. Intelligence suggests that it will be moving from grid " +
           path(170000, 70000) + ".",
       "BV"},
      {world.redBombers.get(3), "Mission: ANTI SHIP",
       "\n\nYou will be taking off from the airfield at grid " + home +
           ". Enemy ships are the target of this mission. They will be moving from grid " +
           path(190000, 70000) + ".",
       "BS"},
      {world.redBombers.get(4), "Mission: INTERDICTION",
       "\n\nYou will be taking off from the airfield at grid " + home +
           ". An enemy train is to be attacked this time. You will find it moving from grid " +
           gridText(210000, 100000) + " to grid: " + gridText(210000, 70000) + ".",
       "BR"},
      {world.blueBombers.get(0), "Mission: CAS", blueSentences[0], "RT"},
      {world.blueBombers.get(1), "Mission: INTERDICTION", blueSentences[1], "RT"},
      {world.blueBombers.get(2), "Mission: INTERDICTION", blueSentences[2], "RV"},
      {world.blueBombers.get(3), "Mission: ANTI SHIP", blueSentences[3], "RS"},
      {world.blueBombers.get(4), "Mission: INTERDICTION", blueSentences[4], "RR"},
      {world.blueBombers.get(5), "Mission: CAS", blueSentences[0], "RT"},
      {world.blueBombers.get(6), "Mission: INTERDICTION", blueSentences[1], "RT"},
      {world.blueBombers.get(7), "Mission: INTERDICTION", blueSentences[2], "RV"},
      {world.blueBombers.get(8), "Mission: ANTI SHIP", blueSentences[3], "RS"},
      {world.blueBombers.get(9), "Mission: INTERDICTION", blueSentences[4], "RR"},
  };

  generateMissions(world, player);

  for (const row& r : rows) {
    // A dive group attacks with target flag 0, DIVE and ALL_OUT passes at 4000 and then hunts at
    // waypoint 8. A level group uses flag 1 and SHALLOW_DIVE at 2000 and flies NORMFLY at waypoint
    // 8.
    const bool dive = r.first->groupName[0] == 'D';
    EXPECT_EQ(r.first->briefingLines[0], r.title) << r.first->groupName;
    EXPECT_EQ(r.first->briefingLines[1], r.sentence) << r.first->groupName;
    EXPECT_EQ(r.first->waypointTargets[7],
              std::string(r.target) + (dive ? " 0 /GAttackType DIVE /GAttackPasses ALL_OUT"
                                            : " 1 /GAttackType SHALLOW_DIVE"))
        << r.first->groupName;
    EXPECT_EQ(r.first->waypointKinds[8], dive ? "HUNTING" : "NORMFLY") << r.first->groupName;
    EXPECT_EQ(r.first->waypoints[7].z, dive ? 4000 : 2000) << r.first->groupName;
    // Only the dive on a tank column names its target in lines 2 to 4.
    if (r.first->groupName == "D2") {
      EXPECT_EQ(
          shownLines(*r.first),
          std::vector<std::string>({"Mission: INTERDICTION", blueSentences[1], "Target type: tank",
                                    "Target path start grid: " + gridText(140000, 100000),
                                    "Target path end grid: " + gridText(140000, 130000)}));
    } else {
      EXPECT_EQ(r.first->briefingLines[2], noString) << r.first->groupName;
    }
  }
  // The red tank column's first unit is attacked four times: by B1, B2, D1 and D2.
  EXPECT_EQ(world.redTanks.get(0)->timesTargeted, 4);
}

// Each row uses its own world loaded from the state file. Own tanks at 164999 are 14999 m from the
// blue column (CAS), while 165000 is exactly 15000 m (interdiction), so the limit is strict. In
// the last row the tanks 10 km away are named rather than the artillery 5 km away.
TEST_F(bomberColumns, closeAirSupportNeedsOwnTroopsCloserThanFifteenKilometres) {
  struct row {
    std::vector<position> ownTanks, ownArtillery;
    const char* title;
    position named;  // the troops the sentence places
  };
  const row rows[] = {
      {{{164999, 100000}}, {}, "Mission: CAS", {164999, 100000}},
      {{{165000, 100000}}, {}, "Mission: INTERDICTION", {}},
      {{}, {{150000, 110000}}, "Mission: CAS", {150000, 110000}},
      {{{160000, 100000}}, {{145000, 100000}}, "Mission: CAS", {160000, 100000}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redBombers, {"RB"});
    addColumn(w.blueTanks, "BT", {150000, 100000, 0}, {150000, 70000, 0});
    for (const position& p : r.ownTanks) addColumn(w.redTanks, "RT", p, {0, 290000, 0});
    for (const position& p : r.ownArtillery) addObject(w.redArtillery, "Art", "Artillery_2", p);

    generateMissions(w, player);

    const plane& first = *w.redBombers.get(0);
    EXPECT_EQ(first.briefingLines[0], r.title);
    if (std::string(r.title) == "Mission: CAS") {
      EXPECT_NE(first.briefingLines[1].find(" Our troops at grid " +
                                            gridText(r.named.x, r.named.y) + " are in contact"),
                std::string::npos)
          << first.briefingLines[1];
    }
  }
}

// Column C starts with a count of one. G1 takes B, the last of the two columns at zero. A is then
// the only one at zero, so G2 takes it. With all three at one, G3 takes C, the last of the equals.
TEST_F(bomberColumns, theLeastAttackedColumnWithinReachIsChosenTheLastOfEquals) {
  addGroups(world.redBombers, {"G1", "G2", "G3"});
  addColumn(world.blueVehiclects, "A", {130000, 100000, 0}, {130000, 70000, 0});
  addColumn(world.blueVehiclects, "B", {150000, 100000, 0}, {150000, 70000, 0});
  addColumn(world.blueVehiclects, "C", {170000, 100000, 0}, {170000, 70000, 0}, 1, 1);

  generateMissions(world, player);

  EXPECT_EQ(world.redBombers.get(0)->waypointTargets[7], "B 1 /GAttackType SHALLOW_DIVE");
  EXPECT_EQ(world.redBombers.get(1)->waypointTargets[7], "A 1 /GAttackType SHALLOW_DIVE");
  EXPECT_EQ(world.redBombers.get(2)->waypointTargets[7], "C 1 /GAttackType SHALLOW_DIVE");
}

// Far is 190000 m from home, beyond the 180000 m reach. As the unit with the lowest count it is
// still the one chosen, so the step yields nothing and the group flies free. Near is never
// attacked and keeps its starting count of one.
TEST_F(bomberColumns, unitZeroOutOfReachWithTheLowestCountBlocksTheStep) {
  addGroup(world.redBombers, {"G1"});
  addColumn(world.blueTrains, "Far", {290000, 100000, 0}, {290000, 70000, 0});
  addColumn(world.blueTrains, "Near", {150000, 100000, 0}, {150000, 70000, 0}, 1, 1);

  generateMissions(world, player);

  EXPECT_EQ(world.redBombers.get(0)->briefingLines[0], "Mission: FREE FLIGHT");
  EXPECT_EQ(world.blueTrains.get(1)->timesTargeted, 1);
}

// 280000 lies 180000 m from home, which is 0.9 of the 200000 m radius, and counts as out of reach;
// 279999 is in reach.
TEST_F(bomberColumns, aColumnExactlyAtNineTenthsOfTheRadiusIsOutOfReach) {
  addGroup(world.redBombers, {"G1"});
  addColumn(world.blueShips, "AtTheLimit", {280000, 100000, 0}, {290000, 100000, 0});
  addGroup(world.blueBombers, {"B1"});
  addColumn(world.redShips, "JustInside", {279999, 100000, 0}, {290000, 100000, 0});

  generateMissions(world, player);

  EXPECT_EQ(world.redBombers.get(0)->briefingLines[0], "Mission: FREE FLIGHT");
  EXPECT_EQ(world.blueBombers.get(0)->briefingLines[0], "Mission: ANTI SHIP");
}

// Both groups fly close air support against the column's first unit. Its count rising to one after
// G1 does not take it out of G2's choice.
TEST_F(bomberColumns, theCounterOrdersTheChoiceButExcludesNothing) {
  addGroups(world.redBombers, {"G1", "G2"});
  addColumn(world.blueTanks, "BT", {150000, 100000, 0}, {150000, 70000, 0}, 2);
  addColumn(world.redTanks, "RT", {140000, 100000, 0}, {140000, 130000, 0});

  generateMissions(world, player);

  for (int g : {0, 1}) {
    EXPECT_EQ(world.redBombers.get(g)->briefingLines[0], "Mission: CAS");
    EXPECT_EQ(world.redBombers.get(g)->groupOrdinal, g + 1);
  }
  EXPECT_EQ(world.blueTanks.get(0)->timesTargeted, 2);
}

// The other two units of Far and the second unit of Own have no route, so they stand near the
// map's corner beside both bases. They are neither attacked nor taken as blue troops in contact
// with Near. The red group therefore gets no plan at all (last waypoint 0).
TEST_F(bomberColumns, unitsWithoutARouteAreNeverAttackedNorTroopsInContact) {
  // Both groups are based near the map's corner, where a unit without a route
  // would stand. The first column's only positioned unit is out of reach.
  addGroup(world.redBombers, {"G1", 1, {5000, 5000, 0}});
  addColumn(world.blueVehiclects, "Far", {300000, 290000, 0}, {300000, 250000, 0}, 3);
  addGroup(world.blueBombers, {"G2", 1, {5000, 5000, 0}});
  addColumn(world.redTanks, "Near", {10000, 5000, 0}, {10000, 50000, 0});
  addColumn(world.blueTanks, "Own", {300000, 290000, 0}, {300000, 250000, 0}, 2);

  generateMissions(world, player);

  const plane& red = *world.redBombers.get(0);
  EXPECT_EQ(red.briefingLines[0], "Mission: FREE FLIGHT");
  EXPECT_EQ(red.lastWaypoint(), 0);
  for (int u = 0; u < 3; ++u) EXPECT_EQ(world.blueVehiclects.get(u)->timesTargeted, 0);
  // No own troops in contact, so no close air support; the interdiction follows.
  const plane& blue = *world.blueBombers.get(0);
  EXPECT_EQ(blue.briefingLines[0], "Mission: INTERDICTION");
  EXPECT_EQ(blue.waypoints[7].x, 10000);
  // No waypoint after takeoff comes within 1000 m of the origin, where a unit without a route
  // stands.
  for (int w = 1; w <= blue.lastWaypoint(); ++w) {
    EXPECT_GT(planarDistance(blue.waypoints[w], position()), 1000) << w;
  }
}

// The ship stands exactly on climb-out points 1 and 4. The approach points still sit 7000 m and
// 3000 m west of it, at 95000 and 99000, and nothing is printed.
TEST_F(bomberColumns, aTargetOnTheClimbOutsLastPointIsApproachedFromTheWest) {
  addGroup(world.redBombers, {"G1"});
  addColumn(world.blueShips, "BS", {102000, 100000, 0}, {120000, 100000, 0});

  generateMissions(world, player);

  EXPECT_EQ(waypointLines(*world.redBombers.get(0)),
            planFromHome({"  NORMFLY 95000.000000 100000.000000 300.000000 400.000000",
                          "  NORMFLY 99000.000000 100000.000000 2000.000000 400.000000",
                          "  GATTACK_TARG 102000.000000 100000.000000 2000.000000 400.000000 BS 1 "
                          "/GAttackType SHALLOW_DIVE",
                          "  NORMFLY 95000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 0.000000 300.000000"}));
  EXPECT_EQ(screen.printed(), "");
}

// The red tanks are 8000 m from climb-out point 4. Both dive approach points collapse onto the
// target, and each prints the distance message once.
TEST_F(bomberColumns, aDiveOnANearColumnFallsOntoItWithTwoMessages) {
  addGroup(world.blueBombers, {"D", 2, {100000, 100000, 0}, 200000, 6000, "Aircraft.Ju-87B-2"});
  addColumn(world.redTanks, "RT", {110000, 100000, 0}, {110000, 130000, 0});
  addColumn(world.blueTanks, "BT", {115000, 100000, 0}, {115000, 70000, 0});
  player.squadron = "D";
  player.flightNumber = 1;
  player.flightPosition = 1;
  const std::string message =
      "The distace sent to the function exceeds the distance between the positions sent!\n";

  generateMissions(world, player);

  EXPECT_EQ(screen.printed(), message + message);
  EXPECT_EQ(waypointLines(*world.blueBombers.get(0)),
            planFromHome({"  NORMFLY 110000.000000 100000.000000 4000.000000 350.000000",
                          "  NORMFLY 110000.000000 100000.000000 4000.000000 350.000000",
                          "  GATTACK_TARG 110000.000000 100000.000000 4000.000000 350.000000 RT 0 "
                          "/GAttackType DIVE /GAttackPasses ALL_OUT",
                          "  HUNTING 110000.000000 100000.000000 4000.000000 350.000000",
                          "  LANDING 100000.000000 100000.000000 0.000000 300.000000"}));
  // The blue player's climb is given in metres: 4000, the dive altitude.
  EXPECT_EQ(world.blueBombers.get(0)->briefingLines[5],
            "After You' ve taken off and formed up, climb to 4000 meters. Make sure the rest of "
            "the formation can keep up with You.");
}

// endGridText returns each unit's route end. A's second unit has no route and takes its column
// head's end. C, alone and without a route, gives the grid of where it stands, the default (0, 0).
TEST(columnEndGrid, aUnitWithoutARouteTakesItsColumnHeadsEndElseWhereItStands) {
  tempFolder folder;
  stateFile state(folder);
  ptrList<tank, 3> units;
  generatorWorld::addColumn(units, "A", {130000, 100000, 0}, {160000, 120000, 0}, 2);
  generatorWorld::addColumn(units, "B", {140000, 100000, 0}, {140000, 80000, 0});
  tank lost;  // a column whose only unit left received no route
  lost.chiefName = "C";
  units.addCopy(lost);
  const std::string expected[] = {
      generatorWorld::gridText(160000, 120000), generatorWorld::gridText(160000, 120000),
      generatorWorld::gridText(140000, 80000), generatorWorld::gridText(0, 0)};
  campaignWorld world("VORNMission.state");
  const playerRecord player;
  generationRun run(world, player);
  for (int i = 0; i < units.count(); ++i) EXPECT_EQ(endGridText(run, units, i), expected[i]) << i;
}

// Loads columns from a mission state file through refreshRoutes. The first chief's column gives
// three blue tank units, and only the first of them has a position.
TEST(bomberColumnsOnLoadedRoutes, onlyTheColumnsFirstUnitWithItsWindowIsAttacked) {
  tempFolder folder;
  folder.write("VORNMission.state", windowsLines("[MAIN]\n"
                                                 "  BattleArea 0 0 350000 300000 10000\n"
                                                 "[Chiefs]\n"
                                                 "  0_Chief Armor.Tank_A de /num_units 3\n"
                                                 "  1_Chief Armor.Tank_B gb\n"
                                                 "[0_Chief_Road]\n"
                                                 "  150000.00 100000.00 38.40  0 2 6.11\n"
                                                 "  160000.00 100000.00 38.40\n"
                                                 "  170000.00 110000.00 38.40\n"
                                                 "[1_Chief_Road]\n"
                                                 "  140000.00 100000.00 0.00  0 2 2.78\n"
                                                 "  130000.00 100000.00 0.00\n"
                                                 "[Stationary]\n"));
  scriptedConsole screen;
  campaignWorld world("VORNMission.state");
  const missionText text("VORNMission.state");
  refreshRoutes(world, text);
  ASSERT_EQ(world.blueTanks.count(), 3);
  generatorWorld::addGroup(world.redBombers, {"G1"});
  generatorWorld::addGroup(world.redBombers, {"G2"});

  generateMissions(world, playerRecord());

  // Three attempts, one unit with a position: both groups attack the column's
  // first unit, the first in support of the red tank, the second in the next step.
  const plane& first = *world.redBombers.get(0);
  // The sentence ends on the last point of that unit's road.
  EXPECT_EQ(first.briefingLines[0], "Mission: CAS");
  EXPECT_NE(
      first.briefingLines[1].find(" to grid " + generatorWorld::gridText(170000, 110000) + "."),
      std::string::npos);
  EXPECT_EQ(world.redBombers.get(1)->briefingLines[0], "Mission: CAS");
  for (int g : {0, 1}) {
    const plane& p = *world.redBombers.get(g);
    // Both attacks name the chief and sit on its road's first point.
    EXPECT_EQ(p.waypointTargets[7], "0_Chief 1 /GAttackType SHALLOW_DIVE");
    EXPECT_EQ(p.waypoints[7].x, 150000);
  }
  EXPECT_EQ(world.blueTanks.get(0)->timesTargeted, 2);
  EXPECT_EQ(world.blueTanks.get(1)->timesTargeted, 0);
  EXPECT_EQ(world.blueTanks.get(2)->timesTargeted, 0);
}
