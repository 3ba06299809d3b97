/*
 * Drives generateMissions with bomber groups against fixed targets (radars, airfields, factories,
 * subcontractors, ports, artillery) and checks each group's first plane. A level plan draws its
 * attack altitude, which nextJitter predicts. A dive plan (the Ju-87 type on the blue side)
 * attacks at 4000 and names an object to dive on. For airfields, factories and subcontractors that
 * object is looked up in the facility and industry stores, which the strikeSentences fixture
 * writes. Further tests pin the briefing sentence for each side and target kind, the target choice
 * (least targeted, then last of equals for radars or nearest for airfields, within 0.9 of the
 * radius), the order of altitude draws, and approaches pulled onto a target that lies close.
 */
#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

namespace {

class bomberStrikes : public generatorWorld {
 protected:
  // The four climb-out points only; planFromHome puts the takeoff line in front of them.
  static constexpr const char* climbOut[] = {
      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
      "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
      "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000"};

  // rest[0] becomes waypoint 5.
  std::vector<std::string> planFromHome(const std::vector<std::string>& rest) {
    std::vector<std::string> lines = {"  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000"};
    lines.insert(lines.end(), std::begin(climbOut), std::end(climbOut));
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
  }

  // Radars 20 km apart along y = 100000, east of the base, in reach of a
  // group with the default radius.
  void addRadars(ptrList<radar, 3>& list, std::vector<int> counts) {
    // Each radar is named RadarN with type Radar_N, and counts[i] is its starting timesTargeted.
    // With three radars they stand at 130000, 150000 and 170000.
    for (std::size_t i = 0; i < counts.size(); ++i) {
      addObject(list, "Radar" + std::to_string(i), "Radar_" + std::to_string(i),
                {130000.0 + 20000.0 * i, 100000, 0}, counts[i]);
    }
  }

  playerRecord player;
};

}  // namespace

// The level plan: the approach and return points are at 112000, 10000 m past climb-out point 4
// toward the target, and the landing is at 300. The map grid is shown with its underscores as
// spaces.
TEST_F(bomberStrikes, redLevelStrikeOnARadarFiftyKilometresEast) {
  addGroup(world.redBombers, {"RB1", 2});
  addObject(world.blueRadars, "Static52", "Radar_Dover_1", {150000, 100000, 12}, 0,
            "AP-11,_num_pad_5");
  player.squadron = "RB1";
  player.flightNumber = 1;
  player.flightPosition = 1;
  // Computed before generation so that it equals the altitude the generation draws: 4200 ± 1200,
  // that is 3000 to 5399.
  const double attack = nextJitter(4200, 1200);

  generateMissions(world, player);

  const plane& first = *world.redBombers.get(0);
  EXPECT_EQ(first.groupOrdinal, 1);
  EXPECT_EQ(first.briefingLines[0], "Mission: STRIKE");
  EXPECT_EQ(first.briefingLines[1], "\n\nYou will be taking off from the airfield at grid " +
                                        gridText(100000, 100000) +
                                        ". The target for this mission is a radar, which is "
                                        "situated at grid AP-11, num pad 5, near Radar_Dover_1.");
  const std::string a = formatDouble(attack);
  EXPECT_EQ(waypointLines(first),
            planFromHome({"  NORMFLY 112000.000000 100000.000000 " + a + " 350.000000",
                          "  GATTACK_POINT 150000.000000 100000.000000 " + a + " 350.000000",
                          "  NORMFLY 112000.000000 100000.000000 " + a + " 350.000000",
                          "  LANDING 100000.000000 100000.000000 300.000000 300.000000"}));
  EXPECT_FALSE(first.available);
  EXPECT_EQ(world.blueRadars.get(0)->timesTargeted, 1);
  // The climb in feet is the drawn altitude times 3.2808, truncated to an int.
  EXPECT_EQ(first.briefingLines[5], "After You' ve taken off and formed up, climb to " +
                                        formatInt(static_cast<int>(attack * 3.2808)) +
                                        " feet. Make sure the rest of the formation can keep up "
                                        "with You.");
  EXPECT_GE(attack, 3000);
  EXPECT_LE(attack, 5399);
  // The group's second plane is left as the loader built it.
  EXPECT_EQ(world.redBombers.get(1)->groupOrdinal, 0);
  EXPECT_EQ(world.redBombers.get(1)->lastWaypoint(), 0);
}

