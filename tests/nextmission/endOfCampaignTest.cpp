/*
 * Tests the end of a campaign and its reset from the DataBackup folder. Each test writes a working
 * campaign beside a backup that differs from it in every file, runs checkEndOfCampaign or
 * resetCampaign, and then compares the files on disk. checkEndOfCampaign reports through the
 * globals campaignEndMessage and campaignResetFlag; the first test sets the flag beforehand and
 * sets both back to no end and no pilot reset when it finishes. The store test keeps one
 * rememberedAnswers alive across a reset. The death test runs the check in a child process under
 * heldChanges, so a refused reset must leave the parent's files as they were.
 */
#include "nextmission/endOfCampaign.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "campaign/files/campaignFileSet.h"
#include "campaign/pilot/pilot.h"
#include "campaign/report/campaignEndMessage.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "nextmission/campaignReset.h"
#include "platform/heldChanges.h"
#include "platform/textFile.h"
#include "support/pilotFixtures.h"
#include "support/scriptedConsole.h"
#include "support/templateMissionFixtures.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/rememberedAnswers.h"

namespace fs = std::filesystem;

namespace {

// The messages checkEndOfCampaign leaves in campaignEndMessage, one for each way a campaign can
// end.
const char* const lost = "The war is over. You have lost and the campaign was reset!\n\n";
const char* const victory = "The enemy is defeated! You achieved a complete victory and the campaign was reset!\n\n";
const char* const stalemate = "Neither side can prevail. The war is over and the campaign is reset!\n\n";
const char* const killed = "You have been killed. Your campaign and Your log book are reset!\n\n";
const char* const noPlanes =
    "You have no aero planes left or no airfields to take off from. The campaign is reset!\n\n";
// The value campaignEndMessage holds when no end fired; the first test expects it for its ordinary
// cases and sets it back when it finishes.
const char* const noReset = "NoString";

// Every file of the working campaign; the death test reads each one before and after to show that
// nothing changed.
const std::vector<std::string> campaignNames = {
    "campaignTime",    "chiefs.dat", "facilities.dat",    "factories.dat",      "VORNMission.mis",
    "MissionCount",    "mode",       "planes.dat",        "VORNMission.briefing", "VORNMission.state",
    "static.dat",      "subcontractors.dat", "kill.log",  "cBlitz"};
// The files a backup holds. MissionCount, kill.log and the mission and briefing files are not
// among them, so a reset leaves them absent.
const std::vector<std::string> backedUpNames = {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat",
                                                "mode",         "planes.dat", "VORNMission.state", "static.dat",
                                                "subcontractors.dat", "cBlitz"};

// The backed-up state, with Windows line ends; wasReset compares the working state with it byte
// for byte.
const std::string backupState = windowsLines("[MAIN]\n  player W_RAF_1.010\n[AirGroups]\n  W_RAF_1.01\n  W_LW_1.01\n");

// A clock file whose first line is `seconds`: a reset takes only a backup whose
// files read.
std::string clockText(const std::string& seconds) { return seconds + "\n" + seconds + "\n0\n8\n222\n40\n"; }

// The working folder's campaign, a backup that differs from it in every file,
// and the pilot's files. The backup's files are sound, as a set-up leaves them
// (its databases built from the default world), with Windows line ends that a
// reset copies byte for byte.
void writeCampaign(const tempFolder& folder, const std::string& playerLine, const logBookFields& logBook) {
  // Builds the air group store with one red and one blue group, so the databases that checkStores
  // builds from the template belong to a world with both sides.
  airGroupStore groups;
  groupFixture red;
  red.name = "W_RAF_1.01";
  addGroup(groups, red);
  groupFixture blue;
  blue.name = "W_LW_1.01";
  blue.side = "blue";
  addGroup(groups, blue);
  groups.write();
  folder.write("backup.mis", worldTemplateLines());
  campaignWorld::checkStores("backup.mis");
  // The template was needed only to build the stores.
  fs::remove("backup.mis");

  fs::create_directory("DataBackup");
  for (const auto& name : backedUpNames) {
    // Each database just built becomes the backup's copy, with Windows line ends, so the backup
    // holds sound databases.
    if (name.find(".dat") != std::string::npos) folder.write("DataBackup/" + name, windowsLines(folder.read(name)));
  }
  folder.write("DataBackup/campaignTime", windowsLines(clockText("713606400")));
  folder.write("DataBackup/mode", "0\r\n");
  folder.write("DataBackup/cBlitz", "1\r\n");
  folder.write("DataBackup/VORNMission.state", backupState);

  // Overwrites each working file except planes.dat with text unlike its backup, so a copied file
  // can be told from the one it replaced. planes.dat keeps its built content.
  for (const auto& name : campaignNames) {
    if (name != "planes.dat") folder.write(name, "working " + name + "\n");
  }
  // The working state carries the case's player line, which decides whose side a beaten side is.
  folder.write("VORNMission.state", windowsLines({"[MAIN]", playerLine, "[AirGroups]", "  W_RAF_1.01", "  W_LW_1.01"}));
  // The pilot's files, which a reset must leave alone.
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBookText(logBook));
}

