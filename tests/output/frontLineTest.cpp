#include "output/frontLine.h"

#include <gtest/gtest.h>

#include <string>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/staticStore.h"

namespace {

template <typename unit, int step>
void addOnRoute(ptrList<unit, step>& units, double x, double y) {
  unit made;
  made.route[0] = roadPoint(0, 0, 0, 0, x, y, 0);
  units.addCopy(made);
}

// The ground forces of the worked example: four red tanks in the north-east
// quadrant of the first cell, a blue tank to the east and a blue ship to the south.
void addExampleForces(campaignWorld& world) {
  addOnRoute(world.redTanks, 8000, 9500);
  addOnRoute(world.redTanks, 9000, 9000);
  addOnRoute(world.redTanks, 9500, 9800);
  addOnRoute(world.redTanks, 8500, 7600);
  addOnRoute(world.blueTanks, 20000, 10000);
  addOnRoute(world.blueShips, 7000, 3000);
}

std::string stateWith(const std::string& battleAreaLine) {
  return windowsLines({"[MAIN]", "  MAP Land$English_Channel_1940", battleAreaLine, "  TIME 12",
                       "[Stationary]",
                       "  Static0 Stationary.Radar.EnglishRadar1 gb 18000.00 9800.00 0.00",
                       "  Static1 Stationary.Artillery.Flak37 gb 18000.00 9800.00 0.00",
                       "[Buildings]"});
}

const std::string exampleSection =
    windowsLines({"[FrontMarker]", "  FrontMarker0 10100.000000 9100.000000 1",
                  "  FrontMarker1 7900.000000 8850.000000 1",
                  "  FrontMarker2 18900.000000 9900.000000 2",
                  "  FrontMarker3 7100.000000 3650.000000 2"});

}  // namespace

TEST(updateFrontLine, laysTheMarkersChangesSidesAndAppendsTheSectionToTheMission) {
  const struct {
    const char* battleArea;
    std::string section;
    const char* radarSide;
  } rows[] = {
      {"  BattleArea 5000 5000 360000 310000 10000", exampleSection, "blue"},
      {"  Comment no battle area", exampleSection, "blue"},
      {"  BattleArea 1e400 5000 360000 310000 10000", exampleSection, "blue"},
      {"  BattleArea 5000 1e20 360000 310000 10000", exampleSection, "blue"},
      {"  BattleArea 5000 5000 -1 310000 10000", "[FrontMarker]\r\n", "red"},
      // Both extents negative: no cell, though the product of the two is large.
      {"  BattleArea 5000 5000 -1e7 -1e7 10000", "[FrontMarker]\r\n", "red"},
      // No row: the walk does not step through the columns either.
      {"  BattleArea 5000 5000 1e19 -1 10000", "[FrontMarker]\r\n", "red"},
      // One row of 2e11 cells: the defaults.
      {"  BattleArea 0 0 1e15 0 10000", exampleSection, "blue"},
  };
  for (const auto& row : rows) {
    tempFolder folder;
    scriptedConsole script;
    folder.write("VORNMission.state", stateWith(row.battleArea));
    folder.write("VORNMission.mis", "[MAIN]\r\n  TIME 12\r\n");
    campaignWorld world("none.mis");
    addExampleForces(world);
    updateFrontLine(world, missionText("VORNMission.state"));

    EXPECT_EQ(folder.read("VORNMission.mis"), "[MAIN]\r\n  TIME 12\r\n" + row.section)
        << row.battleArea;
    staticStore after;
    after.read("no-such.state");
    ASSERT_EQ(after.radars.count(), 1);
    EXPECT_EQ(after.radars.at(0).side, row.radarSide);
    EXPECT_EQ(after.artillery.at(0).side, "red");
    // The world in memory keeps what it held.
    EXPECT_EQ(world.redTanks.count(), 4);
    EXPECT_EQ(script.printed(), "");
  }
}
