/*
 * Tests the campaign's file handling, with a temporary folder as the working folder so that every
 * relative name lands in it. The tests cover deleting the campaign's own files, emptying and
 * removing "DataBackup", and backing up after the edit pause. They also cover restoring from a
 * folder whose name the user types. A scripted console supplies the answers and records what is
 * printed. Where the system allows links, a link in the backup folder's place is checked so that
 * nothing behind it changes.
 */
#include "setup/campaignFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fileEntry.h"
#include "platform/pathText.h"
#include "support/links.h"
#include "support/pilotFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace fs = std::filesystem;

namespace {

// Every file the campaign owns; removal must delete each of them.
const char* const campaignNames[] = {
    "campaignTime", "chiefs.dat", "facilities.dat", "factories.dat",      "MissionCount",
    "mode",         "planes.dat", "VORNMission.briefing", "VORNMission.mis", "VORNMission.state",
    "static.dat",   "subcontractors.dat", "kill.log", "kill.log.evaluated", "cBlitz"};

// The subset that a backup copies. MissionCount, the kill logs, the mission and the briefing are
// not in it.
const char* const backedUpNames[] = {"campaignTime", "chiefs.dat", "facilities.dat",
                                     "factories.dat", "mode",      "planes.dat",
                                     "VORNMission.state", "static.dat", "subcontractors.dat",
                                     "cBlitz"};

// Each campaign file holds "<name> content\n", so a copy can be matched to its source by content.
// Ranks, the pilot's log book and the template must survive removal.
void writeCampaign(const tempFolder& folder) {
  for (const char* name : campaignNames) folder.write(name, std::string(name) + " content\n");
  folder.write("ranks", "Sgt\n");
  folder.write("pilotLogBook", "book");
  folder.write("template.mis", "[PARTS]\n");
}

const char* const editPauseText =
    "\n\nYour campaign files have just been created.\n"
    "Now is the moment to edit Your .dat files and\n"
    "replace generic place names, factory names etc.\n"
    "by proper names. If You wish to do so, please open\n"
    "up the .dat files in a text editor and complete the task.\n"
    "When You' re done, come back to this window and continue.\n\n"
    "Press 'c' and then ENTER to continue.\n\n\n"
    "\nJust backed up the files...\n\n";

}  // namespace

TEST(campaignFiles, removalDeletesTheCampaignAndKeepsThePilotAndOtherFiles) {
  tempFolder folder;
  writeCampaign(folder);
  removeCampaignFiles();
  for (const char* name : campaignNames) EXPECT_FALSE(folder.exists(name)) << name;
  EXPECT_TRUE(folder.exists("ranks"));
  EXPECT_TRUE(folder.exists("pilotLogBook"));
  EXPECT_TRUE(folder.exists("template.mis"));
  removeCampaignFiles();  // nothing left to delete: nothing fails
}

// A subfolder keeps the backup folder in place, and only its files go. Once it holds files alone,
// the folder itself is removed. A plain file of that name is left alone.
TEST(campaignFiles, backupFolderLosesItsFilesButNeverASubfolder) {
  tempFolder folder;
  fs::create_directories("DataBackup/keep");
  folder.write("DataBackup/mode", "0");
  folder.write("DataBackup/keep/precious", "x");
  removeBackupFolder();
  EXPECT_FALSE(folder.exists("DataBackup/mode"));
  EXPECT_TRUE(folder.exists("DataBackup/keep/precious"));

  fs::remove_all("DataBackup/keep");
  folder.write("DataBackup/planes.dat", "p");
  removeBackupFolder();
  EXPECT_FALSE(folder.exists("DataBackup"));
  removeBackupFolder();  // no folder: nothing happens

  folder.write("DataBackup", "");  // a file of that name is no backup folder
  removeBackupFolder();
  EXPECT_TRUE(folder.exists("DataBackup"));
}

TEST(campaignFiles, backUpWaitsForTheEditThenCopiesTheCampaignOverOlderCopies) {
  tempFolder folder;
  writeCampaign(folder);
  // The missing subcontractors.dat must produce no copy. The old DataBackup/mode must be
  // overwritten.
  fs::remove("subcontractors.dat");
  fs::create_directory("DataBackup");
  folder.write("DataBackup/mode", "old");
  // The pause ignores the line "x" and accepts " c"; the expected text holds the prompt once.
  scriptedConsole screen("x\n c\n");
  backUpCampaignFiles();
  EXPECT_EQ(screen.printed(), editPauseText);
  for (const char* name : backedUpNames) {
    const std::string copy = std::string("DataBackup/") + name;
    if (std::string(name) == "subcontractors.dat") {
      EXPECT_FALSE(folder.exists(copy));
    } else {
      EXPECT_EQ(folder.read(copy), folder.read(name)) << name;
    }
  }
  for (const char* name : {"MissionCount", "kill.log", "VORNMission.mis", "VORNMission.briefing",
                           "ranks", "pilotLogBook"}) {
    EXPECT_FALSE(folder.exists(std::string("DataBackup/") + name)) << name;
  }
}

TEST(campaignFiles, backUpWhenTheConsoleInputHasEndedStillCopies) {
  tempFolder folder;
  writeCampaign(folder);
  // With no input at all, the pause ends and the copy is still made.
  scriptedConsole screen("");
  backUpCampaignFiles();
  EXPECT_EQ(folder.read("DataBackup/mode"), "mode content\n");
}

