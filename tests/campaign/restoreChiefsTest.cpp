/*
 * Tests restoreChiefs, which at clock hour 8 rebuilds each column stored with zero units from its
 * side's standing factories. It also puts that column's line and road section from the DataBackup
 * state back into the current state. A returned line goes after the nearest earlier backup column
 * present in the state, or first when there is none. At any other hour the pass writes nothing.
 * The cases compare stored units, factory stocks and the rewritten state file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/missionText.h"
#include "support/restoringFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

using lines = std::vector<std::string>;

// The header names the column, and the x prefix makes each road's points distinct, so a road put
// back in the wrong place changes the compared text.
lines roadOf(const std::string& column, const std::string& x) {
  return {"[" + column + "_Road]", "  " + x + "000.00 100000.00 38.40  0 2 6.11", "  " + x + "500.00 100000.00 38.40"};
}

// Concatenates the parts in order into one list of lines.
lines joined(std::initializer_list<lines> parts) {
  lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Everything before the columns, ending with the [Chiefs] header so that the column lines follow
// it directly.
const lines missionHead = {"[PARTS]",           "  core.100",         "[MAIN]",
                           "  MAP Land$English_Channel_1940", "  TIME 8", "  player W_RAF_1.010",
                           "[AirGroups]",       "  W_RAF_1.01",       "[W_RAF_1.01]",
                           "  Flight0  1 2",    "[W_RAF_1.01_Way]",   "  TAKEOFF 50000.00 50000.00 0.00 0.00",
                           "[CustomChiefs]",    "[Chiefs]"};
// [Stationary] is the first section after the roads; a road whose neighbour has no road in the
// state is placed just before it.
const lines missionTail = {"[Stationary]", "  Static50 Artillery.Flak37 gb 120000.00 120000.00 0.00 /timeout 0",
                           "[Buildings]"};

// Only this line carries /num_units 3, and it goes back unchanged although the stored units become
// 8.
const std::string column0 = "  0_Chief Armor.Tank_A gb /num_units 3";
const std::string column1 = "  1_Chief Armor.Tank_A gb";
const std::string column2 = "  2_Chief Armor.Tank_C gb";
const std::string column3 = "  3_Chief Armor.Tank_B gb";
const std::string column4 = "  4_Chief Ship.Boat_C gb";

const lines backupState = joined({missionHead, {column0, column1, column2, column3, column4}, roadOf("0_Chief", "100"),
                                  roadOf("1_Chief", "110"), roadOf("2_Chief", "120"), roadOf("3_Chief", "130"),
                                  roadOf("4_Chief", "140"), missionTail});

// DataBackup is created relative to the working directory, which these tests take to be the temp
// folder; the clock hour decides whether the pass acts.
void writeCampaign(const tempFolder& folder, const lines& backup, const lines& state, int hour) {
  std::filesystem::create_directory("DataBackup");
  folder.write("DataBackup/VORNMission.state", windowsLines(backup));
  folder.write("VORNMission.state", windowsLines(state));
  writeClock(folder, hour);
}

// The pass gets the state file's text and a campaignDate; results are then read back from the
// files it writes.
void runRestoreChiefs() {
  missionText state("VORNMission.state");
  campaignDate date;
  restoreChiefs(state, date);
}

}  // namespace

TEST(restoreChiefs, rebuildsColumnsFromStockAndPutsThemBackAfterTheirNeighbours) {
  tempFolder folder;
  // 0_Chief is the backup's first column; 3_Chief's neighbour 2_Chief stays
  // lost (no stock of its model at a standing factory of its side), so it
  // follows 1_Chief; ships and trains are never rebuilt.
  writeCampaign(folder, backupState, joined({missionHead, {column1}, roadOf("1_Chief", "110"), missionTail}), 8);
  // The last field is the stored units; 1_Chief with 5 is left alone, and only the zero entries
  // are rebuilt.
  writeColumns({{"0_Chief", "Tank_A", "tank", 0},
                {"1_Chief", "Tank_A", "tank", 5},
                {"2_Chief", "Tank_C", "tank", 0},
                {"3_Chief", "Tank_B", "tank", 0},
                {"4_Chief", "Boat_C", "ship", 0},
                {"5_Chief", "Loco_D", "train", 0}});
  // Red Tank_A 12 gives 0_Chief eight units and keeps 4, and both red Tank_B stocks go to 3_Chief.
  // The blue Tank_C is on the wrong side for 2_Chief. The second list's red factory keeps its 50
  // and 50, so nothing is taken from it.
  writeFactories({{"red", {{"Tank_A", 12}, {"Tank_B", 5}, {"Boat_C", 9}, {"Loco_D", 9}}},
                  {"blue", {{"Tank_A", 50}, {"Tank_C", 50}}},
                  {"red", {{"Tank_B", 3}}}},
                 {{"red", {{"Tank_A", 50}, {"Tank_C", 50}}}});
  scriptedConsole screen;
  runRestoreChiefs();

  // Every standing factory of the side sets the units anew: 5, then 3.
  EXPECT_EQ(columnUnits(), (std::vector<int>{8, 5, 0, 3, 0, 0}));
  EXPECT_EQ(factoryStocks(), (std::vector<std::vector<int>>{{4, 0, 9, 9}, {50, 50}, {0}, {50, 50}}));
  EXPECT_EQ(folder.read("VORNMission.state"),
            windowsLines(joined({missionHead, {column0, column1, column3}, roadOf("0_Chief", "100"),
                                 roadOf("1_Chief", "110"), roadOf("3_Chief", "130"), missionTail})));
  EXPECT_EQ(screen.printed(), "");
}

TEST(restoreChiefs, onlyTheFirstMissionOfADayRebuildsAndAnythingElseWritesNothing) {
  tempFolder folder;
  const lines state = joined({missionHead, {column1}, roadOf("1_Chief", "110"), missionTail});
  // Hours 9 and 17 stand for later missions of the day; the column file, factory file and state
  // must come back byte for byte.
  for (int hour : {9, 17}) {
    writeCampaign(folder, backupState, state, hour);
    writeColumns({{"0_Chief", "Tank_A", "tank", 0}, {"1_Chief", "Tank_A", "tank", 5}});
    writeFactories({{"red", {{"Tank_A", 12}}}});
    const std::string chiefs = folder.read("chiefs.dat");
    const std::string factories = folder.read("factories.dat");
    runRestoreChiefs();
    EXPECT_EQ(folder.read("chiefs.dat"), chiefs) << hour;
    EXPECT_EQ(folder.read("factories.dat"), factories) << hour;
    EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(state)) << hour;
  }
}

TEST(restoreChiefs, aMissingRoadOrNeighbourRoadOrSectionEndNeverMisplacesTheRoad) {
  tempFolder folder;
  // A single stock serves all five cases: each takes eight, so 40 lasts exactly through the fifth,
  // which still expects 8.
  writeFactories({{"red", {{"Tank_A", 40}}}});
  const struct {
    const char* label;
    lines backup;
    lines state;
    lines expected;
  } cases[] = {
      {"the backup holds no road of the column: its line alone goes back",
       joined({missionHead, {column0, column1}, roadOf("1_Chief", "110"), missionTail}),
       joined({missionHead, {column1}, roadOf("1_Chief", "110"), missionTail}),
       joined({missionHead, {column0, column1}, roadOf("1_Chief", "110"), missionTail})},
      {"the neighbour has no road section in the state: the road goes after the columns",
       joined({missionHead, {column1, column0}, roadOf("1_Chief", "110"), roadOf("0_Chief", "100"), missionTail}),
       joined({missionHead, {column1}, missionTail}),
       joined({missionHead, {column1, column0}, roadOf("0_Chief", "100"), missionTail})},
      {"no section follows the columns: the state's last line ends them",
       joined({missionHead, {column1, column0}, roadOf("1_Chief", "110"), roadOf("0_Chief", "100")}),
       joined({missionHead, {column1}, roadOf("1_Chief", "110")}),
       joined({missionHead, {column1, column0}, roadOf("1_Chief", "110"), roadOf("0_Chief", "100")})},
      {"a backup that opens with its columns: the walk ends at its first entry",
       joined({{"[Chiefs]", column1, column0}, roadOf("1_Chief", "110"), roadOf("0_Chief", "100"), missionTail}),
       joined({{"[Chiefs]"}, missionTail}), joined({{"[Chiefs]", column0}, roadOf("0_Chief", "100"), missionTail})},
      {"the state has no column section: nothing goes back",
       joined({missionHead, {column0, column1}, roadOf("0_Chief", "100"), roadOf("1_Chief", "110"), missionTail}),
       lines{"[PARTS]", "  core.100", "[MAIN]"}, lines{"[PARTS]", "  core.100", "[MAIN]"}},
  };
  for (const auto& c : cases) {
    writeCampaign(folder, c.backup, c.state, 8);
    // 1_Chief keeps 5 units, so in the case whose state lacks it, it is not put back and 0_Chief
    // lands right after [Chiefs].
    writeColumns({{"0_Chief", "Tank_A", "tank", 0}, {"1_Chief", "Tank_A", "tank", 5}});
    runRestoreChiefs();
    EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(c.expected)) << c.label;
    // The units are set even where no line can be placed, as in the case with no column section.
    EXPECT_EQ(columnUnits(), (std::vector<int>{8, 5})) << c.label;
  }
}
