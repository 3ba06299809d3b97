#include <gtest/gtest.h>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"
#include "world/facilityStore.h"
#include "world/industryStore.h"

namespace {

class bomberStrikes : public generatorWorld {
 protected:
  static constexpr const char* climbOut[] = {
      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000",
      "  NORMFLY 100556.624333 100833.333333 500.000000 300.000000",
      "  NORMFLY 100556.624333 99166.666667 500.000000 300.000000",
      "  NORMFLY 102000.000000 100000.000000 500.000000 300.000000"};

  std::vector<std::string> planFromHome(const std::vector<std::string>& rest) {
    std::vector<std::string> lines = {"  TAKEOFF 100000.000000 100000.000000 0.000000 0.000000"};
    lines.insert(lines.end(), std::begin(climbOut), std::end(climbOut));
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
  }

  // Radars 20 km apart along y = 100000, east of the base, in reach of a
  // group with the default radius.
  void addRadars(ptrList<radar, 3>& list, std::vector<int> counts) {
    for (std::size_t i = 0; i < counts.size(); ++i) {
      addObject(list, "Radar" + std::to_string(i), "Radar_" + std::to_string(i),
                {130000.0 + 20000.0 * i, 100000, 0}, counts[i]);
    }
  }

  playerRecord player;
};

}  // namespace

TEST_F(bomberStrikes, redLevelStrikeOnARadarFiftyKilometresEast) {
  addGroup(world.redBombers, {"RB1", 2});
  addObject(world.blueRadars, "Static52", "Radar_Dover_1", {150000, 100000, 12}, 0,
            "AP-11,_num_pad_5");
  player.squadron = "RB1";
  player.flightNumber = 1;
  player.flightPosition = 1;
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
