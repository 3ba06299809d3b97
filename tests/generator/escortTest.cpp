/*
 * Checks that generateMissions gives fighter groups escort missions for friendly bombers and
 * jabos. Each test fills a world with groups, a target and sometimes the player's flight, then
 * runs one generation. It reads the result from briefing lines, waypoint lines and the available
 * and escorted flags. Together the tests pin down the escort plan: a climb-out point, ESCORT legs
 * tagged with the bombers' group and waypoint, and a landing. They also fix the reach rules
 * between the two bases and the target, which fighter group takes a jabo escort, and the range of
 * attack waypoints within which a given bomber plan is followed.
 */
#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

class escort : public generatorWorld {
 protected:
  // Set by the first and third tests to flight 1, position 1 of the named squadron; the other
  // tests leave it as constructed.
  playerRecord player;
};

// Expected at briefing index 3 of the escorted bomber or jabo group in these tests.
const char* const waitForEscort =
    "\n\nAfter You' ve taken off, wait for the escort fighters over the airfield.";

}  // namespace

TEST_F(escort, fightersFollowTheirBombersFiveHundredMetresAboveThem) {
  // Two red bombers at (100000, 100000) with a 400 km radius, attacking a blue column whose route
  // starts 50 km east of their base.
  addGroup(world.redBombers, {"RB", 2, {100000, 100000, 0}, 400000});
  addColumn(world.blueVehiclects, "BV", {150000, 100000, 0}, {150000, 70000, 0});
  // RF takes the groupShape defaults: one plane with a 200 km radius at (100000, 100000), so
  // fighters and bombers share one base.
  addGroup(world.redFighters, {"RF"});
  // The same on the blue side, 100 km further north.
  addGroup(world.blueBombers, {"BB", 1, {100000, 200000, 0}, 400000});
  addColumn(world.redVehiclects, "RV", {150000, 200000, 0}, {150000, 230000, 0});
  addGroup(world.blueFighters, {"BF", 1, {100000, 200000, 0}});
  // The red bombers become the player's flight; the blue bombers are checked further down as a
  // group that is not.
  player.squadron = "RB";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  const plane& fighters = *world.redFighters.get(0);
  const plane& bombers = *world.redBombers.get(0);
  const std::string home = gridText(100000, 100000);
  EXPECT_EQ(fighters.briefingLines[0], "Mission: ESCORT");
  EXPECT_EQ(fighters.briefingLines[1],
            "\n\nToday, You will escort friendly bombers to their target at grid " +
                gridText(150000, 100000) +
                ". You will rendez- vous with them over their base at grid " + home +
                ", and proceed at an altitude of 9842 feet. You will take off from the friendly "
                "airfield at grid " +
                home + ".");
  // Climb-out point 2 km east at 500 m, then an ESCORT join at 1000 m over the bombers' 500 m
  // orbit point, then legs each naming the bomber group and the bomber waypoint shadowed (RB 1 to
  // RB 5), then landing back at the shared base.
  EXPECT_EQ(waypointLines(fighters),
            std::vector<std::string>({
                "  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                "  ESCORT 102000.000000 100000.000000 1000.000000 300.000000 RB 1",
                "  ESCORT 143000.000000 100000.000000 800.000000 400.000000 RB 2",
                "  ESCORT 147000.000000 100000.000000 2500.000000 400.000000 RB 3",
                "  ESCORT 150000.000000 100000.000000 2500.000000 400.000000 RB 4",
                "  ESCORT 143000.000000 100000.000000 800.000000 400.000000 RB 5",
                "  LANDING 100000.000000 100000.000000 0.000000 300.000000",
            }));
  // The escorting group is used up for this generation, and the bombers are marked as served.
  EXPECT_FALSE(fighters.available);
  EXPECT_TRUE(bombers.escorted);
  // Both bases are one: the bombers circle for three minutes, a triangle of 5000 m.
  const std::vector<std::string> bomberPlan = waypointLines(bombers);
  // Bomber waypoints 1 to 4 form an equilateral triangle closed on the vertex at 102000. Its sides
  // are 5000 m, and its height of 4330.127 puts the other corners at x 97669.873. The 15 km
  // perimeter is three minutes at 300 km/h.
  EXPECT_EQ(std::vector<std::string>(bomberPlan.begin() + 1, bomberPlan.begin() + 5),
            std::vector<std::string>({
                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                "  NORMFLY 97669.873000 102500.000000 500.000000 300.000000",
                "  NORMFLY 97669.873000 97500.000000 500.000000 300.000000",
                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
            }));
  EXPECT_EQ(bombers.briefingLines[3], waitForEscort);
  EXPECT_EQ(bombers.briefingLines[6], "\n\nPilot information:");

  const plane& blueFighters = *world.blueFighters.get(0);
  const std::string blueHome = gridText(100000, 200000);
  // The blue escort's briefing has its own wording and names the bombers' base as the rendez-vous
  // point.
  EXPECT_EQ(blueFighters.briefingLines[1],
            "\n\nFriendly bombers need escort to their target at grid " + gridText(150000, 200000) +
                ". Take off from the airbase at grid " + blueHome +
                ", and proceed to the rendez- vous point at grid " + blueHome +
                ". The bombers will be waiting for You there.");
  // Not the player's group: the waiting line stands after a gap.
  EXPECT_EQ(world.blueBombers.get(0)->briefingLines[2], noString);
  EXPECT_EQ(world.blueBombers.get(0)->briefingLines[3], waitForEscort);
}