namespace {

// One red target of each kind, 10 km apart, each the only one of its kind, and
// their sites in the stores that a dive strike looks its buildings up in.
class strikeSentences : public bomberStrikes {
 protected:
  // The airfield's first building is destroyed, so its dive targets Static71. The factory has no
  // destroyed flags, so its dive takes Static80. Only the subcontractor's last building stands,
  // giving Static93. The port is in neither store, so its dive keeps a plain attack point. The
  // radar and the artillery dives name their own objects.
  strikeSentences() {
    addObject(world.redRadars, "Static60", "Radar_Hawkinge_2", {130000, 100000, 0}, 0,
              "AN-11,_num_pad_4");
    addSite(world.redAirfields, "airfield", "Airfield_3", {140000, 100000, 0}, 0,
            "AO-11,_num_pad_1");
    addSite(world.redFactories, "factory", "Factory_1", {150000, 100000, 0}, 0, "AP-11,_num_pad_2");
    addSite(world.redSubcontractors, "subcontractor", "Subcontractor_2", {160000, 100000, 0}, 0,
            "AQ-11,_num_pad_3");
    addSite(world.redPorts, "port", "Port_4", {170000, 100000, 0}, 0, "AR-11,_num_pad_6");
    addObject(world.redArtillery, "Static61", "Artillery_Folkestone_1", {180000, 100000, 0}, 0,
              "ZZ-99,_num_pad_9");

    facilityStore facilities;
    airfield field;
    field.name = "Airfield_3";
    field.side = "red";
    field.buildingNames = {"Static70", "Static71", "Static72", "Static73"};
    field.buildingDestroyed = {true, false, false, false};
    facilities.airfields.addCopy(field);
    facilities.write();  // no port: its dive finds no building
    industryStore industry;
    factory works;
    works.name = "Factory_1";
    works.side = "red";
    works.buildingNames = {"Static80", "Static81", "Static82", "Static83"};
    industry.factories.addCopy(works);
    subcontractor shop;
    shop.name = "Subcontractor_2";
    shop.side = "red";
    shop.buildingNames = {"Static90", "Static91", "Static92", "Static93"};
    shop.buildingDestroyed = {true, true, true, false};
    industry.subcontractors.addCopy(shop);
    industry.write();
  }
};

}  // namespace

