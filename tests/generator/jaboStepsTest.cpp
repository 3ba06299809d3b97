/*
 * Checks the jabo steps of mission generation: column attacks (close air support, plus tank,
 * vehicle, ship and train interdiction), site and radar strikes, and artillery strikes. Each test
 * fills a campaign world with groups and targets, then runs generateMissions. It compares each
 * group's first plane's briefing, waypoints and attack target, and the timesTargeted counters the
 * step raised. Column attacks fly at 300 m through two approach points and attack at waypoint 7;
 * strikes use one approach point and attack at waypoint 6. Targets are picked by lowest
 * timesTargeted before reach is tested, so a chosen column or piece that is out of reach blocks
 * its step.
 */
#include <gtest/gtest.h>


#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

class jaboSteps : public generatorWorld {
 protected:
  playerRecord player;
};

const char* const climbOut[] = {"  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                                "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000"};

// Prepends the climb-out so that expectations list only the waypoints from 5 onwards.
std::vector<std::string> planFromHome(const std::vector<std::string>& rest) {
  std::vector<std::string> lines(std::begin(climbOut), std::end(climbOut));
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// Text expected on the screen when an approach point cannot be placed because the requested
// distance exceeds the distance to the target. Tests whose points are placed normally expect
// nothing printed.
const std::string pointTowardsMessage =
    "The distace sent to the function exceeds the distance between the positions sent!\n";

}  // namespace

// Own tanks at x 130000 are 12000 m from the enemy column's first unit at 142000, under the 15 km
// close air support limit, so the group flies CAS against that unit.
TEST_F(jaboSteps, redCloseAirSupportFliesAtThreeHundredMetresAndAttacksTopMast) {
  addGroup(world.redJabos, {"RJ1", 2});
  addColumn(world.blueTanks, "BT1", {142000, 100000, 0}, {160000, 120000, 0}, 2);
  addColumn(world.redTanks, "RT1", {130000, 100000, 0}, {120000, 100000, 0});
  player.squadron = "RJ1";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  const plane& first = *world.redJabos.get(0);
  EXPECT_EQ(first.groupOrdinal, 1);
  EXPECT_EQ(first.briefingLines[0], "Mission: CAS");
  EXPECT_EQ(first.briefingLines[1],
            "\n\nYou are to take off from the airfield at grid " + gridText(100000, 100000) +
                ", and provide air support for our troops situated at grid " +
                gridText(130000, 100000) +
                ", which are in close contact with the enemy. The enemy armored column is moving "
                "from grid " +
                gridText(142000, 100000) + " to grid " + gridText(160000, 120000) + ".");
  // The approach points sit 7000 and 3000 m short of the target along the line from home (135000
  // and 139000). Then come the attack at 142000 and the return over the first approach point, all
  // at 300 m and speed 400. Column landings are written at altitude 0.
  EXPECT_EQ(waypointLines(first),
            planFromHome({"  NORMFLY 135000.000000 100000.000000 300.000000 400.000000",
                          "  NORMFLY 139000.000000 100000.000000 300.000000 400.000000",
                          "  GATTACK_TARG 142000.000000 100000.000000 300.000000 400.000000 BT1 0 "
                          "/GAttackType TOP_MAST",
                          "  NORMFLY 135000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 0.000000 300.000000"}));
  EXPECT_FALSE(first.available);
  // Only the attacked first unit of the two-unit column is counted.
  EXPECT_EQ(world.blueTanks.get(0)->timesTargeted, 1);
  EXPECT_EQ(world.blueTanks.get(1)->timesTargeted, 0);
  EXPECT_EQ(first.briefingLines[3], "\n\nYou will be flying unescorted!");
  // 984 feet is the 300 m attack height.
  EXPECT_EQ(first.briefingLines[5],
            "After You' ve taken off and formed up, climb to 984 feet. Make sure the rest of the "
            "formation can keep up with You.");
  // The group's second plane keeps groupOrdinal 0, while the first gets 1.
  EXPECT_EQ(world.redJabos.get(1)->groupOrdinal, 0);
  EXPECT_EQ(screen.printed(), "");
}

// With one column of each kind per side and the tank columns 10000 m apart, the rows expect each
// side's five groups to take CAS, then tank, vehicle, ship and train steps in list order. Each
// uses its side's own title and sentence and attacks the target's unit 0 at waypoint 7, at 300 m.
TEST_F(jaboSteps, eachColumnStepHasItsTitleAndSentenceOnBothSides) {
  // One column of each kind per side; the tank columns are in contact with each other.
  addColumn(world.redTanks, "RT", {140000, 100000, 0}, {140000, 130000, 0});
  addColumn(world.blueTanks, "BT", {150000, 100000, 0}, {150000, 70000, 0});
  addColumn(world.redVehiclects, "RV", {160000, 100000, 0}, {160000, 130000, 0});
  addColumn(world.blueVehiclects, "BV", {170000, 100000, 0}, {170000, 70000, 0});
  addColumn(world.redShips, "RS", {180000, 100000, 0}, {180000, 130000, 0});
  addColumn(world.blueShips, "BS", {190000, 100000, 0}, {190000, 70000, 0});
  addColumn(world.redTrains, "RR", {200000, 100000, 0}, {200000, 130000, 0});
  addColumn(world.blueTrains, "BR", {210000, 100000, 0}, {210000, 70000, 0});
  addGroups(world.redJabos, {"R1", "R2", "R3", "R4", "R5"});
  addGroups(world.blueJabos, {"B1", "B2", "B3", "B4", "B5"});
  const std::string home = gridText(100000, 100000);
  // Grid text from a column's start (x, 100000) to its end (x, endY), as the sentences print a
  // route.
  auto from = [](double x, double endY) {
    return gridText(x, 100000) + " to grid " + gridText(x, endY);
  };
  struct row {
    const plane* first;
    const char* title;
    std::string sentence;
    const char* target;
  };
  // Red close air support names the red tanks at 140000 as own troops; blue's version names the
  // blue tanks at 150000.
  const row rows[] = {
      {world.redJabos.get(0), "Mission: CAS",
       "\n\nYou are to take off from the airfield at grid " + home +
           ", and provide air support for our troops situated at grid " + gridText(140000, 100000) +
           ", which are in close contact with the enemy. The enemy armored column is moving from "
           "grid " +
           from(150000, 70000) + ".",
       "BT"},
      {world.redJabos.get(1), "Mission: INTERDICTION",
       "\n\nYou will be taking off from our base at grid " + home +
           ". An enemy armored column is moving from grid " + from(150000, 70000) +
           ". You are tasked with destroying this column before it reaches it' s destination.",
       "BT"},
      {world.redJabos.get(2), "Mission: INTERDICTION",
       "\n\nTake off from the airfield at grid " + home +
           ", and attack an enemy vehicle column. The target will be moving from grid " +
           from(170000, 70000) + ".",
       "BV"},
      {world.redJabos.get(3), "Mission: ANTI SHIP",
       "\n\nThis is an anti ship mission. Take off from our airfield at grid" + home +
           ", and attack the target. You will find the target moving from grid " +
           from(190000, 70000) + ".",
       "BS"},
      {world.redJabos.get(4), "Mission: INTERDICTION",
       "\n\nTako of from the airfield at grid " + home + ", find the train moving from grid " +
           from(210000, 70000) + ", and destroy it.",
       "BR"},
      {world.blueJabos.get(0), "Mission: CAS",
       "\n\nTakeoff from the airfield at grid: " + home +
           ", and provide close air support for our troops situated at grid " +
           gridText(150000, 100000) +
           ", which are in close contact with the enemy. You will find the enemy armored column "
           "moving from grid " +
           from(140000, 130000) + ".",
       "RT"},
      {world.blueJabos.get(1), "Mission: INTERDICTION",
       "\n\nAn enemy armored column is on the move, from grid " + from(140000, 130000) +
           ", and You are to take off from the airfield at grid " + home + " and destroy it.",
       "RT"},
      {world.blueJabos.get(2), "Mission: INTERDICTION",
       "\n\nTake off from the airfield at grid " + home +
           ", and attack an enemy column moving from grid " + from(160000, 130000) + ".",
       "RV"},
      {world.blueJabos.get(3), "Mission: ANTI SHIP",
       "\n\nTake off from the airfield at " + home + " and attack enemy ships moving from grid " +
           from(180000, 130000) + ". Don' t You hate ships?",
       "RS"},
      {world.blueJabos.get(4), "Mission: INTERDICTION",
       "\n\nTake off from the airfield at grid " + home +
           ", find the enemy train moving from grid " + from(200000, 130000) +
           ", and attack it viciously!",
       "RR"},
  };

  // Rows hold pointers to the first planes, which this call fills in before the checks read them.
  generateMissions(world, player);

  for (const row& r : rows) {
    EXPECT_EQ(r.first->briefingLines[0], r.title) << r.first->groupName;
    EXPECT_EQ(r.first->briefingLines[1], r.sentence) << r.first->groupName;
    EXPECT_EQ(r.first->waypointTargets[7], std::string(r.target) + " 0 /GAttackType TOP_MAST")
        << r.first->groupName;
    EXPECT_EQ(r.first->waypoints[7].z, 300) << r.first->groupName;
  }
}

// Blue columns A and B both start at count 0. The first red group takes B, the last of the equals,
// which leaves A as least attacked for the second group. The blue group takes C, the first of the
// equal red columns.
TEST_F(jaboSteps, theLeastAttackedColumnIsChosenTheRedTankInterdictionTakingTheLastOfEquals) {
  // No own troops anywhere near, so no close air support: the tank interdiction serves.
  addGroups(world.redJabos, {"G1", "G2"});
  addGroup(world.blueJabos, {"H1"});
  addColumn(world.blueTanks, "A", {150000, 100000, 0}, {150000, 70000, 0});
  addColumn(world.blueTanks, "B", {160000, 100000, 0}, {160000, 70000, 0});
  addColumn(world.redTanks, "C", {150000, 200000, 0}, {150000, 230000, 0});
  addColumn(world.redTanks, "D", {160000, 200000, 0}, {160000, 230000, 0});

  generateMissions(world, player);

  EXPECT_EQ(world.redJabos.get(0)->waypointTargets[7], "B 0 /GAttackType TOP_MAST");
  EXPECT_EQ(world.redJabos.get(1)->waypointTargets[7], "A 0 /GAttackType TOP_MAST");
  EXPECT_EQ(world.blueJabos.get(0)->waypointTargets[7], "C 0 /GAttackType TOP_MAST");
}

// The only train step takes Far, with its count of 0 against Near's 1, before testing reach. Reach
// ends at 180000 m: at x 280000 the step is blocked and the group flies free flight, while at
// 279999 it attacks.
TEST_F(jaboSteps, theChoiceIgnoresReachSoAColumnOutOfReachBlocksTheStep) {
  struct row {
    position far;  // the least-attacked column
    const char* title;
  };
  // The base is at (100000, 100000) with a reach of 180000 m.
  const row rows[] = {
      {{280000, 100000}, "Mission: FREE FLIGHT"},
      {{279999, 100000}, "Mission: INTERDICTION"},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redJabos, {"G1"});
    addColumn(w.blueTrains, "Far", r.far, {290000, 70000, 0});
    addColumn(w.blueTrains, "Near", {150000, 100000, 0}, {150000, 70000, 0}, 1, 1);

    generateMissions(w, player);

    const plane& first = *w.redJabos.get(0);
    EXPECT_EQ(first.briefingLines[0], r.title) << r.far.x;
    // Near is never taken as a fallback, so its count stays at 1 in both rows.
    EXPECT_EQ(w.blueTrains.get(1)->timesTargeted, 1) << r.far.x;
  }
}

