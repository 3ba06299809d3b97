/*
 * Tests how generateMissions plans combat air patrols for fighter groups: which own object a group
 * patrols, at what height, and what its briefing says. Each test fills the fixture's world, or a
 * fresh campaignWorld per table row, with fighter groups and guarded objects that carry enemy
 * targeting counters. Some tests also add enemy bombers or jabos whose plans attack near those
 * objects. Each then runs generateMissions once and reads the planes' briefing lines and
 * waypoints. Waypoint 5 is the leg to the patrol point, and addGuarded spaces objects 10 km apart,
 * so its x shows which object was chosen. A group with nothing to patrol gets a free-flight title
 * instead of CAP, and covered flags show which objects a patrol has claimed.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"
#include "handMadePlans.h"

namespace {

class combatAirPatrol : public generatorWorld {
 protected:
  // An enemy bomber group whose plan attacks `where` at altitude z.
  template <typename planeKind, int step>
  static void attackOn(ptrList<planeKind, step>& enemy, const std::string& name,
                       const position& where, double z) {
    // The bomber group starts at (250000, 250000), away from every guarded object and fighter base
    // these tests use.
    addGroup(enemy, {name, 1, {250000, 250000, 0}});
    // The newest group sits at count() - 1. Its plan flies in from 10 km further along y at height
    // z and attacks `where` at z. For example, where = (130499, 100000) sits 499 m from an object
    // at (130000, 100000).
    giveAttackPlan(*enemy.get(enemy.count() - 1), {where.x, where.y + 10000, z},
                   {where.x, where.y, z});
  }

  // Tests that read the flight lines of the briefing set squadron, flight number and position
  // first; the other tests pass it as declared.
  playerRecord player;
};

// The kinds of own objects a patrol step flies over.
enum class guarded { airfield, radar, factory, port, artillery };

// Adds `counts.size()` own objects of the kind, 10 km apart along y = 100000
// from x = 130000, with those enemy counters.
void addGuarded(campaignWorld& w, bool red, guarded kind, const std::vector<int>& counts) {
  // Object i stands at x = 130000 + 10000·i. So counts {1, 2} give an object targeted once at x =
  // 130000 and one targeted twice at x = 140000, and tests recover the chosen object from a patrol
  // point's x the same way.
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const std::string n = std::to_string(i);
    const position where{130000.0 + 10000 * i, 100000, 0};
    const int t = counts[i];
    // Airfields, factories and ports are sites with a type word, while radars and artillery are
    // single objects; each gets t as its counter.
    switch (kind) {
      case guarded::airfield:
        generatorWorld::addSite(red ? w.redAirfields : w.blueAirfields, "airfield", "A" + n, where,
                                t);
        break;
      case guarded::radar:
        generatorWorld::addObject(red ? w.redRadars : w.blueRadars, "R" + n, "Radar_" + n, where,
                                  t);
        break;
      case guarded::factory:
        generatorWorld::addSite(red ? w.redFactories : w.blueFactories, "factory", "F" + n, where,
                                t);
        break;
      case guarded::port:
        generatorWorld::addSite(red ? w.redPorts : w.bluePorts, "port", "P" + n, where, t);
        break;
      case guarded::artillery:
        generatorWorld::addObject(red ? w.redArtillery : w.blueArtillery, "G" + n, "Artillery_" + n,
                                  where, t);
        break;
    }
  }
}

// The text matches the generator's output character for character, including the space after the
// apostrophe, because briefing lines are compared exactly.
const std::string leaderClimb = "After You' ve taken off climb to ";

}  // namespace

// One blue jabo group is the only attacker, so the red radar is its target and the single red
// fighter group must patrol there.
TEST_F(combatAirPatrol, aRadarAttackedByEnemyJabosIsPatrolledInASquareAboveTheirAttack) {
  addGroup(world.redFighters, {"RF"});
  addObject(world.redRadars, "Static5", "Radar_Rye_1", {150000, 120000, 0}, 0, "AP-13,_num_pad_9");
  addGroup(world.blueJabos, {"BJ", 1, {200000, 120000, 0}});
  player.squadron = "RF";
  player.flightNumber = 1;
  player.flightPosition = 1;

  generateMissions(world, player);

  // Waypoint 6 of the jabo plan is its ground attack on the radar. That attack raises the radar's
  // counter from 0 to 1, which is what the fighter step ranks on.
  ASSERT_EQ(world.blueJabos.get(0)->waypointKinds[6], "GATTACK_TARG");
  EXPECT_EQ(world.redRadars.get(0)->timesTargeted, 1);
  const plane& first = *world.redFighters.get(0);
  EXPECT_EQ(first.briefingLines[0], "Mission: CAP");
  // Objects given a grid text show it with underscores as spaces, while the base grid comes from
  // gridText of the fighter base at (100000, 100000).
  EXPECT_EQ(first.briefingLines[1], "\n\nTake off from the airfield at grid " +
                                        gridText(100000, 100000) +
                                        " and patrol grid AP-13, num pad 9. Expect enemy raids.");
  // Every leg from the patrol point to the end of the search shares height 800 and speed 350.
  const std::string a = " 800.000000 350.000000";
  // The hunting points lie 7291.666667 off the radar at (150000, 120000) in x and y. For example,
  // east is 150000 + 7291.666667 = 157291.666667 with y unchanged.
  const std::string east = "  HUNTING 157291.666667 120000.000000" + a;
  const std::string northEast = "  HUNTING 157291.666667 127291.666667" + a;
  const std::string northWest = "  HUNTING 142708.333333 127291.666667" + a;
  const std::string southWest = "  HUNTING 142708.333333 112708.333333" + a;
  const std::string southEast = "  HUNTING 157291.666667 112708.333333" + a;
  // Expected order: take-off, four legs around the base at 500 m, the leg to the radar (index 5),
  // eleven hunting points (indexes 6 to 16), the leg back to the base, and landing.
  EXPECT_EQ(waypointLines(first), std::vector<std::string>({
                                      "  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000",
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                      "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                                      "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                                      "  NORMFLY 150000.000000 120000.000000" + a,
                                      east,
                                      northEast,
                                      northWest,
                                      southWest,
                                      southEast,
                                      east,
                                      northEast,
                                      southWest,
                                      southEast,
                                      northWest,
                                      east,
                                      "  NORMFLY 102000.000000 100000.000000 500.000000 350.000000",
                                      "  LANDING 100000.000000 100000.000000 300.000000 300.000000",
                                  }));
  // The patrol marks the radar covered without adding to its counter, which stays at the jabo's 1.
  EXPECT_TRUE(world.redRadars.get(0)->covered);
  EXPECT_EQ(world.redRadars.get(0)->timesTargeted, 1);
  // The group counts as used once its CAP is planned.
  EXPECT_FALSE(first.available);
  // The leg to the patrol point names no target object.
  EXPECT_EQ(first.waypointTargets[5], noString);
  EXPECT_EQ(shownLines(first).size(), 10u);
  EXPECT_EQ(first.briefingLines[3],
            "\n\nYour plane will be a member of flight number 1, at position number 1.");
  // Red briefings give the climb height in whole feet, rounded down: 800 m is about 2624.7 ft and
  // is written as 2624.
  EXPECT_EQ(first.briefingLines[4], leaderClimb + "2624 feet.");
}

// Each side gets one object per patrol step, each targeted once. So the seven fighter groups of a
// side take the seven steps in turn, and each briefing shows that step's sentence.
TEST_F(combatAirPatrol, eachStepHasItsSentenceOnBothSides) {
  addGroups(world.redFighters, {"R1", "R2", "R3", "R4", "R5", "R6", "R7"});
  addGroups(world.blueFighters, {"B1", "B2", "B3", "B4", "B5", "B6", "B7"});
  for (bool red : {true, false}) {
    // Red objects lie along y = 100000 and blue ones along y = 120000; each kind has the same x on
    // both sides, 10 km apart from x = 130000.
    const double y = red ? 100000 : 120000;
    auto& w = world;
    addSite(red ? w.redAirfields : w.blueAirfields, "airfield", "A", {130000, y, 0}, 1,
            "AA-1,_num_pad_1");
    addObject(red ? w.redRadars : w.blueRadars, "R", "Radar_1", {140000, y, 0}, 1,
              "AB-2,_num_pad_2");
    addSite(red ? w.redFactories : w.blueFactories, "factory", "F", {150000, y, 0}, 1,
            "AC-3,_num_pad_3");
    // Columns run 30 km along y from x = 160000 and x = 170000. Their patrol grid is gridText of
    // the start point, which the tested waypoint shows is where the patrolled unit stands.
    addColumn(red ? w.redTanks : w.blueTanks, "T", {160000, y, 0}, {160000, y + 30000, 0}, 1, 1);
    addColumn(red ? w.redShips : w.blueShips, "S", {170000, y, 0}, {170000, y + 30000, 0}, 1, 1);
    addSite(red ? w.redPorts : w.bluePorts, "port", "P", {180000, y, 0}, 1, "AD-4,_num_pad_4");
    addObject(red ? w.redArtillery : w.blueArtillery, "G", "Artillery_1", {190000, y, 0}, 1,
              "AE-5,_num_pad_5");
  }
  const std::string H = gridText(100000, 100000);
  // The sentences keep their spelling and spacing, double spaces included, because they are
  // compared exactly with the generator's text.
  const std::string redSentences[] = {
      "\n\nTake off from the friendly airfield at grid " + H +
          ", proceed to grid AA-1, num pad 1 and patrol there. Shoot down enemy planes that stray "
          "into Your sector. Good luck!",
      "\n\nTake off from the airfield at grid " + H +
          " and patrol grid AB-2, num pad 2. Expect enemy raids.",
      "\n\nYou are to patrol the airspace at grid AC-3, num pad 3. You will be taking off from "
      "the airbase at grid " +
          H,
      "\n\nPatrol the airspace at grid " + gridText(160000, 100000) +
          ". You will be taking off from our airfield at grid " + H + ".",
      "\n\nThis time You will patril the airspace at grid " + gridText(170000, 100000) +
          ". You will take off from the airfield at grid " + H + ".",
      "\n\nThis time, You will patrol the airspace at grid AD-4, num pad 4. You will be taking "
      "off from the airfield at grid " +
          H + ".",
      "\n\nTake off from our airfield at grid " + H +
          ", and patrol the airspace at grid AE-5, num pad 5."};
  const std::string blueSentences[] = {
      "\n\nFriendly airfield at grid  AA-1, num pad 1 is a likely target of enemy bombers. Take "
      "off from the airfield at grid " +
          H + ", fly to the patrol zone and shoot down ant enemy planes You may encounter.",
      "\n\nYou will take off from our airfield at grid  " + H +
          ", and patrol the area at grid AB-2, num pad 2. Our radar which is in the area could be "
          "the target of an enemy attack.",
      "\n\nTake off from the airfield at grid " + H +
          ", fly to grid AC-3, num pad 3, patrol there and shoot down enemy planes You may detect "
          "in the patrol zone.",
      "\n\nOur armor is likely to be targeted by enemy air power. Take off from the airfield at " +
          H + ", fly to grid " + gridText(160000, 120000) +
          ", and patrol there. Attack and destroy any enemy planes You detect.",
      "\n\nTake off from our airfield at grid " + H + ", fly to the patrol zone at grid " +
          gridText(170000, 120000) + ", patrol there and shoot down enemy planes that shwo up.",
      "\n\nTake off from the airfield at grid " + H +
          ", and proceed to grid AD-4, num pad 4. Patrol there and shoot down enemy aircraft that "
          "show up.",
      "\n\nInteligence reports suggest that our artillery may be targetted by enemy air power. "
      "Tako off from the airfield at grid " +
          H +
          ", proceed to grid AE-5, num pad 5, patrol there and engage and destroy enemy aircraft "
          "You encounter."};

  generateMissions(world, player);

  // Group g serves step g: airfield, radar, factory, tanks, ships, port, artillery. This is also
  // the x order of the objects, so waypoint 5 lands on x = 130000 + 10000·g on the side's own
  // line.
  for (int g = 0; g < 7; ++g) {
    for (const auto& [first, sentence, y] :
         {std::tuple<const plane*, std::string, double>{world.redFighters.get(g), redSentences[g],
                                                        100000},
          {world.blueFighters.get(g), blueSentences[g], 120000}}) {
      EXPECT_EQ(first->briefingLines[0], "Mission: CAP") << first->groupName;
      EXPECT_EQ(first->briefingLines[1], sentence) << first->groupName;
      EXPECT_EQ(first->waypoints[5].x, 130000 + 10000 * g) << first->groupName;
      EXPECT_EQ(first->waypoints[5].y, y) << first->groupName;
    }
  }
}

// On the red side the rows show 500 m added to the counting attack's height (3000 → 3500, 300 →
// 800, last of 2000, 4000, 1000 → 1500). A low ceiling caps the height at 90% of it (3200 → 2880,
// 3000 → 2700).
TEST_F(combatAirPatrol, thePatrolAltitudeFollowsTheEnemyAttacksNearThePoint) {
  struct row {
    const char* label;
    bool red;
    guarded kind;
    std::vector<double> bomberAttacks, jaboAttacks;  // altitudes of attacks within 499 m
    double ceiling;
    double altitude;
    std::string takeOff;
  };
  // Red rows expect the climb in feet and blue rows in metres with six decimals; the blue airfield
  // row expects a differently worded sentence.
  const row rows[] = {
      {"red radar", true, guarded::radar, {3000}, {}, 6000, 3500, leaderClimb + "11482 feet."},
      {"red radar, low ceiling",
       true,
       guarded::radar,
       {3000},
       {},
       3200,
       2880,
       leaderClimb + "9448 feet."},
      {"blue factory",
       false,
       guarded::factory,
       {3000},
       {},
       6000,
       3700,
       leaderClimb + "3700.000000 meters."},
      {"blue port",
       false,
       guarded::port,
       {3000},
       {},
       6000,
       3600,
       leaderClimb + "3600.000000 meters."},
      {"blue airfield",
       false,
       guarded::airfield,
       {3000},
       {},
       6000,
       3500,
       "After You' ve taken off proceed to the altitude of 3500 meters."},
      {"the last bomber decides",
       true,
       guarded::artillery,
       {2000, 4000, 1000},
       {},
       6000,
       1500,
       leaderClimb + "4921 feet."},
      {"jabos count only without bombers",
       true,
       guarded::port,
       {},
       {300},
       6000,
       800,
       leaderClimb + "2624 feet."},
      {"bombers before jabos",
       false,
       guarded::artillery,
       {2000},
       {300},
       6000,
       2500,
       leaderClimb + "2500.000000 meters."},
      // With no attack near, 3000 m above the ground, held below the ceiling.
      {"no attack near", true, guarded::factory, {}, {}, 6000, 3500, leaderClimb + "11482 feet."},
      {"no attack near, low ceiling",
       true,
       guarded::factory,
       {},
       {},
       3000,
       2700,
       leaderClimb + "8858 feet."},
      {"no attack near, blue",
       false,
       guarded::factory,
       {},
       {},
       6000,
       3700,
       leaderClimb + "3700.000000 meters."},
  };
  for (const row& r : rows) {
    // A fresh world per row keeps groups, objects and counters from carrying over between rows.
    campaignWorld w("VORNMission.state");
    // The group's last field is the row's ceiling, which caps the patrol height.
    addGroup(r.red ? w.redFighters : w.blueFighters,
             {"F", 1, {100000, 100000, 0}, 200000, r.ceiling});
    addGuarded(w, r.red, r.kind, {1});
    // This is where the single object from addGuarded stands, since index 0 lies at x = 130000, y
    // = 100000.
    const position target{130000, 100000, 0};
    // n runs through both loops, so every enemy group name is unique.
    int n = 0;
    // For {2000, 4000, 1000} the counting attacks are at 2000, 4000 and 1000, and the 500 m ones
    // at 2100, 4100 and 1100. The last counting attack, 1000, gives 1500.
    for (double z : r.bomberAttacks) {
      // One attack 499 m away, and one 500 m away that does not count.
      attackOn(r.red ? w.blueBombers : w.redBombers, "B" + std::to_string(n++),
               {target.x + 499, target.y}, z);
      attackOn(r.red ? w.blueBombers : w.redBombers, "B" + std::to_string(n++),
               {target.x, target.y - 500}, z + 100);
    }
    // Jabos attack the object's exact spot, yet the rows show their height only counts when no
    // bomber attack is near.
    for (double z : r.jaboAttacks) {
      attackOn(r.red ? w.blueJabos : w.redJabos, "J" + std::to_string(n++), target, z);
    }
    player.squadron = "F";
    player.flightNumber = 1;
    player.flightPosition = 1;

    generateMissions(w, player);

    const plane& first = r.red ? *w.redFighters.get(0) : *w.blueFighters.get(0);
    EXPECT_EQ(first.briefingLines[0], "Mission: CAP") << r.label;
    // Indexes 5 to 16 are the leg to the patrol point and the eleven hunting points, and all must
    // share the expected height.
    for (int k = 5; k <= 16; ++k) EXPECT_EQ(first.waypoints[k].z, r.altitude) << r.label << k;
    EXPECT_EQ(first.briefingLines[4], r.takeOff) << r.label;
  }
}

TEST_F(combatAirPatrol, withoutAnAttackNearAPatrolKeepsTheStepsLastAltitude) {
  // Radar 1 is the most targeted and patrolled first, above the enemy's attack;
  // radar 0, which nobody attacked from the air, is patrolled next at the same height.
  addGroups(world.redFighters, {"F1", "F2"});
  addGuarded(world, true, guarded::radar, {1, 2});
  // The bomber attacks radar 1's exact spot at 2000 m, so F1 patrols there at 2500. Radar 0 lies
  // 10 km away, far beyond the 499 m at which an attack still counts.
  attackOn(world.blueBombers, "B", {140000, 100000}, 2000);

  generateMissions(world, player);

  EXPECT_EQ(world.redFighters.get(0)->waypoints[5].x, 140000);
  EXPECT_EQ(world.redFighters.get(0)->waypoints[5].z, 2500);
  EXPECT_EQ(world.redFighters.get(1)->waypoints[5].x, 130000);
  EXPECT_EQ(world.redFighters.get(1)->waypoints[5].z, 2500);
}

// Each row uses only the red fighters F1 and F2 and one kind of guarded object, so the step for
// that kind decides both groups' patrols.
TEST_F(combatAirPatrol, eachStepRanksTheTargetedObjectsItsOwnWay) {
  struct row {
    const char* label;
    guarded kind;
    std::vector<int> counts;
    std::vector<int> patrolled;  // the object each fighter group patrols, -1 for none
    int coveredBefore = -1;      // an object covered before the fighters are served
  };
  // Traced outcomes: radars {2, 2} go to object 1, then 0; artillery {2, 3, 3} to 1, then 2; ports
  // {2, 2} to 0 twice; factories {1, 1} to 0 twice. Any factory with counter 0 leaves both groups
  // without a patrol, whether or not it is covered.
  const row rows[] = {
      {"radars: the later of the most targeted", guarded::radar, {2, 2}, {1, 0}},
      {"a covered untargeted radar does not stop the ranking",
       guarded::radar,
       {3, 0, 2},
       {0, 0},
       1},
      {"a covered untargeted factory blocks the step", guarded::factory, {2, 0, 1}, {-1, -1}, 1},
      {"ports: the earlier of the most targeted", guarded::port, {2, 2}, {0, 0}},
      {"artillery: the earlier of the most targeted", guarded::artillery, {2, 3, 3}, {1, 2}},
      {"factories: the earlier of the least targeted", guarded::factory, {1, 1}, {0, 0}},
      {"an untargeted factory blocks the step", guarded::factory, {2, 0, 1}, {-1, -1}},
      {"factories: the least targeted, then the seed", guarded::factory, {2, 3, 1}, {2, 0}},
      {"nothing targeted", guarded::port, {0, 0}, {-1, -1}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroups(w.redFighters, {"F1", "F2"});
    addGuarded(w, true, r.kind, r.counts);
    // Only radars and factories are covered in advance in these rows.
    if (r.coveredBefore >= 0) {
      if (r.kind == guarded::radar) w.redRadars.get(r.coveredBefore)->covered = true;
      if (r.kind == guarded::factory) w.redFactories.get(r.coveredBefore)->covered = true;
    }

    generateMissions(w, player);

    for (int g : {0, 1}) {
      const plane& first = *w.redFighters.get(g);
      // Without a qualifying object the group is briefed for free flight and has no patrol point
      // to check.
      if (r.patrolled[g] < 0) {
        EXPECT_EQ(first.briefingLines[0], "Mission: FREE FLIGHT") << r.label << g;
      } else {
        EXPECT_EQ(first.briefingLines[0], "Mission: CAP") << r.label << g;
        EXPECT_EQ(first.waypoints[5].x, 130000 + 10000 * r.patrolled[g]) << r.label << g;
      }
    }
  }
}

// Airfield A at x = 130000 carries countA and may start covered; B at x = 140000 carries countB.
TEST_F(combatAirPatrol, anAirfieldChosenThreeTimesStaysOpenToFurtherPatrols) {
  struct row {
    int countA;
    bool coveredA;
    int countB;
    std::vector<double> patrolledX;  // the patrol points of groups F1 and F2
    bool coveredAfter;
  };
  // A lies at x = 130000, B at x = 140000; attempt k starts its choice from airfield k.
  const row rows[] = {
      {3, false, 0, {130000, 130000}, false},
      {2, false, 0, {130000, 130000}, true},
      {2, true, 1, {130000, 140000}, true},
  };
  // With counter 3, both groups patrol A and A ends uncovered. With 2, both patrol A and A ends
  // covered. When A starts covered and B has 1, F1, whose choice starts from A, keeps A while F2
  // takes B.
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroups(w.redFighters, {"F1", "F2"});
    addGuarded(w, true, guarded::airfield, {r.countA, r.countB});
    // The flag is set before generation so the choice sees it.
    w.redAirfields.get(0)->covered = r.coveredA;

    generateMissions(w, player);

    for (int g : {0, 1}) {
      EXPECT_EQ(w.redFighters.get(g)->briefingLines[0], "Mission: CAP") << r.countA << g;
      EXPECT_EQ(w.redFighters.get(g)->waypoints[5].x, r.patrolledX[g]) << r.countA << g;
    }
    EXPECT_EQ(w.redAirfields.get(0)->covered, r.coveredAfter) << r.countA;
  }
}

// F1's choice starts from airfield 0 and F2's from airfield 1, the seed named in the table.
TEST_F(combatAirPatrol, anAirfieldPatrolTakesTheLastMostTargetedUnlessItsSeedWasChosenMoreOften) {
  struct row {
    const char* label;
    std::vector<int> counts;
    std::vector<bool> covered;
    std::vector<int> patrolled;  // the airfield F1 (seed 0) and F2 (seed 1) patrol
  };
  // In the second row, F1's seed 0 has 1, and airfield 1 is covered and skipped, leaving airfield
  // 2 with 2. F2's seed is airfield 1 itself, so its cover does not stop F2, and its 3 makes it
  // the most targeted.
  const row rows[] = {
      {"a seed chosen as often gives way to the later airfield", {2, 2, 0}, {}, {1, 0}},
      {"a covered airfield is passed over, unless it is the seed",
       {1, 3, 2},
       {false, true, false},
       {2, 1}},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroups(w.redFighters, {"F1", "F2"});
    addGuarded(w, true, guarded::airfield, r.counts);
    // Rows with an empty covered list leave every flag as addGuarded set it.
    for (std::size_t i = 0; i < r.covered.size(); ++i) {
      w.redAirfields.get(static_cast<int>(i))->covered = r.covered[i];
    }

    generateMissions(w, player);

    for (int g : {0, 1}) {
      EXPECT_EQ(w.redFighters.get(g)->briefingLines[0], "Mission: CAP") << r.label << g;
      EXPECT_EQ(w.redFighters.get(g)->waypoints[5].x, 130000 + 10000 * r.patrolled[g])
          << r.label << g;
    }
  }
}

// Unit 0 of the tank column is never targeted. Unit 1 is targeted once and, in one row, given a
// route start at x = 40000.
TEST_F(combatAirPatrol, aColumnIsPatrolledOverItsFirstTargetedUnitThatStandsSomewhere) {
  // The base lies near the map's corner, where a unit without a route would stand.
  struct row {
    bool secondHasRoute;
    const char* title;
  };
  const row rows[] = {{true, "Mission: CAP"}, {false, "Mission: FREE FLIGHT"}};
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(w.redFighters, {"F", 1, {5000, 5000, 0}});
    addColumn(w.redTanks, "T", {60000, 5000, 0}, {60000, 50000, 0}, 2);
    tank& second = *w.redTanks.get(1);
    second.timesTargeted = 1;
    // route[0] places the unit at x = 40000, which becomes the patrol point.
    if (r.secondHasRoute) second.route[0] = roadPoint(0, 0, 0, 0, 40000, 5000, 0);

    generateMissions(w, player);

    const plane& first = *w.redFighters.get(0);
    // Without a route the targeted unit has no usable place, so the column gives no patrol and the
    // group flies free.
    EXPECT_EQ(first.briefingLines[0], r.title) << r.secondHasRoute;
    EXPECT_EQ(second.covered, r.secondHasRoute);
    // The untargeted first unit is never chosen, so it is never covered.
    EXPECT_FALSE(w.redTanks.get(0)->covered);
    if (r.secondHasRoute) {
      EXPECT_EQ(first.waypoints[5].x, 40000);
    }
  }
}

// The fighter base is at (100000, 100000), so a port at x = 101999 lies 1999 m from it and one at
// 102000 lies 2000 m away. Only the blue side skips the nearer port.
TEST_F(combatAirPatrol, blueFightersNeverPatrolAPortNextToTheirBase) {
  struct row {
    bool red;
    double portX;
    const char* title;
  };
  const row rows[] = {
      {false, 101999, "Mission: FREE FLIGHT"},
      {false, 102000, "Mission: CAP"},
      {true, 101999, "Mission: CAP"},
  };
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroup(r.red ? w.redFighters : w.blueFighters, {"F"});
    addSite(r.red ? w.redPorts : w.bluePorts, "port", "P", {r.portX, 100000, 0}, 1);

    generateMissions(w, player);

    const plane& first = r.red ? *w.redFighters.get(0) : *w.blueFighters.get(0);
    EXPECT_EQ(first.briefingLines[0], r.title) << r.red << r.portX;
  }
}

// Both red radars start covered and targeted once. The blue bomber groups exist but are made
// unavailable.
TEST_F(combatAirPatrol, aSideWithOnlyFightersMayPatrolACoveredRadarAgain) {
  struct row {
    bool ownJabos;
    const char* title;
  };
  const row rows[] = {{false, "Mission: CAP"}, {true, "Mission: FREE FLIGHT"}};
  for (const row& r : rows) {
    campaignWorld w("VORNMission.state");
    addGroups(w.redFighters, {"F1", "F2", "F3", "F4", "F5"});
    addGroups(w.blueBombers, {"B1", "B2"});
    w.blueBombers.get(0)->available = false;
    w.blueBombers.get(1)->available = false;
    // A red jabo group means the side has more than fighters, and then the covered radars stay
    // closed and the groups fly free.
    if (r.ownJabos) addGroup(w.redJabos, {"J"});
    addGuarded(w, true, guarded::radar, {1, 1});
    w.redRadars.get(0)->covered = true;
    w.redRadars.get(1)->covered = true;

    generateMissions(w, player);

    for (int g : {0, 1}) {
      const plane& first = *w.redFighters.get(g);
      EXPECT_EQ(first.briefingLines[0], r.title) << r.ownJabos << g;
      if (!r.ownJabos) {
        // With only fighters, both checked groups return to radar 0 at x = 130000.
        EXPECT_EQ(first.waypoints[5].x, 130000) << g;
      }
    }
    // Radar 0 stays covered in both rows.
    EXPECT_TRUE(w.redRadars.get(0)->covered);
  }
}