// Counts matches that may overlap, since the search restarts one character after each hit: "aa"
// occurs twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A reset is seen in the restored state and in MissionCount being gone, because the backup has no
// MissionCount.
bool wasReset(const tempFolder& folder) {
  return folder.read("VORNMission.state") == backupState && !folder.exists("MissionCount");
}

// How many units of each kind a side gets in a case; every count starts at zero.
struct forces {
  int redFighters = 0, redBombers = 0, redJabos = 0, redTanks = 0, redArtillery = 0;
  int blueFighters = 0, blueJabos = 0, blueTanks = 0;
};

// Fills a list of a world built in an empty folder, where no store adds to it.
template <typename element, typename list>
void fill(list& items, int count) {
  // Adds `count` new elements to the list; a count of zero leaves it empty.
  for (int i = 0; i < count; ++i) items.add(new element);
}

}  // namespace

TEST(endOfCampaign, eachEndFiresWithItsMessageAndResetsOnlyWhenOneFires) {
  // One jabo on each side: neither side is below 15 % of the other.
  const forces even = {0, 0, 1, 0, 0, 0, 1, 0};
  const struct {
    const char* label;
    forces sides;
    std::string playerLine;
    std::string alive;
    std::string message;
    std::string expected;
    // Whether the case expects campaignResetFlag to be set after the check.
    bool pilotReset;
  } cases[] = {
      {"an ordinary step", even, "  player W_RAF_1.010", "1", "NoString", noReset, false},
      {"red at exactly 15 % of blue (60 of 400)", {0, 0, 1, 0, 0, 0, 1, 17}, "  player W_RAF_1.010", "1", "NoString",
       noReset, false},
      {"red below 15 % of blue, player red", {0, 0, 1, 0, 0, 0, 1, 18}, "  player W_RAF_1.010", "1", "NoString", lost,
       false},
      {"red below 15 % of blue, player blue", {0, 0, 1, 0, 0, 0, 1, 18}, "  player W_LW_1.010", "1", "NoString",
       victory, false},
      {"blue below 15 % of red, player blue", {0, 1, 0, 0, 10, 0, 1, 0}, "  player W_LW_1.010", "1", "NoString", lost,
       false},
      {"a red tank weighs 15 and a blue one 20 (90 against 620)", {0, 0, 1, 2, 0, 0, 1, 28}, "  player W_RAF_1.010",
       "1", "NoString", lost, false},
      {"no player line: a beaten side is the enemy", {0, 0, 1, 0, 0, 0, 1, 18}, "  nothing", "1", "NoString", victory,
       false},
      {"a player line too short for a group", {0, 0, 1, 0, 0, 0, 1, 18}, "  player W", "1", "NoString", victory,
       false},
      {"fighters alone", {1, 0, 0, 0, 0, 1, 0, 0}, "  player W_RAF_1.010", "1", "NoString", stalemate, false},
      {"nothing left on either side", {}, "  player W_RAF_1.010", "1", "NoString", stalemate, false},
      {"the pilot killed", even, "  player W_RAF_1.010", "0", "NoString", killed, true},
      {"no planes left", even, "  player W_RAF_1.010", "1", "No planes or no airfields left. ", noPlanes, true},
      {"killed without planes: the last message stands", even, "  player W_RAF_1.010", "0",
       "No planes or no airfields left. ", noPlanes, true},
  };
  // Each case gets a fresh folder, console and world, so no case sees another's files.
  for (const auto& c : cases) {
    tempFolder folder;
    scriptedConsole screen;
    campaignWorld world("nothing.mis");
    fill<fighter>(world.redFighters, c.sides.redFighters);
    fill<bomber>(world.redBombers, c.sides.redBombers);
    fill<jabo>(world.redJabos, c.sides.redJabos);
    fill<tank>(world.redTanks, c.sides.redTanks);
    fill<artillery>(world.redArtillery, c.sides.redArtillery);
    fill<fighter>(world.blueFighters, c.sides.blueFighters);
    fill<jabo>(world.blueJabos, c.sides.blueJabos);
    fill<tank>(world.blueTanks, c.sides.blueTanks);
    logBookFields logBook;
    logBook.alive = c.alive;
    logBook.message = c.message;
    writeCampaign(folder, c.playerLine, logBook);
    missionText state("VORNMission.state");
    pilot player;
    player.read("VORNMission.state");
    // Set beforehand, so the cases that expect false show that the check clears the flag when the
    // pilot is not reset.
    campaignResetFlag = true;  // left over from an earlier check

    checkEndOfCampaign(world, state, player);

    // Weights in the labels: a jabo counts 60 and a blue tank 20, so 17 blue tanks give 60 + 340 =
    // 400 against red's 60, exactly 15 %, and no end. With 18 tanks it is 420, whose 15 % is 63,
    // above 60, so red has lost.
    EXPECT_EQ(campaignEndMessage, c.expected) << c.label;
    EXPECT_EQ(wasReset(folder), c.expected != std::string(noReset)) << c.label;
    EXPECT_EQ(campaignResetFlag, c.pilotReset) << c.label;
    // Even a killed pilot is alive again in memory after the check.
    EXPECT_TRUE(player.isAlive()) << c.label;
    EXPECT_EQ(screen.printed(), "") << c.label;
    // For a killed pilot, the state on disk afterwards holds a living pilot with no flight hours
    // in the player's squadron, read from the player line W_RAF_1.010.
    if (c.alive == "0") {
      pilot saved;
      saved.read("VORNMission.state");
      EXPECT_TRUE(saved.isAlive()) << c.label;
      EXPECT_EQ(saved.flightHours(), 0) << c.label;
      EXPECT_EQ(saved.squadron(), "W_RAF_1.01") << c.label;
    }
    // When no end fires, the working files and the log book stay as written.
    if (c.expected == std::string(noReset)) {
      EXPECT_EQ(folder.read("MissionCount"), "working MissionCount\n") << c.label;
      EXPECT_EQ(folder.read("pilotLogBook"), logBookText(logBook)) << c.label;
    }
  }
  // Puts the globals back so that later tests start with no end and no pending pilot reset.
  campaignEndMessage = noReset;
  campaignResetFlag = false;
}