TEST_F(escort, theEscortMustReachTheTargetByWayOfABaseNearTheBombers) {
  // Bombers 30 km from the fighters' base, their target 100 km from theirs.
  struct row {
    double bomberRadius;
    double fighterRadius;
    bool escorted;
  };
  const row rows[] = {
      {400000, 200000, true},
      {300000, 200000, false},  // 0.1 of the bombers' radius is not beyond 30 km
      {400000, 162500, false},  // 0.8 of the fighters' radius is not beyond 130 km
  };
  for (const row& r : rows) {
    // A fresh world for each row, so escorts or used-up groups from one row cannot affect the
    // next.
    campaignWorld w("VORNMission.state");
    addGroup(w.redBombers, {"RB", 1, {130000, 100000, 0}, r.bomberRadius});
    addColumn(w.blueVehiclects, "BV", {230000, 100000, 0}, {230000, 70000, 0});
    addGroup(w.redFighters, {"RF", 1, {100000, 100000, 0}, r.fighterRadius});

    generateMissions(w, player);

    // The bombers' own mission is interdiction in every row, so only the reach rules decide
    // whether an escort is added.
    EXPECT_EQ(w.redBombers.get(0)->briefingLines[0], "Mission: INTERDICTION");
    EXPECT_EQ(w.redBombers.get(0)->escorted, r.escorted) << r.bomberRadius << r.fighterRadius;
    EXPECT_EQ(w.redFighters.get(0)->briefingLines[0] == "Mission: ESCORT", r.escorted)
        << r.bomberRadius << r.fighterRadius;
  }
}

TEST_F(escort, jabosAreEscortedByTheGroupAfterTheOneThatSweepsTheirTarget) {
  struct row {
    bool red;
    std::string sentence;
  };
  const std::string home = gridText(100000, 100000);
  const std::string target = gridText(150000, 100000);
  // Red wording gives the altitude in feet, 1300 m times 3.2808 cut to 4265; blue wording prints
  // the same 1300 m in %f metres.
  const row rows[] = {
      {true, "\n\nTake off from the airfield at grid " + home +
                 ", proceed to the rendez- vous point at grid " + home +
                 " and escort the friendly bombers to their target at grid " + target +
                 ". Flight altitude: 4265 feet."},
      {false, "\n\nOur fighter bombers need escort to their target at grid " + target +
                  ". Take off from the airfield at grid " + home +
                  ", proceed to the rendez- vous point at grid " + home +
                  ", at the altitude of 1300.000000 meters. The fighter bombers wil be waiting "
                  "for You there."},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    // The jabos share the fighters' default base and strike a radar 50 km east of it.
    const groupShape jabos{"J", 1, {100000, 100000, 0}, 400000};
    if (r.red) {
      addGroup(w.redJabos, jabos);
      addObject(w.blueRadars, "Static1", "Radar_1", {150000, 100000, 0});
      // F1 comes first in the list and takes the sweep over the radar; F2, the player's group, is
      // left for the escort.
      addGroups(w.redFighters, {"F1", "F2"});
    } else {
      addGroup(w.blueJabos, jabos);
      addObject(w.redRadars, "Static1", "Radar_1", {150000, 100000, 0});
      addGroups(w.blueFighters, {"F1", "F2"});
    }
    player.squadron = "F2";
    player.flightNumber = 1;
    player.flightPosition = 1;

    generateMissions(w, player);

    const plane& sweep = r.red ? *w.redFighters.get(0) : *w.blueFighters.get(0);
    const plane& fighters = r.red ? *w.redFighters.get(1) : *w.blueFighters.get(1);
    const plane& escorted = r.red ? *w.redJabos.get(0) : *w.blueJabos.get(0);
    EXPECT_EQ(sweep.briefingLines[0], "Mission: FIGHTER SWEEP");
    EXPECT_EQ(fighters.briefingLines[0], "Mission: ESCORT");
    EXPECT_EQ(fighters.briefingLines[1], r.sentence);
    // The jabo escort has legs J 1 to J 4, all at 800 m after the 1000 m join, and none at 2500 m,
    // unlike the bomber escort.
    EXPECT_EQ(waypointLines(fighters),
              std::vector<std::string>({
                  "  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                  "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                  "  ESCORT 102000.000000 100000.000000 1000.000000 300.000000 J 1",
                  "  ESCORT 112000.000000 100000.000000 800.000000 400.000000 J 2",
                  "  ESCORT 150000.000000 100000.000000 800.000000 400.000000 J 3",
                  "  ESCORT 112000.000000 100000.000000 800.000000 400.000000 J 4",
                  "  LANDING 100000.000000 100000.000000 0.000000 300.000000",
              }));
    // Index 4 holds the player's take-off instruction, which points at the rendez-vous.
    EXPECT_EQ(fighters.briefingLines[4],
              "After You' ve taken off, proceed to the rendez- vous point.");
    EXPECT_TRUE(escorted.escorted);
    EXPECT_EQ(escorted.briefingLines[3], waitForEscort);
  }
}

