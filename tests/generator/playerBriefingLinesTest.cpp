#include "generator/playerBriefingLines.h"

#include <gtest/gtest.h>

#include <limits>

#include "campaign/pilot/pilot.h"
#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

class playerLines : public generatorWorld {
 protected:
  // The default player leads flight 1 from position 1, which takes the leader's take-off sentence.
  // Fractional hours check that they print with six decimals.
  playerLines() {
    player.squadron = "G1";
    player.homeAirfield = "Airfield_3";
    player.name = "Smith";
    player.rankTitle = "Pilot_Officer";
    player.flightHours = 12.5;
    player.victories = 3;
    player.flightNumber = 1;
    player.flightPosition = 1;
  }

  // The briefing lines of the first plane of group G1 after its player's lines.
  template <typename planeKind>
  std::vector<std::string> linesFor(ptrList<planeKind, 3>& list, missionSide side,
                                    briefingLayout layout, const takeOffOrder& order) {
    generationRun run(world, player);
    run.startList(list, side);
    run.current().briefingLines[0] = "Mission: TEST";
    run.current().briefingLines[1] = "sentence";
    run.current().briefingLines[2] = "step line 2";
    run.current().briefingLines[3] = "step line 3";
    writePlayerLines(run, layout, order);
    return shownLines(run.current());
  }

  // The pilot block that ends every expected briefing. The hours are printed with six decimals, so
  // 12.5 becomes "12.500000".
  std::vector<std::string> pilotInformation() const {
    return {"\n\nPilot information:", "Name: Smith", "Rank: Pilot_Officer",
            "Flight hours: 12.500000", "Aerial victories: 3"};
  }

  playerRecord player;
};

// head is taken by value, so the caller's vector is not changed.
std::vector<std::string> joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

}  // namespace

// A leader of two planes gets the form-up wording and the line about the formation, and a message
// adds the "Additional information" block. The altitude is given as wholeFeet(3000), which is
// "9842".
TEST_F(playerLines, bomberLayoutOfARedLeaderOfSeveralPlanesWithAMessage) {
  addGroup(world.redBombers, {"G1", 2});
  player.message = "You have been promoted!";
  const auto lines = linesFor(world.redBombers, missionSide::red, briefingLayout::bomberAndJabo,
                              {takeOffFamily::climb, wholeFeet(3000)});
  EXPECT_EQ(
      lines,
      joined({"Mission: TEST", "sentence", "\n\nHome base: Airfield_3.",
              "\n\nYou will be flying unescorted!",
              "\n\nYour plane will be a member of flight number 1, at position number 1.",
              "After You' ve taken off and formed up, climb to 9842 feet. Make sure the rest "
              "of the formation can keep up with You."},
             joined(pilotInformation(), {"\nAdditional information:", "You have been promoted!"})));
}

// The fighter layout has no unescorted line. The altitude text is printed as passed in, with the
// blue side's unit, meters.
TEST_F(playerLines, fighterLayoutOfABlueLoneLeaderInMetresWithSixDecimals) {
  addGroup(world.blueFighters, {"G1"});
  const auto lines = linesFor(world.blueFighters, missionSide::blue, briefingLayout::fighter,
                              {takeOffFamily::climb, "2500.000000"});
  EXPECT_EQ(lines,
            joined({"Mission: TEST", "sentence", "\n\nHome base: Airfield_3.",
                    "\n\nYour plane will be a member of flight number 1, at position number 1.",
                    "After You' ve taken off climb to 2500.000000 meters."},
                   pilotInformation()));
}

TEST_F(playerLines, interceptionLayoutKeepsTheStepsLineTwo) {
  addGroup(world.redFighters, {"G1", 4});
  // Position 3 in flight 1 is not the leader, so the player follows the group leader.
  player.flightPosition = 3;
  player.message = "No planes or no airfields left. ";  // a signal, never shown
  const auto lines = linesFor(world.redFighters, missionSide::red, briefingLayout::interception,
                              {takeOffFamily::intercept, ""});
  EXPECT_EQ(lines,
            joined({"Mission: TEST", "sentence", "step line 2", "\n\nHome base: Airfield_3.",
                    "\n\nYour plane will be a member of flight number 1, at position number 3.",
                    "Take off, form up and follow the group leader."},
                   pilotInformation()));
}

