/*
 * Tests of generateMissions on worlds built with the generatorWorld helpers: groups and targets
 * are added to the world's lists, one run of the generation follows, and then the first plane of
 * each group is checked. A group's ordinal, briefing lines, availability and waypoints are written
 * on its first plane only, and the planes after it keep a zero ordinal and empty lines. Ordinals
 * count groups in the order the lists are walked: red bombers, blue bombers, red jabos, blue
 * jabos, red fighters, blue fighters. A group that reaches no target gets the free-flight lines,
 * and a group whose first plane is unavailable gets the no-mission lines instead.
 */
#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

// The whole text shownLines gives for a group that has nothing in reach, compared line for line.
const std::vector<std::string> freeFlight = {
    "Mission: FREE FLIGHT", "Either Your squadron is too far from the zone of operations,",
    "or the end of the war is drawing near. Enjoy a free flight."};
// The whole text shown for a group whose first plane was marked unavailable before the run.
const std::vector<std::string> noMission = {
    "Mission: NO MISSION AVAILABLE",
    "Your airfield has been either destroyed or captured by enemy forces.",
    "If there' s no airfield You can relocate to, You probably lost the war."};

// Gives this suite the generatorWorld helpers and its world under its own name.
class missionGeneration : public generatorWorld {};

}  // namespace

TEST_F(missionGeneration, withoutTargetsEveryGroupFliesFreeWithOrdinalsInWalkOrder) {
  // RF1 has two planes, so redFighters index 1 is its second plane, which must stay at ordinal 0.
  addGroup(world.redFighters, {"RF1", 2});
  addGroup(world.blueFighters, {"BF1"});
  addGroup(world.blueJabos, {"BJ1"});
  // RB1 takes red bomber indices 0 to 2, which puts RB2's first plane at index 3.
  addGroup(world.redBombers, {"RB1", 3});
  addGroup(world.redBombers, {"RB2"});
  addGroup(world.blueBombers, {"BB1"});
  playerRecord player;
  player.squadron = "RB1";

  generateMissions(world, player);

  // Red bombers, blue bombers, red jabos (none), blue jabos, red and blue fighters.
  const std::vector<std::pair<plane*, int>> firstPlanes = {
      {world.redBombers.get(0), 1}, {world.redBombers.get(3), 2},  {world.blueBombers.get(0), 3},
      {world.blueJabos.get(0), 4},  {world.redFighters.get(0), 5}, {world.blueFighters.get(0), 6}};
  for (const auto& [first, ordinal] : firstPlanes) {
    EXPECT_EQ(first->groupOrdinal, ordinal) << first->groupName;
    EXPECT_EQ(shownLines(*first), freeFlight) << first->groupName;
    EXPECT_TRUE(first->available) << first->groupName;
    // A free flight has no waypoints after the start, waypoint 0.
    EXPECT_EQ(first->lastWaypoint(), 0) << first->groupName;
  }
  // The player's group gets no lines of his own, and the other planes keep theirs.
  EXPECT_EQ(world.redBombers.get(0)->briefingLines[3], noString);
  for (int i : {1, 2}) {
    EXPECT_EQ(world.redBombers.get(i)->groupOrdinal, 0);
    EXPECT_EQ(world.redBombers.get(i)->briefingLines[0], noString);
  }
  EXPECT_EQ(world.redFighters.get(1)->groupOrdinal, 0);
}

// Both sides get an airfield, yet every group's first plane is made unavailable, so each group in
// turn must be numbered and given the no-mission lines.
TEST_F(missionGeneration, groupsThatCannotTakeOffAreTurnedAwayOneByOne) {
  addGroups(world.redBombers, {"RB1", "RB2", "RB3"});
  addGroup(world.redJabos, {"RJ1", 2});
  addGroups(world.blueFighters, {"BF1", "BF2"});
  addSite(world.blueAirfields, "airfield", "Airfield_1", {120000, 100000, 0});
  addSite(world.redAirfields, "airfield", "Airfield_2", {20000, 100000, 0});
  const std::vector<plane*> firstPlanes = {world.redBombers.get(0),   world.redBombers.get(1),
                                           world.redBombers.get(2),   world.redJabos.get(0),
                                           world.blueFighters.get(0), world.blueFighters.get(1)};
  for (plane* p : firstPlanes) p->available = false;

  generateMissions(world, playerRecord());

  int ordinal = 1;
  for (plane* p : firstPlanes) {
    EXPECT_EQ(p->groupOrdinal, ordinal++) << p->groupName;
    EXPECT_EQ(shownLines(*p), noMission) << p->groupName;
    EXPECT_EQ(p->lastWaypoint(), 0) << p->groupName;
  }
  EXPECT_EQ(world.redJabos.get(1)->groupOrdinal, 0);
}

