/*
 * Checks the fighter step that turns enemy raids into interception missions. Each test builds a
 * campaign world and gives a bomber or jabo group a fixed attack plan through raid or
 * giveAttackPlan. It then runs generateMissions and compares the first fighter plane's briefing
 * lines and waypoints, and the raid's escorted flag, with expected values. The fighters meet the
 * raid at its approach point, at the attack altitude plus 1000 m unless the ceiling holds it
 * lower. The fighter plan is the climb-out from planFromHome followed by the attack, return and
 * landing. Table-driven tests build a fresh campaignWorld per row, so flags and counters from one
 * row never reach the next.
 */
#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"
#include "handMadePlans.h"

namespace {

const char* const climbOut[] = {"  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                                "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                                "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000"};

// Builds a whole expected waypointLines result by putting the fixed climb-out first, so a test
// lists only the waypoints from 5 onwards.
std::vector<std::string> planFromHome(const std::vector<std::string>& rest) {
  std::vector<std::string> lines(std::begin(climbOut), std::end(climbOut));
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// Fighters based at (100000, 100000), 1000 m from their own airfield; enemy
// raids on that airfield attack 4000 m north of it.
class interception : public generatorWorld {
 protected:
  // The fighters' airfield lies 1000 m east of the default base, so a raid's attack point is
  // (101000, 104000).
  static constexpr double fieldX = 101000;
  static constexpr double fieldY = 100000;

  // Adds a group based at (250000, 100000) to the given bomber or jabo list and writes an attack
  // plan into the list's last entry: the approach at waypoint 5 and the attack at waypoint 6 at
  // attackZ. Returns that plane so a test can check its escorted flag after generation.
  template <typename planeKind, int step>
  static plane& raid(ptrList<planeKind, step>& list, const std::string& name, double attackZ,
                     const position& approach = {113000, 100000, 3000}) {
    addGroup(list, {name, 1, {250000, 100000, 0}});
    plane& first = *list.get(list.count() - 1);
    giveAttackPlan(first, approach, {fieldX, fieldY + 4000, attackZ});
    return first;
  }

  // Stays at its defaults unless a test names the player's squadron; table rows share this one
  // record across their fresh worlds.
  playerRecord player;
};

}  // namespace

TEST_F(interception, redFightersMeetABomberRaidOnTheirAirfield) {
  addGroup(world.redFighters, {"RF", 2});
  addSite(world.redAirfields, "airfield", "Airfield_Home", {fieldX, fieldY, 0}, 0);
  const plane& raider = raid(world.blueBombers, "BB1", 3000);
  player.squadron = "RF";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  const plane& first = *world.redFighters.get(0);
  EXPECT_EQ(first.briefingLines[0], "Mission: INTERCEPTION");
  EXPECT_EQ(first.briefingLines[1],
            "\n\nOur airfield at grid " + gridText(100000, 100000) +
                " will soon be overflown by an enemy bomber formation. Take off imediately and "
                "intercept the enemy bombers! Fly towards grid ");
  // 13123 feet is the 4000 m climb height; red briefings give it in feet.
  EXPECT_EQ(first.briefingLines[2],
            gridText(113000, 100000) + ". Climb to 13123 feet immediately after takeoff!");
  // After the climb-out comes AATTACK_BOMBERS at the raid's approach point (113000, 100000), at
  // 3000 + 1000 = 4000 m and speed 400, against BB1. A return over the climb-out's end and a
  // landing at home follow.
  EXPECT_EQ(waypointLines(first),
            planFromHome({"  AATTACK_BOMBERS 113000.000000 100000.000000 4000.000000 400.000000 "
                          "BB1 1",
                          "  NORMFLY 102000.000000 100000.000000 500.000000 350.000000",
                          "  LANDING 100000.000000 100000.000000 300.000000 300.000000"}));
  EXPECT_FALSE(first.available);
  // Meeting the raid marks it escorted, while the defended airfield's timesTargeted stays at 0.
  EXPECT_TRUE(raider.escorted);
  EXPECT_EQ(first.briefingLines[3], "\n\nHome base: NoString.");
  EXPECT_EQ(first.briefingLines[5], "After You' ve taken off, proceed to intercept imediately!");
  EXPECT_EQ(first.briefingLines[6], "\n\nPilot information:");
  EXPECT_EQ(world.redAirfields.get(0)->timesTargeted, 0);
}

// The climb height is the attack altitude of 3000 plus 1000 m while the ceiling allows it. With
// ceilings of 3500 and 3999 it drops to 90 percent of the ceiling, 3150 and 3599.1. Red briefings
// give feet, and blue ones whole metres, so 3599.1 reads as 3599.
TEST_F(interception, theClimbIsOneKilometreAboveTheAttackHeldBelowTheCeiling) {
  struct row {
    bool red;
    double ceiling;
    double altitude;
    std::string climb;  // briefing line 2 after the grid
  };
  const row rows[] = {
      {true, 6000, 4000, ". Climb to 13123 feet immediately after takeoff!"},
      {true, 3500, 3150, ". Climb to 10334 feet immediately after takeoff!"},
      {false, 6000, 4000, ". Immediately after take off, climb to the altitude of 4000 meters."},
      {false, 3999, 3599.1, ". Immediately after take off, climb to the altitude of 3599 meters."},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    groupShape fighters{"F", 1, {100000, 100000, 0}, 200000, r.ceiling};
    if (r.red) {
      addGroup(w.redFighters, fighters);
      addSite(w.redAirfields, "airfield", "Airfield_1", {fieldX, fieldY, 0});
      raid(w.blueBombers, "B", 3000);
    } else {
      addGroup(w.blueFighters, fighters);
      addSite(w.blueAirfields, "airfield", "Airfield_1", {fieldX, fieldY, 0});
      raid(w.redBombers, "B", 3000);
    }

    generateMissions(w, player);

    const plane& first = r.red ? *w.redFighters.get(0) : *w.blueFighters.get(0);
    EXPECT_EQ(first.briefingLines[2], gridText(113000, 100000) + r.climb) << r.ceiling;
    EXPECT_DOUBLE_EQ(first.waypoints[5].z, r.altitude) << r.ceiling;
    if (!r.red) {
      EXPECT_EQ(first.briefingLines[1], "\n\nEnemy bombers are aproaching our airfield at grid " +
                                            gridText(100000, 100000) +
                                            ". Take off imediately and fly towards grid ");
    }
  }
}

// Each row sits on exactly one limit. The base must be under 2000 m from the airfield, the attack
// point under 5000 m from it, and the approach under 60000 m from the attack; 1999, 4999 and 59999
// pass, while 2000, 5000 and 60000 each fail.
TEST_F(interception, onlyRaidsCloseToAnAirfieldNearTheBaseAreMet) {
  struct row {
    double baseFromField;
    double attackFromField;
    double approachFromAttack;
    bool met;
  };
  const row rows[] = {
      {1999, 4999, 59999, true},
      {2000, 4999, 59999, false},
      {1999, 5000, 59999, false},
      {1999, 4999, 60000, false},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    const position field{150000, 100000, 0};
    addGroup(w.redFighters, {"F", 1, {field.x - r.baseFromField, field.y, 0}});
    addSite(w.redAirfields, "airfield", "Airfield_1", field);
    addGroup(w.blueBombers, {"B", 1, {250000, 100000, 0}});
    const double attackY = field.y + r.attackFromField;
    // The approach lies due north of the attack point, so approachFromAttack is exactly their
    // distance.
    giveAttackPlan(*w.blueBombers.get(0), {field.x, attackY + r.approachFromAttack, 3000},
                   {field.x, attackY, 3000});

    generateMissions(w, player);

    const std::string title = w.redFighters.get(0)->briefingLines[0];
    // An unmet raid leaves the group to free flight and the bomber unescorted.
    EXPECT_EQ(title, r.met ? "Mission: INTERCEPTION" : "Mission: FREE FLIGHT") << r.baseFromField;
    EXPECT_EQ(w.blueBombers.get(0)->escorted, r.met) << r.baseFromField;
  }
}

// A bomber raid is taken ahead of a jabo raid, and jabo raids give AATTACK_FIGHTERS. With two
// bombers, the last raid supplies the point and the altitude 2500 + 1000 = 3500, while the rows
// expect only the first raid to be marked escorted.
TEST_F(interception, bombersComeBeforeJabosAndTheLastRaidSetsThePoint) {
  struct row {
    const char* label;
    std::vector<double> bomberAttacks, jaboAttacks;  // attack altitudes, one raid each
    const char* kind;
    const char* target;
    double altitude;
    std::vector<bool> bombersMarked, jabosMarked;
  };
  const row rows[] = {
      {"jabo only", {}, {300}, "AATTACK_FIGHTERS", "J0 1", 1300, {}, {true}},
      {"bomber and jabo", {3000}, {300}, "AATTACK_BOMBERS", "B0 1", 4000, {true}, {false}},
      {"two bombers", {2000, 2500}, {}, "AATTACK_BOMBERS", "B1 1", 3500, {true, false}, {}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redFighters, {"F"});
    addSite(w.redAirfields, "airfield", "Airfield_1", {fieldX, fieldY, 0});
    for (std::size_t i = 0; i < r.bomberAttacks.size(); ++i) {
      // The approach y is shifted 1000 m per raid so that waypoint 5's y shows which raid supplied
      // the point. The approach height of 0 shows that the climb height comes from the attack
      // altitude alone.
      raid(w.blueBombers, "B" + std::to_string(i), r.bomberAttacks[i],
           {113000, 100000.0 + 1000 * i, 0});
    }
    for (std::size_t i = 0; i < r.jaboAttacks.size(); ++i) {
      raid(w.blueJabos, "J" + std::to_string(i), r.jaboAttacks[i], {113000, 90000, 0});
    }

    generateMissions(w, player);

    const plane& first = *w.redFighters.get(0);
    EXPECT_EQ(first.waypointKinds[5], r.kind) << r.label;
    EXPECT_EQ(first.waypointTargets[5], r.target) << r.label;
    EXPECT_EQ(first.waypoints[5].z, r.altitude) << r.label;
    // This is the raid whose approach y waypoint 5 must share: the last bomber, or the jabo when
    // the target names one.
    const plane* decider = w.blueBombers.get(w.blueBombers.count() - 1);
    if (r.target[0] == 'J') decider = w.blueJabos.get(0);
    EXPECT_EQ(first.waypoints[5].y, decider->waypoints[5].y) << r.label;
    for (std::size_t i = 0; i < r.bombersMarked.size(); ++i) {
      EXPECT_EQ(w.blueBombers.get(static_cast<int>(i))->escorted, r.bombersMarked[i]) << r.label;
    }
    for (std::size_t i = 0; i < r.jabosMarked.size(); ++i) {
      EXPECT_EQ(w.blueJabos.get(static_cast<int>(i))->escorted, r.jabosMarked[i]) << r.label;
    }
  }
}

// Both groups share one base and take the same raid; the second airfield lies far from that base.
// The rows expect groupOrdinal 2 and 3.
TEST_F(interception, twoGroupsOfOneAirfieldBothMeetTheSameRaid) {
  addGroups(world.redFighters, {"F1", "F2"});
  addSite(world.redAirfields, "airfield", "Airfield_Home", {fieldX, fieldY, 0});
  addSite(world.redAirfields, "airfield", "Airfield_Far", {50000, 250000, 0});
  raid(world.blueBombers, "BB1", 3000);

  generateMissions(world, player);

  for (int g : {0, 1}) {
    const plane& first = *world.redFighters.get(g);
    EXPECT_EQ(first.briefingLines[0], "Mission: INTERCEPTION") << g;
    EXPECT_EQ(first.waypointTargets[5], "BB1 1") << g;
    EXPECT_EQ(first.groupOrdinal, 2 + g) << g;
  }
}

// Unavailable groups get no mission and no waypoint beyond 0, yet their search still marks the
// raid escorted.
TEST_F(interception, aGroupThatCannotTakeOffStillMarksTheRaidItFinds) {
  addGroups(world.redFighters, {"F1", "F2"});
  world.redFighters.get(0)->available = false;
  world.redFighters.get(1)->available = false;
  addSite(world.redAirfields, "airfield", "Airfield_Home", {fieldX, fieldY, 0});
  const plane& raider = raid(world.blueBombers, "BB1", 3000);

  generateMissions(world, player);

  EXPECT_TRUE(raider.escorted);
  for (int g : {0, 1}) {
    EXPECT_EQ(world.redFighters.get(g)->briefingLines[0], "Mission: NO MISSION AVAILABLE") << g;
    EXPECT_EQ(world.redFighters.get(g)->lastWaypoint(), 0) << g;
  }
}