// Own troops count when they are under 15000 m from the enemy column at (150000, 100000). Tanks
// pass at 14999 m and fail at 15000 m; artillery passes at 10000 m and fails at 15000 m. When both
// qualify, the tank column is named even though the artillery is nearer.
TEST_F(jaboSteps, closeAirSupportNeedsOwnTroopsCloserThanFifteenKilometres) {
  struct row {
    std::vector<position> ownTanks, ownArtillery;
    const char* title;
    position named;  // the troops the sentence places
  };
  const row rows[] = {
      {{{164999, 100000}}, {}, "Mission: CAS", {164999, 100000}},
      {{{165000, 100000}}, {{150000, 115000}}, "Mission: INTERDICTION", {}},
      {{}, {{150000, 110000}}, "Mission: CAS", {150000, 110000}},
      {{{160000, 100000}}, {{145000, 100000}}, "Mission: CAS", {160000, 100000}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.blueJabos, {"BJ"});
    addColumn(w.redTanks, "RT", {150000, 100000, 0}, {150000, 70000, 0});
    // Each own tank column starts at the row's position, which is the point the sentence names.
    for (const position& p : r.ownTanks) addColumn(w.blueTanks, "BT", p, {0, 290000, 0});
    for (const position& p : r.ownArtillery) addObject(w.blueArtillery, "Art", "Artillery_2", p);

    generateMissions(w, player);

    const plane& first = *w.blueJabos.get(0);
    EXPECT_EQ(first.briefingLines[0], r.title);
    if (std::string(r.title) == "Mission: CAS") {
      EXPECT_NE(first.briefingLines[1].find("troops situated at grid " +
                                            gridText(r.named.x, r.named.y) + ", which"),
                std::string::npos)
          << first.briefingLines[1];
    }
  }
}

