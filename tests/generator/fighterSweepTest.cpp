/*
 * Checks the fighter sweep that generateMissions gives a fighter group when its side's bombers or
 * jabos attack a target in the fighters' reach but cannot be escorted. Each test predicts the
 * jittered sweep altitude with nextJitter before generating, because generation draws from the
 * same seeded counter. The tests then compare briefing sentences and the waypoint plan: take-off,
 * a climbing triangle, the target point, a hunting square around it at the sweep altitude, return
 * and landing. Bomber targets give 7000 to 8999 m and jabo targets 2000 to 3999 m, and the wording
 * and units differ by side.
 */
#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

// Fighters based at (100000, 100000); the own bombers and jabos at (100000,
// 200000), too far for an escort, attack at (150000, 100000).
class fighterSweep : public generatorWorld {
 protected:
  static constexpr double targetX = 150000;
  static constexpr double targetY = 100000;
  // Shared by the tests: one plane at (100000, 200000), 100 km from the fighters' base, with a 400
  // km radius.
  static const groupShape attackers;

  // A column for bombers to attack, or a radar for jabos to strike, of the
  // side opposite the fighters.
  static void addTargetFor(campaignWorld& w, bool red, bool jabos) {
    if (jabos) {
      addObject(red ? w.blueRadars : w.redRadars, "Static1", "Radar_1", {targetX, targetY, 0});
    } else {
      addColumn(red ? w.blueVehiclects : w.redVehiclects, "V", {targetX, targetY, 0},
                {targetX, 70000, 0});
    }
  }

  playerRecord player;
};

const generatorWorld::groupShape fighterSweep::attackers{"A", 1, {100000, 200000, 0}, 400000};

const std::string climbTo = "After You' ve taken off climb to ";

}  // namespace

TEST_F(fighterSweep, redFightersSweepTheirBombersTargetAtAJitteredAltitude) {
  addGroup(world.redBombers, attackers);
  addTargetFor(world, true, false);
  addGroup(world.redFighters, {"RF"});
  player.squadron = "RF";
  player.flightNumber = 1;
  player.flightPosition = 1;
  // Must be taken before generateMissions, which advances the jitter counter that this prediction
  // reads.
  const double sweep = nextJitter(8000, 1000);

  generateMissions(world, player);

  const plane& first = *world.redFighters.get(0);
  EXPECT_EQ(first.briefingLines[0], "Mission: FIGHTER SWEEP");
  EXPECT_EQ(first.briefingLines[1], "\n\nTake off from the airfield at grid " +
                                        gridText(100000, 100000) + ", fly to grid " +
                                        gridText(targetX, targetY) +
                                        ", and engage enemy planes You may encounter.");
  const std::string a = " " + formatDouble(sweep) + " 350.000000";
  // The hunting square is centred on the target with a half side of 7291.667 m. That makes 58333 m
  // around, ten minutes at 350 km/h, starting and ending at the middle of the east side.
  const std::string east = "  HUNTING 157291.666667 100000.000000" + a;
  // Waypoints 1 to 4 are a triangle closed on the point 2 km east of base. Its height is 1443.376
  // m and its perimeter 5000 m, one minute at 300 km/h.
  EXPECT_EQ(waypointLines(first), std::vector<std::string>({
                                      "  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                      "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                                      "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                      "  NORMFLY 150000.000000 100000.000000" + a,
                                      east,
                                      "  HUNTING 157291.666667 107291.666667" + a,
                                      "  HUNTING 142708.333333 107291.666667" + a,
                                      "  HUNTING 142708.333333 92708.333333" + a,
                                      "  HUNTING 157291.666667 92708.333333" + a,
                                      east,
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 350.000000",
                                      "  LANDING 100000.000000 100000.000000 300.000000 300.000000",
                                  }));
  // nextJitter gives 7000 + r % 2000 here, so 7000 to 8999 for a non-negative draw.
  EXPECT_GE(sweep, 7000);
  EXPECT_LE(sweep, 8999);
  EXPECT_EQ(first.briefingLines[4],
            climbTo + formatInt(static_cast<int>(sweep * 3.2808)) + " feet.");
  EXPECT_FALSE(first.available);
  // Bombers 100 km from the fighters' base get no escort, so their wait line at index 3 stays
  // empty.
  EXPECT_FALSE(world.redBombers.get(0)->escorted);
  EXPECT_EQ(world.redBombers.get(0)->briefingLines[3], noString);
}