// The first five rows are flight leaders, whose sentence follows the family, and a group of
// several planes adds the form-up wording. The unit follows the side, not the list: the blue row
// on a red jabo list reads meters, and the red row on a blue list reads feet. Position 2 in flight
// 1 and the head of flight 2 follow the group leader, and anyone in a later flight follows the
// flight leader.
TEST_F(playerLines, takeOffLineByFlightPlaceFamilyAndGroupSize) {
  struct row {
    int flight, position;
    takeOffFamily family;
    const char* altitude;
    missionSide side;
    bool onePlane;
    const char* expected;
  };
  const row rows[] = {
      {1, 1, takeOffFamily::climb, "984", missionSide::red, true,
       "After You' ve taken off climb to 984 feet."},
      {1, 1, takeOffFamily::proceed, "300", missionSide::blue, true,
       "After You' ve taken off proceed to the altitude of 300 meters."},
      {1, 1, takeOffFamily::proceed, "9842", missionSide::red, false,
       "After You' ve taken off and formed up, proceed to the altitude of 9842 feet. Make sure "
       "the rest of the formation can keep up with You."},
      {1, 1, takeOffFamily::intercept, "", missionSide::blue, true,
       "After You' ve taken off, proceed to intercept imediately!"},
      {1, 1, takeOffFamily::rendezvous, "", missionSide::red, false,
       "After You' ve taken off, proceed to the rendez- vous point."},
      {1, 2, takeOffFamily::climb, "984", missionSide::red, false,
       "Take off, form up and follow the group leader."},
      {2, 1, takeOffFamily::climb, "984", missionSide::red, false,
       "Take off, form up your flight and follow the group leader."},
      {3, 2, takeOffFamily::climb, "984", missionSide::blue, false,
       "Take off, form up and follow the flight leader."},
  };
  // G1 of one plane is followed by another group; G1 of two planes is not.
  addGroup(world.redJabos, {"G1"});
  // G2 ends the red G1 after one plane, and the blue G1 has two planes.
  addGroup(world.redJabos, {"G2"});
  addGroup(world.blueJabos, {"G1", 2});
  for (const row& r : rows) {
    player.flightNumber = r.flight;
    player.flightPosition = r.position;
    auto& list = r.onePlane ? world.redJabos : world.blueJabos;
    const auto lines =
        linesFor(list, r.side, briefingLayout::bomberAndJabo, {r.family, r.altitude});
    // Eleven lines: the title, the sentence, home base, unescorted, the flight line, the take-off
    // line and five pilot lines; without a message there is no block after them.
    ASSERT_EQ(lines.size(), 11u) << r.expected;
    EXPECT_EQ(lines[5], r.expected);
    EXPECT_EQ(lines[4], "\n\nYour plane will be a member of flight number " +
                            std::to_string(r.flight) + ", at position number " +
                            std::to_string(r.position) + ".");
  }
}

// The value is cut, not rounded: 3000 m is about 9842.5 ft and gives 9842, 300 m gives 984 from
// about 984.25, and 3599.9 m gives 3599.
TEST(altitudeTexts, feetAreCutMetresTimesTheFactorAndMetresAreCut) {
  EXPECT_EQ(wholeFeet(3000), "9842");
  EXPECT_EQ(wholeFeet(300), "984");
  EXPECT_EQ(wholeMetres(3599.9), "3599");
}

// Values beyond the int range are held at its bounds, and NaN becomes 0. 700000000 m still fits as
// metres, but in feet, about 2.3e9, it goes over the largest int and is held there.
TEST(altitudeTexts, anAltitudeBeyondAnIntIsHeldAtItsLimit) {
  const double largest = std::numeric_limits<double>::max();
  const struct {
    double metres;
    const char* feet;
    const char* metresText;
  } cases[] = {
      {1e12, "2147483647", "2147483647"},
      {-1e12, "-2147483648", "-2147483648"},
      {largest, "2147483647", "2147483647"},  // times the factor, no longer finite
      {-largest, "-2147483648", "-2147483648"},
      {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
      {700000000, "2147483647", "700000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholeFeet(c.metres), c.feet) << c.metres;
    EXPECT_EQ(wholeMetres(c.metres), c.metresText) << c.metres;
  }
}

TEST_F(playerLines, theGenerationTakesThePlayerFromThePilotsFiles) {
  // The ranks file and the log book are written into the fixture's folder before the pilot reads
  // the state file.
  folder.write("ranks", "Wing_Commander\nSquadron_Leader\nFlight_Lieutenant\nFlying_Officer\n"
                        "Pilot_Officer\nNoString\nNoString\nNoString\nNoString\nNoString\n");
  folder.write("pilotLogBook",
               "Jones\n3.250000\n2\n1\nG1\n4\ngb\nred\nYou were moved.\nAirfield_7\n@@!&@");
  pilot jones;
  jones.read("VORNMission.state");
  addGroup(world.redBombers, {"G1"});
  // The radar gives G1 a strike, so the player's lines are written and not the free-flight text.
  addObject(world.blueRadars, "Static1", "Radar_1", {130000, 100000, 0});

  generateMissions(world, jones);

  // He was placed in no flight: he follows the flight leader.
  const auto lines = shownLines(*world.redBombers.get(0));
  // Thirteen lines: the strike's title and sentence, then the player's eleven. The player has
  // flight 0 and position 0, which counts as a later flight.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            std::vector<std::string>(
                {"\n\nHome base: Airfield_7.", "\n\nYou will be flying unescorted!",
                 "\n\nYour plane will be a member of flight number 0, at position number 0.",
                 "Take off, form up and follow the flight leader.", "\n\nPilot information:",
                 "Name: Jones", "Rank: Pilot_Officer", "Flight hours: 3.250000",
                 "Aerial victories: 2", "\nAdditional information:", "You were moved."}));
}