// A backup without a database or the Blitz setting still resets the campaign,
// as it restores one: the store is built from the state again and the setting
// asked for, as in any campaign folder that lacks them.
TEST(endOfCampaign, aResetGivesBackTheBackupByteForByteAndLeavesThePilotsFiles) {
  tempFolder folder;
  writeCampaign(folder, "  player W_RAF_1.010", logBookFields());
  // Removes a database and the Blitz setting from the backup; backupCanReset must still accept it.
  fs::remove("DataBackup/subcontractors.dat");
  fs::remove("DataBackup/cBlitz");
  ASSERT_TRUE(backupCanReset());
  resetCampaign();
  // Each file the backup still holds is restored byte for byte.
  for (const auto& name : backedUpNames) {
    if (name == "subcontractors.dat" || name == "cBlitz") continue;
    EXPECT_EQ(folder.read(name), folder.read("DataBackup/" + name)) << name;
  }
  // Files absent from the backup, whether removed above or never backed up, are gone after the
  // reset.
  for (const char* name : {"subcontractors.dat", "cBlitz", "MissionCount", "kill.log", "VORNMission.mis",
                           "VORNMission.briefing"}) {
    EXPECT_FALSE(folder.exists(name)) << name;
  }
  // The pilot's ranks and log book keep their content.
  EXPECT_EQ(folder.read("ranks"), britishRanks);
  EXPECT_EQ(folder.read("pilotLogBook"), logBookText(logBookFields()));
}

TEST(endOfCampaign, filesReadBeforeAResetAreReadAnewAfterIt) {
  tempFolder folder;
  writeCampaign(folder, "  player W_RAF_1.010", logBookFields());
  // Both clocks have the same length, so the restored file has the same size as the one it
  // replaces.
  folder.write("campaignTime", clockText("1111"));
  folder.write("DataBackup/campaignTime", clockText("2222"));
  auto firstLine = [] {
    std::string first;
    // Keeps only the first line, since later lines would otherwise overwrite it.
    forEachTextLine("campaignTime", [&](std::string& line) {
      if (first.empty()) first = line;
    });
    return first;
  };
  ASSERT_EQ(firstLine(), "1111");
  // Recorded so that the restored clock can be given the old file's time below.
  const fs::file_time_type before = fs::last_write_time("campaignTime");

  resetCampaign();
  // A file system whose clock is too coarse to tell the copy from the file it
  // replaced (same size, same time).
  fs::last_write_time("campaignTime", before);

  // The read after the reset must yield the backup's clock, even though size and time match the
  // file read before.
  EXPECT_EQ(firstLine(), "2222");
}