namespace {

// "planes.dat" of one group, as its store writes it.
std::string planesText(const tempFolder& folder) {
  // Builds planes.dat through its store and then deletes it, so the working folder starts without
  // one.
  airGroupStore groups;
  groupFixture group;
  group.name = "W_RAF_1.01";
  addGroup(groups, group);
  groups.write();
  const std::string text = folder.read("planes.dat");
  fs::remove("planes.dat");
  return text;
}

}  // namespace

TEST(campaignFiles, restoreFindsTheBackupWhateverTheSeparatorsTyped) {
  // Slash, backslash, '|' and a trailing separator must all lead to the same backup folder.
  for (const std::string typed :
       {"saved/old campaign", "saved\\old campaign", "saved|old campaign", "saved\\old campaign\\",
        "saved/old campaign/"}) {
    tempFolder folder;
    const std::string planes = planesText(folder);
    fs::create_directories("saved/old campaign");
    folder.write("saved/old campaign/VORNMission.state", "[PARTS]\n  player x\r\n[AirGroups]\n  x.01\n");
    folder.write("saved/old campaign/mode", "0");
    folder.write("saved/old campaign/campaignTime", "713606400\r\n713606400\r\n1\n0\n224\n92");
    folder.write("saved/old campaign/cBlitz", "1");
    // The backup's copy has Windows line ends, yet the restored file must equal the store's own
    // text.
    folder.write("saved/old campaign/planes.dat", windowsLines(planes));
    folder.write("subcontractors.dat", "stays");
    scriptedConsole screen;
    ASSERT_TRUE(restoreFromBackupFolder(typed)) << typed;
    EXPECT_EQ(screen.printed(), "");
    // The state in the simulator's line ends, the others with '\n', a line end
    // added where the owner wrote none.
    EXPECT_EQ(folder.read("VORNMission.state"), "[PARTS]\r\n  player x\r\n[AirGroups]\r\n  x.01\r\n");
    EXPECT_EQ(folder.read("mode"), "0\n");
    EXPECT_EQ(folder.read("cBlitz"), "1\n");
    EXPECT_EQ(folder.read("planes.dat"), planes);
    // Each "\r\n" becomes "\n", and a line end is added after the last value.
    EXPECT_EQ(folder.read("campaignTime"), "713606400\n713606400\n1\n0\n224\n92\n");
    // A store the backup lacks is not written.
    EXPECT_EQ(folder.read("subcontractors.dat"), "stays");
    EXPECT_FALSE(folder.exists("chiefs.dat"));
  }
}

TEST(campaignFiles, restoreFromAFolderWithoutAStateWritesNothing) {
  tempFolder folder;
  fs::create_directories("empty");
  folder.write("empty/mode", "0");
  scriptedConsole screen;
  // Without VORNMission.state the folder is no backup: the restore prints a message and writes
  // neither mode nor campaignTime.
  EXPECT_FALSE(restoreFromBackupFolder("empty"));
  EXPECT_EQ(screen.printed(),
            "\n\nThe folder specified:\nempty\ndoesn' t contain a campaign backup!\n\n");
  EXPECT_FALSE(folder.exists("mode"));
  EXPECT_FALSE(folder.exists("campaignTime"));
}

namespace {

// A link named "DataBackup" to a folder outside the campaign's, holding a file of
// its own; false, and why, where the system lets no link be made.
bool linkBackupElsewhere(const tempFolder& folder, const fs::path& elsewhere, std::string& whyNot) {
  fs::create_directory(elsewhere);
  folder.write(pathText(elsewhere / "planes.dat"), "not the campaign's\n");
  // Writes a file of its own behind the link, so any change to it would show.
  return makeFolderLink(elsewhere, folder.path() / "DataBackup", whyNot);
}

}  // namespace

TEST(campaignFiles, aLinkInTheBackupFolderPlaceIsRemovedOrReplacedButNothingBehindItTouched) {
  tempFolder folder;
  const fs::path elsewhere = folder.beside("-elsewhere");
  std::string whyNot;
  if (!linkBackupElsewhere(folder, elsewhere, whyNot)) {
    fs::remove_all(elsewhere);
    GTEST_SKIP() << whyNot;
  }
  // Only the link goes; the file behind it keeps its content.
  removeBackupFolder();
  EXPECT_EQ(entryKindOf("DataBackup"), entryKind::none);
  EXPECT_EQ(folder.read(pathText(elsewhere / "planes.dat")), "not the campaign's\n");

  ASSERT_TRUE(makeFolderLink(elsewhere, folder.path() / "DataBackup", whyNot)) << whyNot;
  writeCampaign(folder);
  {
    scriptedConsole script("c\n");
    // A backup over a link replaces it with a real folder and copies into that folder, not through
    // the link.
    backUpCampaignFiles();
  }
  EXPECT_FALSE(isLink("DataBackup"));
  EXPECT_EQ(folder.read("DataBackup/planes.dat"), "planes.dat content\n");
  EXPECT_EQ(folder.read(pathText(elsewhere / "planes.dat")), "not the campaign's\n");
  fs::remove_all(elsewhere);
}