// The approach points stay 7000 and 3000 m short of the target along the home-to-target line. With
// the ships only 4000 m east of home, the first point falls 3000 m west of home at 97000, and no
// message is printed.
TEST_F(jaboSteps, aColumnNearerThanSevenKilometresIsApproachedFromBehindTheClimbOut) {
  addGroup(world.redJabos, {"G1"});
  addColumn(world.blueShips, "BS", {104000, 100000, 0}, {120000, 100000, 0});

  generateMissions(world, player);

  EXPECT_EQ(waypointLines(*world.redJabos.get(0)),
            planFromHome({"  NORMFLY 97000.000000 100000.000000 300.000000 400.000000",
                          "  NORMFLY 101000.000000 100000.000000 300.000000 400.000000",
                          "  GATTACK_TARG 104000.000000 100000.000000 300.000000 400.000000 BS 0 "
                          "/GAttackType TOP_MAST",
                          "  NORMFLY 97000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 0.000000 300.000000"}));
  EXPECT_EQ(screen.printed(), "");
}

// No unit that can be reached has a position, so the step finds nothing. The group gets free
// flight and no waypoint beyond 0, and every unit's count stays 0.
TEST_F(jaboSteps, unitsWithoutARouteAreNeverAttacked) {
  // The group is based near the map's corner, where a unit without a route would
  // stand; the column's only positioned unit is out of reach.
  addGroup(world.redJabos, {"G1", 1, {5000, 5000, 0}});
  addColumn(world.blueVehiclects, "Far", {300000, 290000, 0}, {300000, 250000, 0}, 3);

  generateMissions(world, player);

  const plane& first = *world.redJabos.get(0);
  EXPECT_EQ(first.briefingLines[0], "Mission: FREE FLIGHT");
  EXPECT_EQ(first.lastWaypoint(), 0);
  for (int u = 0; u < 3; ++u) EXPECT_EQ(world.blueVehiclects.get(u)->timesTargeted, 0);
}