// The level groups B1 to B6 strike the six kinds in order, and the dive groups D1 to D6 repeat the
// order, so group i and group i+6 share a target. D6's type only contains the dive bomber's name
// among other text, yet it still flies the dive plan with its own sentence.
TEST_F(strikeSentences, eachStrikeStepHasItsLevelAndDiveSentenceAndTheDiveItsObject) {
  const std::string home = gridText(100000, 100000);
  struct row {
    const char* group;
    const char* type;
    std::string sentence;
    std::string attack;  // the dive's whole attack line, the level attack's start
  };
  const std::string atSite = " 100000.000000 4000.000000 350.000000";
  const row rows[] = {
      {"B1", "Aircraft.He-111",
       "\n\nYou will be taking off from our airfield at grid " + home +
           ". The target for today is a radar, situated near Radar_Hawkinge_2 at grid AN-11, num "
           "pad 4.",
       "GATTACK_POINT 130000.000000"},
      {"B2", "Aircraft.He-111",
       "\n\nYou are to take off from our base at grid " + home +
           ". Your target for this mission is Airfield_3, situated at grid AO-11, num pad 1. We "
           "have to take this airfield out!",
       "GATTACK_POINT 140000.000000"},
      {"B3", "Aircraft.He-111",
       "\n\nTake off from the airfield at grid " + home +
           ". Today, You will be bombing the Factory_1 factory, at grid AP-11, num pad 2.",
       "GATTACK_POINT 150000.000000"},
      {"B4", "Aircraft.He-111",
       "\n\nTake of from our airfield at grid " + home +
           ". Today, You will be bombing the Subcontractor_2 subcontractor, at grid AQ-11, num pad "
           "3.",
       "GATTACK_POINT 160000.000000"},
      {"B5", "Aircraft.He-111",
       "\n\nYou will take off from our airfield at grid " + home +
           " and attack the Port_4 port, at grid AR-11, num pad 6.",
       "GATTACK_POINT 170000.000000"},
      {"B6", "Aircraft.He-111",
       "\n\nYou will take off from the airfield at grid: " + home +
           " and attack artillery, near Artillery Folkestone 1, at grid ZZ-99, num pad 9",
       "GATTACK_POINT 180000.000000"},
      {"D1", "Aircraft.Ju-87B-2",
       "\n\nYou will be taking off from our base at grid " + home +
           ". The target for today is a radar, situated near Radar_Hawkinge_2 at grid AN-11, num "
           "pad 4.",
       "GATTACK_TARG 130000.000000" + atSite +
           " Static60 0 /GAttackType DIVE /GAttackPasses ALL_OUT"},
      {"D2", "Aircraft.Ju-87B-2",
       "\n\nYou are to take off from our base at grid " + home +
           ". Your target for this mission is Airfield_3, situated at grid AO-11, num pad 1. We "
           "have to take this airfield out!",
       "GATTACK_TARG 140000.000000" + atSite +
           " Static71 0 /GAttackType DIVE /GAttackPasses ALL_OUT"},
      {"D3", "Aircraft.Ju-87B-2",
       "\n\nTake off from our base at grid " + home +
           ". Today, You will be bombing the Factory_1 factory, at grid AP-11, num pad 2.",
       "GATTACK_TARG 150000.000000" + atSite +
           " Static80 0 /GAttackType DIVE /GAttackPasses ALL_OUT"},
      {"D4", "Aircraft.Ju-87B-2",
       "\n\nTake off from the airfield at grid " + home +
           ". Today, You will be bombing the Subcontractor_2 subcontractor, at grid AQ-11, num pad "
           "3.",
       "GATTACK_TARG 160000.000000" + atSite +
           " Static93 0 /GAttackType DIVE /GAttackPasses ALL_OUT"},
      {"D5", "Aircraft.Ju-87B-2",
       "\n\nYou will take off from our airfield at grid " + home +
           " and attack the Port_4 port, at grid AR-11, num pad 6.",
       "GATTACK_POINT 170000.000000" + atSite},
      {"D6", "X Ju-87 X",
       "\n\nHome base is at grid " + home +
           ". Your task is to attack enemy artillery. You will find Your target near Artillery "
           "Folkestone 1, at grid " +
           gridText(180000, 100000) + ".",
       "GATTACK_TARG 180000.000000" + atSite +
           " Static61 0 /GAttackType DIVE /GAttackPasses ALL_OUT"},
  };
  for (const row& r : rows)
    addGroup(world.blueBombers, {r.group, 1, {100000, 100000, 0}, 200000, 6000, r.type});

  generateMissions(world, player);

  for (int i = 0; i < 12; ++i) {
    const plane& first = *world.blueBombers.get(i);
    const row& r = rows[i];
    EXPECT_EQ(first.groupOrdinal, i + 1) << r.group;
    EXPECT_EQ(first.briefingLines[0], "Mission: STRIKE") << r.group;
    EXPECT_EQ(first.briefingLines[1], r.sentence) << r.group;
    const auto lines = waypointLines(first);
    const bool dive = r.group[0] == 'D';
    // A dive plan has one more line than a level plan (its second approach point), so its attack
    // is at index 7 rather than 6.
    ASSERT_EQ(lines.size(), dive ? 10u : 9u) << r.group;
    const std::string& attack = lines[dive ? 7 : 6];
    if (dive) {
      EXPECT_EQ(attack, "  " + r.attack) << r.group;
    } else {
      // Only the kind and x are compared for level attacks, because their altitude is drawn.
      EXPECT_EQ(attack.substr(2, r.attack.size()), r.attack) << r.group;
    }
  }
  // Every target was struck once by a level and once by a dive group.
  EXPECT_EQ(world.redRadars.get(0)->timesTargeted, 2);
  EXPECT_EQ(world.redPorts.get(0)->timesTargeted, 2);
}