// A backup without "planes.dat" and "chiefs.dat" leaves both to be built again
// after a reset, from the backed-up state. Every question they ask (an aircraft
// model's data, the side of a group or a column that the mission does not tell)
// was answered before the reset in the same run: the second building asks
// nothing and keeps the same answers. The next run asks anew.
TEST(endOfCampaign, storesBuiltAgainAfterAResetTakeTheAnswersOfTheRun) {
  // An unknown group name and a column chief whose side the mission does not tell each make a
  // store ask at the console.
  templateMissionParts mission;
  mission.airGroups[0].name = "W_X_1.01";
  replaceLine(mission.main, "player W_RAF_1.000", "player W_X_1.000");
  mission.columns[1].chief = "1_Chief Ship.Boat_C xx";
  tempFolder folder;
  folder.write("VORNMission.state", mission.text());
  fs::create_directory("DataBackup");
  for (const char* name : {"mode", "cBlitz"}) folder.write(std::string("DataBackup/") + name, "0\n");
  folder.write("DataBackup/campaignTime", clockText("713606400"));
  folder.write("DataBackup/VORNMission.state", mission.text());
  // Four answer lines, enough for the two plane questions and the two side questions asserted
  // below.
  const std::string answers = "9000 800000 1\nred\n7000 600000 2\nblue\n";
  const auto buildStores = [](const std::string& missionFile) {
    airGroupStore::shared(missionFile);
    chiefStore::shared(missionFile);
  };

  std::string planes;
  std::string chiefs;
  {
    // Answers given while this object lives are remembered for later builds in the same run.
    const rememberedAnswers run;
    {
      scriptedConsole screen(answers);
      buildStores("VORNMission.state");
      ASSERT_EQ(occurrences(screen.printed(), "about the plane "), 2) << screen.printed();
      ASSERT_EQ(occurrences(screen.printed(), "side"), 2) << screen.printed();
    }
    planes = folder.read("planes.dat");
    chiefs = folder.read("chiefs.dat");
    // The backup has no planes.dat or chiefs.dat, so the reset leaves both absent, as the next
    // line checks.
    resetCampaign();
    ASSERT_FALSE(folder.exists("planes.dat") || folder.exists("chiefs.dat"));

    scriptedConsole screen(answers);
    // Built again from the backed-up state, with the same answers available, the stores ask
    // nothing and write the same files.
    buildStores("DataBackup/VORNMission.state");
    EXPECT_EQ(screen.printed(), "");
    EXPECT_EQ(folder.read("planes.dat"), planes);
    EXPECT_EQ(folder.read("chiefs.dat"), chiefs);
  }

  // A new run, after `run` has gone: the questions are asked again, and the same answers give the
  // same files.
  const rememberedAnswers nextRun;
  // Removes the stores built in the last step so that they are built again.
  resetCampaign();
  scriptedConsole screen(answers);
  buildStores("DataBackup/VORNMission.state");
  EXPECT_EQ(occurrences(screen.printed(), "about the plane "), 2) << screen.printed();
  EXPECT_EQ(occurrences(screen.printed(), "side"), 2) << screen.printed();
  EXPECT_EQ(folder.read("planes.dat"), planes);
  EXPECT_EQ(folder.read("chiefs.dat"), chiefs);
}