// A strike has one approach point, here at x 112000. It attacks the radar object at 300 m
// regardless of its height of 12 and lands at 300 m, so the plan ends at waypoint 8.
TEST_F(jaboSteps, aRadarStrikeAttacksTheStationAtThreeHundredMetres) {
  addGroup(world.blueJabos, {"BJ1"});
  // The last argument is the grid text the briefing prints, with underscores shown as spaces, as
  // in the name.
  addObject(world.redRadars, "Static52", "Radar_Dover_1", {150000, 100000, 12}, 0,
            "AP-11,_num_pad_5");
  player.squadron = "BJ1";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  const plane& first = *world.blueJabos.get(0);
  EXPECT_EQ(first.briefingLines[0], "Mission: STRIKE");
  EXPECT_EQ(first.briefingLines[1], "\n\nYou are to take off from the airfield at grid " +
                                        gridText(100000, 100000) +
                                        ", and attack an enemy radar, near Radar Dover 1, at grid "
                                        "AP-11, num pad 5.");
  EXPECT_EQ(waypointLines(first),
            planFromHome({"  NORMFLY 112000.000000 100000.000000 300.000000 400.000000",
                          "  GATTACK_TARG 150000.000000 100000.000000 300.000000 400.000000 "
                          "Static52 0 /GAttackType TOP_MAST",
                          "  NORMFLY 112000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 300.000000 300.000000"}));
  EXPECT_EQ(world.redRadars.get(0)->timesTargeted, 1);
  EXPECT_EQ(first.briefingLines[5], "After You' ve taken off climb to 300 meters.");
  EXPECT_EQ(screen.printed(), "");
}