TEST_F(escort, onlyAServedGroupIsEscortedAndOnlyOnce) {
  struct row {
    const char* label;
    bool targetExists;
    bool bombersAvailable;
    std::vector<std::string> fighterTitles;
  };
  // A bomber group with a target is escorted by F1 while F2 sweeps. Without a target, or with the
  // bombers' only plane unavailable, both fighter groups get free flight.
  const row rows[] = {
      {"served", true, true, {"Mission: ESCORT", "Mission: FIGHTER SWEEP"}},
      {"free flight", false, true, {"Mission: FREE FLIGHT", "Mission: FREE FLIGHT"}},
      {"no mission", true, false, {"Mission: FREE FLIGHT", "Mission: FREE FLIGHT"}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redBombers, {"RB", 1, {100000, 100000, 0}, 400000});
    // Set before generation; with false, the fighters find nothing to escort or sweep.
    w.redBombers.get(0)->available = r.bombersAvailable;
    if (r.targetExists) addColumn(w.blueShips, "BS", {150000, 100000, 0}, {150000, 70000, 0});
    addGroups(w.redFighters, {"F1", "F2"});

    generateMissions(w, player);

    for (int g : {0, 1}) {
      EXPECT_EQ(w.redFighters.get(g)->briefingLines[0], r.fighterTitles[g]) << r.label << g;
    }
    // escorted must be set exactly when the first fighter group flies the escort.
    EXPECT_EQ(w.redBombers.get(0)->escorted, r.fighterTitles[0] == "Mission: ESCORT") << r.label;
  }
}

TEST_F(escort, aPlanIsFollowedOnlyWhenItsAttackStandsAtWaypointSixToEighteen) {
  struct row {
    int attack;  // the index of the attack waypoint, -1 for none
    const char* title;
  };
  const row rows[] = {
      {6, "Mission: ESCORT"},        {18, "Mission: ESCORT"},      {19, "Mission: FIGHTER SWEEP"},
      {5, "Mission: FIGHTER SWEEP"}, {-1, "Mission: FREE FLIGHT"},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    // The bombers are marked unavailable and given a hand-written plan: each waypoint from 1
    // onward is 2 km further east, at 1000 m and 300 km/h, with GATTACK_POINT only at the row's
    // index.
    addGroup(w.redBombers, {"B", 1, {100000, 100000, 0}, 400000});
    plane& bombers = *w.redBombers.get(0);
    bombers.available = false;
    // Waypoint 0 stays the TAKEOFF from addGroup, and every later slot up to the capacity is
    // filled.
    for (int k = 1; k < plane::waypointCapacity; ++k) {
      bombers.waypoints[k] = position(100000 + 2000 * k, 100000, 1000);
      bombers.waypointKinds[k] = k == r.attack ? "GATTACK_POINT" : "NORMFLY";
      bombers.speeds[k] = 300;
    }
    addGroup(w.redFighters, {"F", 1, {100000, 100000, 0}, 400000});

    generateMissions(w, player);

    const plane& fighters = *w.redFighters.get(0);
    EXPECT_EQ(fighters.briefingLines[0], r.title) << r.attack;
    // Worked for attack 6: the fighters land at index 6. Index 5 is ESCORT aimed at "B 4", at x
    // 114000 (the bombers' waypoint 7) and at 1500 m, 500 m above the bombers' 1000 m.
    if (std::string(r.title) == "Mission: ESCORT") {
      EXPECT_EQ(fighters.lastWaypoint(), r.attack) << r.attack;
      EXPECT_EQ(fighters.waypointKinds[r.attack], "LANDING") << r.attack;
      const int last = r.attack - 1;
      EXPECT_EQ(fighters.waypointKinds[last], "ESCORT") << r.attack;
      EXPECT_EQ(fighters.waypointTargets[last], "B " + std::to_string(last - 1)) << r.attack;
      EXPECT_EQ(fighters.waypoints[last].x, bombers.waypoints[r.attack + 1].x) << r.attack;
      EXPECT_EQ(fighters.waypoints[last].z, 1500) << r.attack;
    } else {
      EXPECT_FALSE(bombers.escorted) << r.attack;
    }
    // With no attack point, the fighters keep only their take-off waypoint.
    if (r.attack < 0) {
      EXPECT_EQ(fighters.lastWaypoint(), 0);
    }
  }
}