// The copies a reset makes are held until the run commits, as in every run: a
// backup whose files its readers would refuse is reported before any of them
// reaches the disk.
TEST(endOfCampaignDeathTest, anEndedCampaignWithoutASoundBackupEndsTheProgramAndChangesNothing) {
  // EXPECT_EXIT matches these texts as regular expressions against the error output, so each dot
  // in them matches any character.
  const std::string incomplete =
      "\nThe campaign has ended, but it cannot be reset: the DataBackup folder\n"
      "is missing or incomplete. Nothing was deleted.\n\n"
      "Press 'c' and then ENTER to continue!\n";
  const std::string damaged =
      " file corrupt!\n\nThe campaign has ended, but it cannot be reset. Nothing was deleted.\n\n"
      "Press 'c' and then ENTER to continue.\n";
  // Spoils a case's backup by removing one file from it.
  const auto without = [](const char* name) {
    return [name](const tempFolder&) { fs::remove(fs::path("DataBackup") / name); };
  };
  // Spoils a case's backup by overwriting one file with the given content.
  const auto spoiled = [](const char* name, const char* content) {
    return [name, content](const tempFolder& folder) { folder.write(std::string("DataBackup/") + name, content); };
  };
  const struct {
    const char* what;
    std::function<void(const tempFolder&)> spoil;
    std::string message;
  } cases[] = {
      {"no backup", [](const tempFolder&) { fs::remove_all("DataBackup"); }, incomplete},
      {"no mode", without("mode"), incomplete},
      {"no clock", without("campaignTime"), incomplete},
      {"no state", without("VORNMission.state"), incomplete},
      // There, but not to be read: named, not taken for a backup without it.
      {"a mode that is a folder",
       [](const tempFolder&) {
         fs::remove("DataBackup/mode");
         fs::create_directory("DataBackup/mode");
       },
       "DataBackup.mode could not be read: Is a directory\nPress 'c' and then ENTER to continue!\n"},
      {"an empty state", spoiled("VORNMission.state", ""), "DataBackup.VORNMission.state" + damaged},
      {"a state without its player line",
       spoiled("VORNMission.state", "[MAIN]\r\n  MAP Land$English_Channel_1940\r\n[AirGroups]\r\n  W_RAF_1.01\r\n"),
       "DataBackup.VORNMission.state" + damaged},
      {"a state cut after its map line",
       spoiled("VORNMission.state", "[PARTS]\r\n  core.100\r\n[MAIN]\r\n  MAP Land$English_Channel_1940\r\n"),
       "DataBackup.VORNMission.state" + damaged},
      {"an empty clock", spoiled("campaignTime", ""), "DataBackup.campaignTime" + damaged},
      {"a mode that is no digit", spoiled("mode", "one\r\n"), "DataBackup.mode" + damaged},
      {"a damaged database", spoiled("chiefs.dat", "0_Chief\r\n"), "DataBackup.chiefs.dat" + damaged},
  };
  // One jabo on each side, so no side is beaten, but the dead pilot in the log book makes an end
  // fire, and with it the reset that the spoiled backup must refuse.
  for (const auto& c : cases) {
    tempFolder folder;
    campaignWorld world("nothing.mis");
    world.redJabos.add(new jabo);
    world.blueJabos.add(new jabo);
    logBookFields logBook;
    logBook.alive = "0";
    writeCampaign(folder, "  player W_RAF_1.010", logBook);
    c.spoil(folder);
    // The contents are read after spoiling, so the comparison covers only what the check itself
    // might change.
    std::vector<std::string> before;
    for (const auto& name : campaignNames) before.push_back(folder.read(name));

    // The check runs in a child process. heldChanges holds its writes until a commit that never
    // comes, because the program exits with code 1 first.
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(campaignOwnedFiles());
          missionText state("VORNMission.state");
          pilot player;
          player.read("VORNMission.state");
          checkEndOfCampaign(world, state, player);
        },
        ::testing::ExitedWithCode(1), c.message)
        << c.what;

    // Back in the parent, each campaign file and the log book must read as before.
    for (std::size_t i = 0; i < campaignNames.size(); ++i) {
      EXPECT_EQ(folder.read(campaignNames[i]), before[i]) << c.what << ": " << campaignNames[i];
    }
    EXPECT_EQ(folder.read("pilotLogBook"), logBookText(logBook)) << c.what;
  }
}

// No end fires here, so a missing DataBackup is never looked at: nothing is printed and
// MissionCount stays.
TEST(endOfCampaign, anOrdinaryStepNeedsNoBackup) {
  tempFolder folder;
  scriptedConsole screen;
  campaignWorld world("nothing.mis");
  world.redBombers.add(new bomber);
  world.blueBombers.add(new bomber);
  writeCampaign(folder, "  player W_RAF_1.010", logBookFields());
  // No backup at all.
  fs::remove_all("DataBackup");
  missionText state("VORNMission.state");
  pilot player;
  player.read("VORNMission.state");
  checkEndOfCampaign(world, state, player);
  EXPECT_EQ(campaignEndMessage, noReset);
  EXPECT_EQ(folder.read("MissionCount"), "working MissionCount\n");
  EXPECT_EQ(screen.printed(), "");
}