// Five groups per side take radar, airfield, factory, subcontractor and port strikes in list
// order. Only the radar is attacked as an object with GATTACK_TARG. Sites get GATTACK_POINT at
// their own position with noString as the target, so waypoint 6's x is 130000 + 10000 times the
// group index.
TEST_F(jaboSteps, eachStrikeStepHasItsSentenceOnBothSidesAndSitesAreBombedWhereTheyStand) {
  // Places one target of each kind on the given y, at x 130000 to 170000 in 10000 m steps, each
  // with its own grid text.
  auto addTargets = [](ptrList<radar, 3>& radars, ptrList<airfieldSite, 3>& airfields,
                       ptrList<factorySite, 3>& factories,
                       ptrList<subcontractorSite, 3>& subcontractors, ptrList<portSite, 3>& ports,
                       double y) {
    addObject(radars, "Static1", "Radar_Lympne_1", {130000, y, 0}, 0, "AN-11,_num_pad_4");
    addSite(airfields, "airfield", "Airfield_Manston", {140000, y, 0}, 0, "AO-11,_num_pad_1");
    addSite(factories, "factory", "Factory_Calais", {150000, y, 0}, 0, "AP-11,_num_pad_2");
    addSite(subcontractors, "subcontractor", "Works_Arras", {160000, y, 0}, 0, "AQ-11,_num_pad_3");
    addSite(ports, "port", "Port_Dover", {170000, y, 0}, 0, "AR-11,_num_pad_6");
  };
  addTargets(world.blueRadars, world.blueAirfields, world.blueFactories, world.blueSubcontractors,
             world.bluePorts, 100000);
  addTargets(world.redRadars, world.redAirfields, world.redFactories, world.redSubcontractors,
             world.redPorts, 120000);
  addGroups(world.redJabos, {"R1", "R2", "R3", "R4", "R5"});
  addGroups(world.blueJabos, {"B1", "B2", "B3", "B4", "B5"});
  const std::string home = gridText(100000, 100000);
  const std::string red[] = {
      "\n\nYou will be taking off from the airfield at grid " + home +
          ", and You will attack a radar near Radar Lympne 1, at grid AN-11, num pad 4.",
      "\n\nYou will be taking off from the airfield at grid " + home +
          ", and You will attack the Airfield Manston airfield, at grid AO-11, num pad 1.",
      "\n\nToday, You will attack an enemy factory, Factory Calais. Take off from our base at "
      "grid " +
          home + ", fly to grid AP-11, num pad 2, and bomb Your target.",
      "\n\nToday, You will attack an enemy subcontracting factory, Works Arras. Take off from our "
      "base at grid " +
          home + ", fly to grid AQ-11, num pad 3, and bomb Your target.",
      "\n\nTake off from our airfield at grid " + home +
          ", and attack the Port Dover port, at grid AR-11, num pad 6."};
  const std::string blue[] = {
      "\n\nYou are to take off from the airfield at grid " + home +
          ", and attack an enemy radar, near Radar Lympne 1, at grid AN-11, num pad 4.",
      "\n\nTake off from the airfield at grid" + home +
          ", and attack the Airfield Manston airfield, at grid AO-11, num pad 1.",
      "\n\nAn enemy factory, Factory Calais, at grid AP-11, num pad 2 will be targeted this time. "
      "Take off from the airfield at grid " +
          home + " and attack the target.",
      "\n\nTake off from our airfield at grid " + home +
          " and attack an enemy subcontracting factory, Works Arras at grid AQ-11, num pad 3.",
      "\n\nTake off from the airfield at grid " + home +
          " fly to the enemy port, Port Dover at grid AR-11, num pad 6 and bomb it!"};

  generateMissions(world, player);

  for (int g = 0; g < 5; ++g) {
    for (const auto& [first, sentence] :
         {std::pair<const plane*, std::string>{world.redJabos.get(g), red[g]},
          {world.blueJabos.get(g), blue[g]}}) {
      EXPECT_EQ(first->briefingLines[0], "Mission: STRIKE") << first->groupName;
      EXPECT_EQ(first->briefingLines[1], sentence) << first->groupName;
      EXPECT_EQ(first->waypointKinds[6], g == 0 ? "GATTACK_TARG" : "GATTACK_POINT")
          << first->groupName;
      EXPECT_EQ(first->waypointTargets[6],
                g == 0 ? "Static1 0 /GAttackType TOP_MAST" : std::string(noString))
          << first->groupName;
      EXPECT_EQ(first->waypoints[6].x, 130000 + 10000 * g) << first->groupName;
      EXPECT_EQ(first->lastWaypoint(), 8) << first->groupName;
    }
  }
}

