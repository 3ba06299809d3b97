// How the writer walks a text's entries: which lines it copies, replaces or drops.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "campaign/files/modeFlag.h"
#include "campaignRun.h"
#include "mission/missionText.h"
#include "output/missionWriter.h"
#include "outputFixtures.h"
#include "support/windowsText.h"

namespace {

using lines = std::vector<std::string>;

// Writes the clock files the writer reads; the four weather lines and the "TIME 10" lines in the
// expected texts come from these.
void writeClockFiles(const tempFolder& folder) {
  folder.write("campaignTime", campaignTimeText());
  folder.write("cBlitz", "0");
  folder.write("MissionCount", "0");
}

// The world is built from absentMission, so only the text decides what is walked; flag 1 writes
// VORNMission.state and flag 0 writes VORNMission.mis.
void writeWith(int flag, const std::string& file) {
  const campaignWorld world(absentMission);
  const missionText text(file);
  modeFlag mode;
  mode.set(flag);
  writeMission(world, text, mode);
}

// The weather of the clock files.
const lines weather = {"  WeatherIndex 1", "  CloudsHeight 1219", "  BreezeActivity 0", "  ThermalActivity 1"};

// Concatenates the parts in order, used to splice the four weather lines into expected outputs.
lines joined(std::initializer_list<lines> parts) {
  lines all;
  for (const lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// Every case is written in mode 1, and the state file is compared with the expected lines; each
// note states the rule the case pins down.
TEST(missionWalk, copiesReplacesAndDropsTheLinesOfEachEntry) {
  const struct {
    const char* about;
    lines text;
    lines written;
  } cases[] = {
      {"one entry: its line dropped, the others copied", {"[A]", "  TIME 12", "[B]"}, {"[A]", "[B]"}},
      {"a map line first; the last entry gives no time line",
       {"[MAIN]", "  MAP Land$X", "  TIME 5", "[End]"},
       {"[MAIN]", "  MAP Land$X", "[End]"}},
      {"a time line first gives nothing; every map entry but the last gives the first map line",
       {"[MAIN]", "  TIME 5", "  MAP Land$X", "  x", "  MAP Land$Y", "  y", "  MAP Land$Z", "[End]"},
       {"[MAIN]", "  MAP Land$X", "  x", "  MAP Land$X", "  y", "[End]"}},
      {"the weather block, extra keys and all, becomes four lines",
       {"[MAIN]", "  MAP Land$X", "  WeatherIndex 0", "  Humidity 3", "  ThermalActivity 9", "  TIME 5", "[End]"},
       joined({{"[MAIN]", "  MAP Land$X"}, weather, {"[End]"}})},
      {"a line before a block is copied unless it holds the block's tag",
       {"  MAP Land$X", "  note", "  WeatherIndex 0", "  ThermalActivity 9", "  TIME 5", "  Weather note",
        "  WeatherIndex 0", "  ThermalActivity 9", "  MAP Land$X", "[End]"},
       joined({{"  MAP Land$X", "  note"}, weather, {"  TIME 10"}, weather, {"[End]"}})},
      {"a key line holding \"TIME \" inside a group that the world lacks goes with its group",
       {"[MAIN]", "  MAP Land$X", "[AirGroups]", "  G.01", "[G.01]", "  CallSign TIME 5", "[G.01_Way]",
        "  TAKEOFF 1.00 1.00 0.00 0.00", "[End]", "  MAP Land$X"},
       {"[MAIN]", "  MAP Land$X", "[AirGroups]", "  TIME 10", "[End]"}},
      {"an index that runs back (a time line inside the weather block) copies no range backwards",
       {"[MAIN]", "  MAP Land$X", "  WeatherIndex 0", "  TIME 5", "  ThermalActivity 9", "  x", "[End]",
        "  MAP Land$X"},
       joined({{"[MAIN]", "  MAP Land$X"}, weather, {"  TIME 10", "  ThermalActivity 9", "  x", "[End]"}})},
      {"objects between the columns and their roads are walked in the order of their lines",
       {"[MAIN]", "  MAP Land$X", "[Chiefs]", "  0_Chief Armor.Tank_A gb", "[Stationary]",
        "  Static0 Artillery.Bofors gb 1.00 2.00 0.00", "[0_Chief_Road]", "  1.00 2.00 0.00", "[NPC]", "  x",
        "[End]"},
       {"[MAIN]", "  MAP Land$X", "[Chiefs]", "[Stationary]", "[NPC]", "  x", "[End]"}},
      {"a block in first place gives nothing and its lines are dropped",
       {"  WeatherIndex 0", "  ThermalActivity 1", "  MAP Land$X", "  TIME 1", "[End]"},
       {"  MAP Land$X", "[End]"}},
  };
  for (const auto& c : cases) {
    // A fresh folder per case, so no file left by one case is read by the next.
    tempFolder folder;
    writeClockFiles(folder);
    folder.write("walk.mis", windowsLines(c.text));
    writeWith(1, "walk.mis");
    // windowsLines gives CRLF endings, so the comparison covers line ends byte for byte.
    EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(c.written)) << c.about;
  }
}

// A text whose lines hold no entry leaves both files as they were, whatever the mode.
TEST(missionWalk, eachModeWritesItsOwnFileOnlyAndATextWithoutEntriesNone) {
  tempFolder folder;
  writeClockFiles(folder);
  folder.write("VORNMission.state", "old state");
  folder.write("VORNMission.mis", "old mission");
  folder.write("plain.mis", windowsLines(lines{"[A]", "  nothing to index"}));
  folder.write("walk.mis", windowsLines(lines{"[A]", "  TIME 12", "[B]"}));

  writeWith(1, "plain.mis");
  writeWith(0, "plain.mis");
  EXPECT_EQ(folder.read("VORNMission.state"), "old state");
  EXPECT_EQ(folder.read("VORNMission.mis"), "old mission");

  // Mode 0 replaces the mission only; the state keeps its old content.
  writeWith(0, "walk.mis");
  EXPECT_EQ(folder.read("VORNMission.mis"), "[A]\r\n[B]\r\n");
  EXPECT_EQ(folder.read("VORNMission.state"), "old state");
  writeWith(1, "walk.mis");
  EXPECT_EQ(folder.read("VORNMission.state"), "[A]\r\n[B]\r\n");
}

// A directory where the state file should be makes the write fail.
TEST(missionWalkDeathTest, aFileThatCannotBeWrittenEndsTheProgramNamingItAndTheCause) {
  tempFolder folder;
  writeClockFiles(folder);
  folder.write("walk.mis", windowsLines(lines{"[A]", "  TIME 12", "[B]"}));
  std::filesystem::create_directory(folder.path() / "VORNMission.state");
  // The program prints the file and the cause, then asks for 'c'; the scripted console answers it,
  // and the process exits with code 1.
  EXPECT_EXIT(
      {
        scriptedErrorConsole console("c\n");
        writeWith(1, "walk.mis");
      },
      ::testing::ExitedWithCode(1), "VORNMission.state could not be written: .+\nPress 'c'");
  // The failed write leaves the directory in place.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "VORNMission.state"));
}

// Read-only as Windows sees it, which the programs refuse to every user, root too.
TEST(missionWalkDeathTest, aReadOnlyMissionFileKeepsItsContent) {
  tempFolder folder;
  writeClockFiles(folder);
  folder.write("walk.mis", windowsLines(lines{"[A]", "  TIME 12", "[B]"}));
  folder.write("VORNMission.mis", "old mission");
  // Only the owner may read; no write bit is left for any class of user.
  std::filesystem::permissions(folder.path() / "VORNMission.mis", std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  EXPECT_EXIT(
      {
        scriptedErrorConsole console("c\n");
        writeWith(0, "walk.mis");
      },
      ::testing::ExitedWithCode(1), "VORNMission.mis could not be written: .+\n");
  // The refused write leaves the old content whole.
  EXPECT_EQ(folder.read("VORNMission.mis"), "old mission");
}

namespace {

// The player line names W_RAF_2.010, which the writer may replace.
const lines playerText = {"[MAIN]", "  MAP Land$X", "  player W_RAF_2.010", "  TIME 12", "[End]"};

// Writes the state of the short player text in the campaign folder.
std::string playerOutput(const tempFolder& folder) {
  folder.write("player.mis", windowsLines(playerText));
  writeWith(1, "player.mis");
  return folder.read("VORNMission.state");
}

// The backup state holds the player line of the initial state, W_RAF_1.000.
void writeBackupState(const tempFolder& folder) {
  std::filesystem::create_directory(folder.path() / "DataBackup");
  folder.write("DataBackup/VORNMission.state", windowsLines(lines{"[MAIN]", "  player W_RAF_1.000", "[End]"}));
}

}  // namespace

// The player line depends on whether the pilot still has planes and on the backup state.
TEST(missionWalk, aPilotWithoutPlanesGetsThePlayerLineOfTheInitialState) {
  {
    // The saved notice: no check and no line of his own.
    tempFolder folder;
    setUpCampaign(folder);
    folder.write("pilotLogBook", "Smith\n1.000000\n0\n1\nNoString\n6\ngb\nred\nNo planes or no airfields left. \n"
                                 "Airfield_0\n@@!&@");
    // Without a backup the player line is dropped; with one, its player line takes the place of
    // the old.
    EXPECT_EQ(playerOutput(folder), windowsLines(lines{"[MAIN]", "  MAP Land$X", "[End]"}));
    writeBackupState(folder);
    EXPECT_EQ(playerOutput(folder), windowsLines(lines{"[MAIN]", "  MAP Land$X", "  player W_RAF_1.000", "[End]"}));
  }
  {
    // The check finds his lost squadron and no other: his empty line, then the backup's.
    tempFolder folder;
    setUpCampaign(folder);
    writeBackupState(folder);
    // Marks every flight of the first roster destroyed and saves the groups, so the pilot's
    // squadron is lost.
    airGroupStore groups;
    groups.read("template.mis");
    groups.rosters.get(0)->destroyed = {};
    for (auto& flight : groups.rosters.get(0)->destroyed) flight.fill(true);
    groups.updateDestroyed(0);
    groups.write();
    folder.write("pilotLogBook", "Smith\n1.000000\n0\n1\nW_RAF_2.01\n6\ngb\nred\nNoString\nAirfield_0\n@@!&@");
    folder.write("VORNMission.state", windowsLines(playerText));
    folder.write("VORNMission.mis", windowsLines(playerText));
    const std::string pilotFiles = folder.read("ranks") + folder.read("pilotLogBook");
    // Output: an empty line where his player line stood, then the player line of the backup.
    EXPECT_EQ(playerOutput(folder),
              windowsLines(lines{"[MAIN]", "  MAP Land$X", "", "  player W_RAF_1.000", "[End]"}));
    // The check leaves ranks and the logbook as they were.
    EXPECT_EQ(folder.read("ranks") + folder.read("pilotLogBook"), pilotFiles);
  }
}