// Red strikes use different sentences from blue ones. R6 has the dive bomber's type but flies the
// level plan: the attack is at waypoint 6 and the plan ends at waypoint 8.
TEST_F(bomberStrikes, eachRedStrikeStepHasItsSentence) {
  addObject(world.blueRadars, "Static60", "Radar_Calais_2", {130000, 100000, 0}, 0,
            "AN-11,_num_pad_4");
  addSite(world.blueAirfields, "airfield", "Airfield_3", {140000, 100000, 0}, 0,
          "AO-11,_num_pad_1");
  addSite(world.blueFactories, "factory", "Factory_1", {150000, 100000, 0}, 0, "AP-11,_num_pad_2");
  addSite(world.blueSubcontractors, "subcontractor", "Subcontractor_2", {160000, 100000, 0}, 0,
          "AQ-11,_num_pad_3");
  addSite(world.bluePorts, "port", "Port_4", {170000, 100000, 0}, 0, "AR-11,_num_pad_6");
  addObject(world.blueArtillery, "Static61", "Artillery_Wissant_1", {180000, 100000, 0}, 0,
            "ZZ-99,_num_pad_9");
  // A red group of the dive bomber's type still flies the level plan.
  addGroups(world.redBombers, {"R1", "R2", "R3", "R4", "R5"});
  addGroup(world.redBombers, {"R6", 1, {100000, 100000, 0}, 200000, 6000, "Aircraft.Ju-87B-2"});
  const std::string home = gridText(100000, 100000);
  const std::string sentences[] = {
      "\n\nYou will be taking off from the airfield at grid " + home +
          ". The target for this mission is a radar, which is situated at grid AN-11, num pad 4, "
          "near Radar_Calais_2.",
      "\n\nYou will be taking off from the airfield at grid " + home +
          ". You are to deliver a package to an enemy airfield, Airfield_3, situated at grid "
          "AO-11, num pad 1.",
      "\n\nYou will be taking off from the airfield at grid " + home +
          ". This time, You will blow up the Factory_1 factory, at grid AP-11, num pad 2.",
      "\n\nYou will be taking off from the airfield at grid " + home +
          ". The Subcontractor_2 workshop is producing material for the enemy. Your mission is to "
          "put an end to such activities.You will find the target at grid AQ-11, num pad 3.",
      "\n\nYou will be taking off from the airfield at grid " + home +
          ". The target for this mission is a port at Port_4, which is situated at grid AR-11, num "
          "pad 6.",
      "\n\nYou will be taking off from the frienfly airfield at grid " + home +
          ". This time, You are to smash enemy artillery, situated at grid ZZ-99, num pad 9, near "
          "Artillery_Wissant_1.",
  };

  generateMissions(world, player);

  for (int i = 0; i < 6; ++i) {
    const plane& first = *world.redBombers.get(i);
    EXPECT_EQ(first.briefingLines[1], sentences[i]) << first.groupName;
    EXPECT_EQ(first.waypointKinds[6], "GATTACK_POINT") << first.groupName;
    EXPECT_EQ(first.lastWaypoint(), 8) << first.groupName;
  }
}