TEST_F(jaboSteps, strikesGoToTheLeastTargetedSiteTheFirstOfEqualsReachTestedAfterwards) {
  // Radars counted 2, 0, 0: the second, then the third.
  addGroups(world.redJabos, {"G1", "G2"});
  // Radar counts start at 2, 0 and 0. The first group takes R1, the first of the equals, which
  // raises it to 1, so the second group takes R2.
  for (int i = 0; i < 3; ++i) {
    addObject(world.blueRadars, "R" + std::to_string(i), "Radar_" + std::to_string(i),
              {130000.0 + 10000 * i, 100000, 0}, i == 0 ? 2 : 0);
  }
  // The least-targeted factory is out of reach of the blue group: it strikes
  // the subcontractor instead and leaves every factory's counter as it was.
  addGroup(world.blueJabos, {"H1"});
  // Far has the lowest count but lies exactly 180000 m from home, so the factory step gives up and
  // the blue group flies the subcontractor strike. Near is never tried and keeps its count of 1.
  addSite(world.redFactories, "factory", "Far", {280000, 100000, 0}, 0);
  addSite(world.redFactories, "factory", "Near", {120000, 100000, 0}, 1);
  addSite(world.redSubcontractors, "subcontractor", "Shop", {130000, 100000, 0});

  generateMissions(world, player);

  EXPECT_EQ(world.redJabos.get(0)->waypointTargets[6], "R1 0 /GAttackType TOP_MAST");
  EXPECT_EQ(world.redJabos.get(1)->waypointTargets[6], "R2 0 /GAttackType TOP_MAST");
  const plane& blue = *world.blueJabos.get(0);
  // The blue subcontractor sentence shows which step the blue group flew.
  EXPECT_EQ(blue.briefingLines[1].find("\n\nTake off from our airfield at grid "), 0u);
  EXPECT_EQ(world.redFactories.get(0)->timesTargeted, 0);
  EXPECT_EQ(world.redFactories.get(1)->timesTargeted, 1);
  EXPECT_EQ(world.redSubcontractors.get(0)->timesTargeted, 1);
}

// In the other strikes the approach point sits at x 112000 whatever the target's distance. With
// the airfield at 108000, the approach and return points fall on the target itself and the message
// is printed once.
TEST_F(jaboSteps, aTargetWithinTenKilometresOfTheClimbOutIsFlownOverWithOneMessage) {
  addGroup(world.redJabos, {"G1"});
  addSite(world.blueAirfields, "airfield", "Airfield_1", {108000, 100000, 0});

  generateMissions(world, player);

  EXPECT_EQ(waypointLines(*world.redJabos.get(0)),
            planFromHome({"  NORMFLY 108000.000000 100000.000000 300.000000 400.000000",
                          "  GATTACK_POINT 108000.000000 100000.000000 300.000000 400.000000",
                          "  NORMFLY 108000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 300.000000 300.000000"}));
  EXPECT_EQ(screen.printed(), pointTowardsMessage);
}