TEST_F(fighterSweep, eachSweepHasItsSentenceAltitudeRangeAndTakeOffLine) {
  const std::string home = gridText(100000, 100000);
  const std::string target = gridText(targetX, targetY);
  struct row {
    bool red;
    bool jabos;
    std::string sentence;
    double low, high;
  };
  const row rows[] = {
      {true, false,
       "\n\nTake off from the airfield at grid " + home + ", fly to grid " + target +
           ", and engage enemy planes You may encounter.",
       7000, 8999},
      {false, false,
       "\n\nTake off from the airfield at grid " + home + ", proceed to grid " + target +
           ", patrol there and shoot down any enemy planes You detect.",
       7000, 8999},
      {true, true,
       "\n\nProceed to grid " + target +
           " and engage enemy planes You may encounter there. You will be taking off from the "
           "airfield at grid " +
           home + ".",
       2000, 3999},
      {false, true,
       "\n\nTake off from the airbase at grid " + home + ", proceed to grid " + target +
           ", patrol there and engage and destroy enemy aircraft You may encounter there.",
       2000, 3999},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    if (r.jabos) {
      addGroup(r.red ? w.redJabos : w.blueJabos, attackers);
    } else {
      addGroup(r.red ? w.redBombers : w.blueBombers, attackers);
    }
    addTargetFor(w, r.red, r.jabos);
    addGroup(r.red ? w.redFighters : w.blueFighters, {"F", 2});
    player.squadron = "F";
    player.flightNumber = 1;
    player.flightPosition = 1;
    // Jabo targets jitter around 3000 m and bomber targets around 8000 m, both with a 1000 m
    // spread.
    const double sweep = nextJitter(r.jabos ? 3000 : 8000, 1000);

    generateMissions(w, player);

    const plane& first = r.red ? *w.redFighters.get(0) : *w.blueFighters.get(0);
    EXPECT_EQ(first.briefingLines[0], "Mission: FIGHTER SWEEP") << r.red << r.jabos;
    EXPECT_EQ(first.briefingLines[1], r.sentence) << r.red << r.jabos;
    // Index 5 is the target point and 6 to 11 are the hunting square's six points, all at the
    // sweep altitude; 12 returns at 500 m and 13 lands at 300 m.
    for (int k = 5; k <= 11; ++k) EXPECT_EQ(first.waypoints[k].z, sweep) << r.red << r.jabos << k;
    EXPECT_EQ(first.waypoints[12].z, 500);
    EXPECT_EQ(first.waypoints[13].z, 300);
    EXPECT_GE(sweep, r.low);
    EXPECT_LE(sweep, r.high);
    const std::string rest = ". Make sure the rest of the formation can keep up with You.";
    // Blue prints the altitude in %f metres; red uses feet instead, and red jabo sweeps also have
    // a different opening.
    std::string takeOff =
        "After You' ve taken off and formed up, climb to " + formatDouble(sweep) + " meters" + rest;
    if (r.red) {
      const std::string feet = formatInt(static_cast<int>(sweep * 3.2808)) + " feet";
      takeOff = r.jabos ? "After You' ve taken off and formed up, proceed to the altitude of " +
                              feet + rest
                        : "After You' ve taken off and formed up, climb to " + feet + rest;
    }
    EXPECT_EQ(first.briefingLines[4], takeOff) << r.red << r.jabos;
  }
}

TEST_F(fighterSweep, severalGroupsMaySweepOneTargetEachAtItsOwnAltitude) {
  // The bombers' other planes are still available: the second fighter group
  // finds nothing in the rest of the step and sweeps the same point a cycle later.
  addGroup(world.redBombers, {"A", 4, {100000, 200000, 0}, 400000});
  addTargetFor(world, true, false);
  addGroups(world.redFighters, {"F1", "F2"});
  const double first = nextJitter(8000, 1000);
  // The second group draws the jitter value one call later, so it sweeps at its own altitude.
  const double second = nextJitter(8000, 1000, 1);

  generateMissions(world, player);

  const double altitudes[] = {first, second};
  for (int g : {0, 1}) {
    const plane& fighters = *world.redFighters.get(g);
    EXPECT_EQ(fighters.briefingLines[0], "Mission: FIGHTER SWEEP") << g;
    EXPECT_EQ(fighters.groupOrdinal, 2 + g) << g;
    // Both groups' sweep point is the same target.
    EXPECT_EQ(fighters.waypoints[5].x, targetX) << g;
    EXPECT_EQ(fighters.waypoints[5].y, targetY) << g;
    EXPECT_EQ(fighters.waypoints[5].z, altitudes[g]) << g;
  }
}

TEST_F(fighterSweep, theTargetMustLieWithinReachOfTheFighters) {
  struct row {
    double targetX;
    const char* title;
  };
  // 0.9 of the fighters' radius is 180000 m.
  const row rows[] = {{280000, "Mission: FREE FLIGHT"}, {279999, "Mission: FIGHTER SWEEP"}};
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redBombers, {"A", 1, {r.targetX, 150000, 0}, 400000});
    addColumn(w.blueVehiclects, "V", {r.targetX, 100000, 0}, {r.targetX, 70000, 0});
    addGroup(w.redFighters, {"F"});

    generateMissions(w, player);

    // The bombers are 50 km from the target and attack it in both rows, so only the fighters'
    // reach differs.
    EXPECT_EQ(w.redBombers.get(0)->briefingLines[0], "Mission: INTERDICTION");
    EXPECT_EQ(w.redFighters.get(0)->briefingLines[0], r.title) << r.targetX;
  }
}