namespace {

// counts are the targets' starting timesTargeted, places their positions, groups the number of red
// groups added.
struct choiceRow {
  std::vector<int> counts;
  std::vector<position> places;
  int groups;
  std::vector<int> struck;  // per group, the index of the target struck; -1 for none
};

// Which target each group's attack waypoint lies on, after a generation with
// red groups at (100000, 100000) whose reach is 180000 m.
template <typename addTargets>
void expectStruck(const choiceRow& row, addTargets add) {
  // A fresh world for each row. Groups are named G0, G1 and so on with the default shape. A group
  // counts as striking target t only when its waypoint 6 is a GATTACK_POINT on t's x and y, so
  // free flight gives -1.
  campaignWorld world("VORNMission.state");
  add(world, row);
  for (int g = 0; g < row.groups; ++g) {
    generatorWorld::groupShape shape;
    shape.name = "G" + std::to_string(g);
    generatorWorld::addGroup(world.redBombers, shape);
  }
  generateMissions(world, playerRecord());
  for (int g = 0; g < row.groups; ++g) {
    const plane& first = *world.redBombers.get(g);
    int struck = -1;
    for (std::size_t t = 0; t < row.places.size(); ++t) {
      if (first.waypointKinds[6] == "GATTACK_POINT" && first.waypoints[6].x == row.places[t].x &&
          first.waypoints[6].y == row.places[t].y) {
        struck = static_cast<int>(t);
      }
    }
    EXPECT_EQ(struck, row.struck[g]) << "group " << g << " of row with " << row.places.size()
                                     << " targets, first at x " << row.places[0].x;
  }
}

}  // namespace

TEST_F(bomberStrikes, theLeastTargetedRadarWithinReachIsStruckTheLastOfEquals) {
  // Row 1: indices 1 and 2 tie at zero and the first group takes 2, the last; index 1 is then the
  // only zero left. Row 2 walks back 2, 1, 0 as each pick raises a count. In row 3, 290000 lies
  // 190000 m away, beyond the 180000 m reach.
  const choiceRow rows[] = {
      {{2, 0, 0}, {{130000, 100000}, {150000, 100000}, {170000, 100000}}, 2, {2, 1}},
      {{0, 0, 0}, {{130000, 100000}, {150000, 100000}, {170000, 100000}}, 3, {2, 1, 0}},
      // Element 0 stays chosen though out of reach: nobody is struck.
      {{0, 1, 1}, {{290000, 100000}, {150000, 100000}, {170000, 100000}}, 1, {-1}},
      {{0}, {{280000, 100000}}, 1, {-1}},  // exactly 0.9 of the radius away
      {{0}, {{279999, 100000}}, 1, {0}},
  };
  for (const choiceRow& row : rows) {
    expectStruck(row, [](campaignWorld& w, const choiceRow& r) {
      for (std::size_t i = 0; i < r.places.size(); ++i) {
        addObject(w.blueRadars, "R" + std::to_string(i), "Radar", r.places[i], r.counts[i]);
      }
    });
  }
}

TEST_F(bomberStrikes, theNearestOfTheLeastTargetedAirfieldsIsStruck) {
  // Row 1: of the two airfields at zero, the one at 140000 (40 km) beats the one at 160000 (60
  // km). In row 2 both are 50 km away and the first is kept, unlike the last of equals among
  // radars.
  const choiceRow rows[] = {
      {{1, 0, 0}, {{130000, 100000}, {160000, 100000}, {140000, 100000}}, 1, {2}},
      {{0, 0}, {{150000, 100000}, {100000, 150000}}, 1, {0}},   // equal distances
      {{0, 0}, {{290000, 100000}, {150000, 100000}}, 1, {1}},   // the one out of reach is farther
      {{0, 1}, {{290000, 100000}, {150000, 100000}}, 1, {-1}},  // element 0 sets the lowest count
  };
  for (const choiceRow& row : rows) {
    expectStruck(row, [](campaignWorld& w, const choiceRow& r) {
      for (std::size_t i = 0; i < r.places.size(); ++i) {
        addSite(w.blueAirfields, "airfield", "Airfield_" + std::to_string(i), r.places[i],
                r.counts[i]);
      }
    });
  }
}