// With artillery present, the first group of each side flies an artillery strike. A piece 4000 m
// from a radar guards it and is struck ahead of a nearer, untargeted isolated piece. Between
// guards, the one nearer home wins.
TEST_F(jaboSteps, artilleryGuardingASiteIsStruckBeforeAnIsolatedPiece) {
  addGroup(world.redJabos, {"RJ"});
  addGroup(world.blueJabos, {"BJ"});
  // Blue: the isolated piece is nearer and untargeted, the guard of the radar is chosen.
  addObject(world.blueArtillery, "Iso", "Artillery_Near_1", {120000, 100000, 0}, 0);
  addObject(world.blueArtillery, "Guard", "Artillery_Hill_2", {160000, 100000, 5}, 3,
            "AQ-11,_num_pad_8");
  addObject(world.blueRadars, "Radar", "Radar_1", {164000, 100000, 0});
  // Red: guards of an airfield and of a factory; the one nearer home is chosen.
  addObject(world.redArtillery, "FarGuard", "Artillery_A_1", {170000, 100000, 0});
  addObject(world.redArtillery, "NearGuard", "Artillery_B_2", {140000, 100000, 0});
  addSite(world.redAirfields, "airfield", "Airfield_1", {172000, 100000, 0});
  addSite(world.redFactories, "factory", "Factory_1", {141000, 100000, 0});

  generateMissions(world, player);

  const plane& red = *world.redJabos.get(0);
  EXPECT_EQ(red.briefingLines[0], "Mission: STRIKE");
  EXPECT_EQ(red.briefingLines[1], "\n\nYou are to take off from the airfield at grid " +
                                      gridText(100000, 100000) +
                                      " and attack enemy artillery. You will find Your target "
                                      "near Artillery Hill 2, at grid AQ-11, num pad 8.");
  EXPECT_EQ(waypointLines(red),
            planFromHome({"  NORMFLY 112000.000000 100000.000000 300.000000 400.000000",
                          "  GATTACK_TARG 160000.000000 100000.000000 300.000000 400.000000 Guard "
                          "0 /GAttackType TOP_MAST",
                          "  NORMFLY 112000.000000 100000.000000 300.000000 400.000000",
                          "  LANDING 100000.000000 100000.000000 300.000000 300.000000"}));
  // The guard's count rises from 3 to 4, while the isolated piece stays at 0.
  EXPECT_EQ(world.blueArtillery.get(1)->timesTargeted, 4);
  EXPECT_EQ(world.blueArtillery.get(0)->timesTargeted, 0);

  const plane& blue = *world.blueJabos.get(0);
  EXPECT_EQ(blue.briefingLines[1], "\n\nTake off from the airfield at grid " +
                                       gridText(100000, 100000) +
                                       " and attack enemy artillery near Artillery B 2, at "
                                       "gridAC-11, num pad 7.");
  EXPECT_EQ(blue.waypointTargets[6], "NearGuard 0 /GAttackType TOP_MAST");
}