// A group runs from its first plane to the last plane of the same name. The red As end at index 3,
// so B at index 2 is inside A and is passed over, and C is numbered 2. Among the blue planes the
// second D ends the list, so E is never reached.
TEST_F(missionGeneration, aGroupEndsAtTheLastPlaneOfItsNameSoPlanesBetweenAreSkipped) {
  addGroups(world.redBombers, {"A", "A", "B", "A", "C"});
  addGroups(world.blueBombers, {"D", "E", "D"});

  generateMissions(world, playerRecord());

  EXPECT_EQ(world.redBombers.get(0)->groupOrdinal, 1);
  EXPECT_EQ(world.redBombers.get(2)->groupOrdinal, 0);  // B is never visited
  EXPECT_EQ(world.redBombers.get(2)->briefingLines[0], noString);
  EXPECT_EQ(world.redBombers.get(4)->groupOrdinal, 2);
  EXPECT_EQ(world.blueBombers.get(0)->groupOrdinal, 3);  // and the list ends after the last D
  EXPECT_EQ(world.blueBombers.get(1)->groupOrdinal, 0);
  EXPECT_EQ(world.blueBombers.get(2)->groupOrdinal, 0);
}

TEST_F(missionGeneration, aStepServesOneGroupPerAttemptAndLeftoversAreOfferedTheCycleAgain) {
  // Three radars and an airfield in reach of five groups; a sixth reaches nothing.
  for (int i = 0; i < 3; ++i) {
    addObject(world.blueRadars, "R" + std::to_string(i), "Radar",
              {130000.0 + 10000 * i, 100000, 0});
  }
  addSite(world.blueAirfields, "airfield", "Airfield_1", {160000, 100000, 0});
  addGroups(world.redBombers, {"G1", "G2", "G3", "G4", "G5"});
  // With a radius of 1000 around (100000, 100000), every target, all 30 km or more away, is out of
  // reach.
  addGroup(world.redBombers, {"G6", 1, {100000, 100000, 0}, 1000});
  addGroup(world.blueBombers, {"B1"});

  generateMissions(world, playerRecord());

  // Step 1 serves G1 to G3, step 2 G4; G5 became current mid-cycle, so it is
  // offered the whole cycle again and takes a radar; G6 flies free.
  const int struckX[] = {150000, 140000, 130000, 160000, 150000};
  for (int g = 0; g < 5; ++g) {
    const plane& first = *world.redBombers.get(g);
    EXPECT_EQ(first.groupOrdinal, g + 1) << g;
    EXPECT_EQ(first.briefingLines[0], "Mission: STRIKE") << g;
    EXPECT_EQ(first.waypoints[6].x, struckX[g]) << g;
  }
  EXPECT_EQ(shownLines(*world.redBombers.get(5)), freeFlight);
  EXPECT_EQ(world.redBombers.get(5)->groupOrdinal, 6);
  // B1 follows all six red groups in the walk, so it gets ordinal 7.
  EXPECT_EQ(world.blueBombers.get(0)->groupOrdinal, 7);
}

// G1 is the player's squadron but cannot take off, and the radar then goes to G2.
TEST_F(missionGeneration, theGroupAfterOneTurnedAwayIsOfferedTheStepWithoutAnotherHead) {
  addObject(world.blueRadars, "R", "Radar", {130000, 100000, 0});
  addGroups(world.redBombers, {"G1", "G2"});
  world.redBombers.get(0)->available = false;
  playerRecord player;
  player.squadron = "G1";

  generateMissions(world, player);

  EXPECT_EQ(shownLines(*world.redBombers.get(0)), noMission);  // no player's lines either
  EXPECT_EQ(world.redBombers.get(0)->groupOrdinal, 1);
  EXPECT_EQ(world.redBombers.get(1)->briefingLines[0], "Mission: STRIKE");
  EXPECT_EQ(world.redBombers.get(1)->groupOrdinal, 2);
}

// The train column is the only target, so G1 gets an interdiction and the blue bomber group is
// still numbered after it.
TEST_F(missionGeneration, theLastGroupServedInTheLastStepEndsTheListWithoutFreeFlight) {
  addColumn(world.blueTrains, "Train", {150000, 100000, 0}, {150000, 70000, 0});
  addGroup(world.redBombers, {"G1"});
  addGroup(world.blueBombers, {"B1"});

  generateMissions(world, playerRecord());

  EXPECT_EQ(world.redBombers.get(0)->briefingLines[0], "Mission: INTERDICTION");
  EXPECT_EQ(world.redBombers.get(0)->groupOrdinal, 1);
  EXPECT_EQ(world.blueBombers.get(0)->groupOrdinal, 2);
}