// The three radars all start at zero. L1 takes Radar2, D takes Radar1 (the last zero left by
// then), and L2 takes Radar0. The dive draws nothing, so L2 gets the second draw (index 1). L2's
// briefing gives the truncated metres.
TEST_F(bomberStrikes, aDiveStrikeDrawsNoAltitudeAndLandsAtHomeHeight) {
  addRadars(world.redRadars, {0, 0, 0});
  addGroup(world.blueBombers, {"L1", 1, {100000, 100000, 0}, 200000, 5000, "Aircraft.He-111"});
  addGroup(world.blueBombers, {"D", 1, {100000, 100000, 35}, 200000, 5000, "Aircraft.Ju-87B-2"});
  addGroup(world.blueBombers, {"L2", 1, {100000, 100000, 0}, 200000, 5000, "Aircraft.He-111"});
  player.squadron = "L2";
  player.flightNumber = 1;
  player.flightPosition = 1;
  const double first = nextJitter(3500, 1000);
  const double second = nextJitter(3500, 1000, 1);

  generateMissions(world, player);

  EXPECT_EQ(world.blueBombers.get(0)->waypoints[6].z, first);
  EXPECT_EQ(world.blueBombers.get(2)->waypoints[6].z, second);
  EXPECT_EQ(world.blueBombers.get(2)->briefingLines[5],
            "After You' ve taken off climb to " + formatInt(static_cast<int>(second)) + " meters.");
  const plane& dive = *world.blueBombers.get(1);
  // The dive approach points lie 10000 m and 12000 m past climb-out point 4. After the attack the
  // group hunts back at 112000 and lands at its home height of 35.
  EXPECT_EQ(waypointLines(dive),
            std::vector<std::string>(
                {"  TAKEOFF 100000.000000 100000.000000 35.000000 0.000000",
                 "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                 "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
                 "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
                 "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
                 "  NORMFLY 112000.000000 100000.000000 4000.000000 350.000000",
                 "  NORMFLY 114000.000000 100000.000000 4000.000000 350.000000",
                 "  GATTACK_TARG 150000.000000 100000.000000 4000.000000 350.000000 Radar1 0 "
                 "/GAttackType DIVE /GAttackPasses ALL_OUT",
                 "  HUNTING 112000.000000 100000.000000 4000.000000 350.000000",
                 "  LANDING 100000.000000 100000.000000 35.000000 300.000000"}));
  EXPECT_EQ(screen.printed(), "");
}

TEST_F(bomberStrikes, aTargetCloseToTheClimbOutPullsTheApproachOntoIt) {
  // 8000 m from waypoint 4: both dive approach points fall on the target, with
  // one message each; the level approach does too, with one message.
  addObject(world.redRadars, "Near", "Radar_Near", {110000, 100000, 0});
  addObject(world.blueRadars, "Near", "Radar_Near", {110000, 100000, 0});
  addGroup(world.blueBombers, {"D", 1, {100000, 100000, 0}, 200000, 5000, "Aircraft.Ju-87B-2"});
  addGroup(world.redBombers, {"L"});
  const std::string message =
      "The distace sent to the function exceeds the distance between the positions sent!\n";

  generateMissions(world, player);

  // One message for the level plan and one for each of the dive plan's two approach points.
  EXPECT_EQ(screen.printed(), message + message + message);
  const plane& level = *world.redBombers.get(0);
  // Approach, attack and return all lie on the radar.
  for (int w : {5, 6, 7}) EXPECT_EQ(level.waypoints[w].x, 110000) << w;
  const plane& dive = *world.blueBombers.get(0);
  for (int w : {5, 6, 7, 8}) {
    EXPECT_EQ(dive.waypoints[w].x, 110000) << w;
    EXPECT_EQ(dive.waypoints[w].z, 4000) << w;
  }
}