TEST_F(jaboSteps, artilleryCandidatesAndTheirFallback) {
  struct piece {
    const char* objectName;
    position where;
    int timesTargeted;
  };
  struct row {
    const char* label;
    std::vector<piece> pieces;
    std::vector<position> radars, airfields;
    const char* struck;  // "" for no strike
  };
  const row rows[] = {
      // Equal distances from home: the radar's guard comes before the airfield's.
      {"equal distances",
       {{"A", {100000, 150000, 0}, 0}, {"B", {150000, 100000, 0}, 0}},
       {{150000, 101000, 0}},
       {{101000, 150000, 0}},
       "B"},
      // Two pieces near one radar: only the first becomes a candidate through it.
      {"one per site",
       {{"Far", {160000, 100000, 0}, 0}, {"Near", {157000, 100000, 0}, 0}},
       {{158000, 100000, 0}},
       {},
       "Far"},
      // A name borne twice stands for the first piece that bears it, here one
      // 170 km from home, so the airfield's guard at 50 km is nearer.
      {"duplicate name",
       {{"Dup", {270000, 100000, 0}, 0},
        {"Dup", {120000, 100000, 0}, 0},
        {"Z", {150000, 100000, 0}, 0}},
       {{121000, 100000, 0}},
       {{151000, 100000, 0}},
       "Z"},
      // No guard: the least-targeted piece, the first of equals.
      {"fallback",
       {{"P", {150000, 100000, 0}, 1},
        {"Q", {160000, 100000, 0}, 0},
        {"S", {170000, 100000, 0}, 0}},
       {},
       {},
       "Q"},
      // The nearest candidate exactly at the reach: no strike.
      {"out of reach", {{"Edge", {280000, 100000, 0}, 0}}, {{281000, 100000, 0}}, {}, ""},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redJabos, {"G"});
    for (const piece& p : r.pieces)
      addObject(w.blueArtillery, p.objectName, "Artillery_1", p.where, p.timesTargeted);
    // Radars and airfields start at count 5, above every piece's count.
    for (const position& p : r.radars) addObject(w.blueRadars, "Radar", "Radar_1", p, 5);
    for (const position& p : r.airfields) addSite(w.blueAirfields, "airfield", "Airfield_1", p, 5);

    generateMissions(w, player);

    const plane& first = *w.redJabos.get(0);
    // An empty struck string marks a row expected to end in free flight.
    if (*r.struck) {
      EXPECT_EQ(first.waypointTargets[6], std::string(r.struck) + " 0 /GAttackType TOP_MAST")
          << r.label;
    } else {
      EXPECT_EQ(first.briefingLines[0], "Mission: FREE FLIGHT") << r.label;
    }
  }
}

// Only the first airfield under 5000 m from the struck gun has its count raised. AtTheLimit, at
// exactly 5000 m, is skipped. Inside, at 4999 m, goes from 5 to 6. AlsoInside, nearer at 1000 m
// but later in the list, keeps 5.
TEST_F(jaboSteps, anArtilleryStrikeCountsAgainstTheFirstAirfieldLessThanFiveKilometresAway) {
  addGroup(world.redJabos, {"G"});
  addObject(world.blueArtillery, "Gun", "Artillery_1", {150000, 100000, 0});
  addSite(world.blueAirfields, "airfield", "AtTheLimit", {150000, 105000, 0}, 5);
  addSite(world.blueAirfields, "airfield", "Inside", {154999, 100000, 0}, 5);
  addSite(world.blueAirfields, "airfield", "AlsoInside", {151000, 100000, 0}, 5);

  generateMissions(world, player);

  EXPECT_EQ(world.redJabos.get(0)->waypointTargets[6], "Gun 0 /GAttackType TOP_MAST");
  EXPECT_EQ(world.blueArtillery.get(0)->timesTargeted, 1);
  EXPECT_EQ(world.blueAirfields.get(0)->timesTargeted, 5);
  EXPECT_EQ(world.blueAirfields.get(1)->timesTargeted, 6);
  EXPECT_EQ(world.blueAirfields.get(2)->timesTargeted, 5);
}

TEST_F(jaboSteps, groupsThatReachNoGunAwayFromTheSitesFlyFreeFlight) {
  // Groups that reach nothing make every attempt of the artillery step, each
  // against the same guns and radars; the time this takes at scale is measured
  // by the benchmark.
  for (int g = 0; g < 8; ++g) {
    // The fourth shape value, 10, serves as each group's reach, so no gun or radar lies within it.
    addGroup(world.redJabos, {"G" + std::to_string(g), 1, {100000, 100000, 0}, 10});
  }
  // 150 guns sit 10 m apart near (200000, 200000), far from every radar, so none of them guards a
  // site.
  for (int i = 0; i < 150; ++i) {
    addObject(world.blueArtillery, "Gun" + std::to_string(i), "Artillery_1",
              {200000.0 + 10 * i, 200000, 0});
  }
  for (int i = 0; i < 20; ++i) {
    // Radars along y 250000 span x 0 to 19000, well away from the guns.
    addObject(world.blueRadars, "Radar" + std::to_string(i), "Radar_1", {1000.0 * i, 250000, 0});
  }

  generateMissions(world, player);

  for (int g = 0; g < 8; ++g) {
    EXPECT_EQ(world.redJabos.get(g)->briefingLines[0], "Mission: FREE FLIGHT") << g;
  }
}

