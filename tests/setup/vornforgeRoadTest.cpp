#include "setup/vornforgeRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "campaign/files/unfinishedSetUp.h"
#include "mission/campaignWorld.h"
#include "platform/commitJournal.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "platform/systemConsole.h"
#include "support/exampleSetUpAnswers.h"
#include "support/faultyFiles.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/programProcess.h"
#include "support/tempFolder.h"
#include "support/templateMissionFixtures.h"
#include "support/windowsText.h"
#include "vornforgeSession.h"

namespace fs = std::filesystem;
using namespace vornforgeSession;

namespace {

const fs::path examples = systemPath(VORN_EXAMPLES_DIR);

std::string withoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

bool everyLineEndsWithCarriageReturn(const std::string& text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return false;
  }
  return !text.empty() && endsWith(text, "\r\n");
}

// What a program run as a process printed, its lines ending in '\n' on every system.
std::string printedBy(const programProcess& run) { return withoutCarriageReturns(run.output()); }

// A campaign set up from the small team template, in the current folder.
void setUpWorldTemplate(const tempFolder& folder) {
  folder.write("template.mis", windowsLines(worldTemplateLines()));
  std::string printed;
  ASSERT_EQ(runSession(freshSetUpAnswers("template.mis", worldTemplateAnswers()), printed), 0);
}

}  // namespace

TEST(vornforgeRoad, aFreshSetUpFromTheExampleWritesTheCampaignAndItsBackup) {
  tempFolder folder;
  fs::copy_file(examples / "template.mis", folder.path() / "template.mis");
  std::string printed;
  ASSERT_EQ(runSession(fileText(examples / "vornforge-answers.txt"), printed), 0);

  std::set<std::string> expected = campaignFiles;
  expected.insert("template.mis");
  EXPECT_EQ(entriesOf(folder.path()), expected);
  EXPECT_EQ(entriesOf(folder.path() / "DataBackup"), backupFiles);

  // The hand-over files: the first mission is written, the backup holds the
  // state before it.
  EXPECT_EQ(folder.read("mode"), "1");
  EXPECT_EQ(folder.read("DataBackup/mode"), "0");
  EXPECT_EQ(folder.read("MissionCount"), "1");
  EXPECT_EQ(folder.read("cBlitz"), "0");
  EXPECT_EQ(folder.read("DataBackup/cBlitz"), "0");
  // 12 August 1940, 08:00, kept 52 years later as the clock keeps dates before 1970.
  EXPECT_EQ(folder.read("campaignTime"), "713606400\n713606400\n1\n0\n224\n92\n");
  EXPECT_EQ(folder.read("DataBackup/campaignTime"), folder.read("campaignTime"));
  for (const char* store : {"planes.dat", "chiefs.dat", "factories.dat", "subcontractors.dat",
                            "facilities.dat", "static.dat"}) {
    EXPECT_NE(folder.read(std::string("DataBackup/") + store), "") << store;
  }
  EXPECT_EQ(folder.read("ranks"), britishRanks);
  EXPECT_EQ(folder.read("pilotLogBook"),
            "Smith\n0.000000\n0\n1\nW_RAF_F_11Sqn.01\n6\ngb\nred\nNoString\nAirfield_0\n@@!&@");

  const std::string state = folder.read("VORNMission.state");
  EXPECT_TRUE(everyLineEndsWithCarriageReturn(state));
  EXPECT_EQ(folder.read("DataBackup/VORNMission.state"), state);
  EXPECT_NE(state.find("\r\n  player W_RAF_F_11Sqn.01"), std::string::npos);
  EXPECT_EQ(state.find("[FrontMarker]"), std::string::npos);

  // The mission: the state's sections with the groups' new plans, then the front.
  const std::string mission = folder.read("VORNMission.mis");
  EXPECT_TRUE(everyLineEndsWithCarriageReturn(mission));
  const std::size_t front = mission.find("\r\n[FrontMarker]\r\n");
  ASSERT_NE(front, std::string::npos);
  const std::string markers = withoutCarriageReturns(mission.substr(front + 17));
  EXPECT_TRUE(std::regex_match(
      markers, std::regex("(  FrontMarker[0-9]+ -?[0-9]+\\.[0-9]{6} -?[0-9]+\\.[0-9]{6} [12]\n)+")))
      << markers;
  EXPECT_NE(mission.find("[W_LW_KG_2.01_Way]"), std::string::npos);

  const std::string briefing = folder.read("VORNMission.briefing");
  EXPECT_TRUE(everyLineEndsWithCarriageReturn(briefing));
  EXPECT_NE(briefing.find("[Info]"), std::string::npos);

  // The example shows every kind of object on both sides, also after the front
  // line has given its sites their sides.
  const campaignWorld world("VORNMission.state");
  const int counts[] = {
      world.redFighters.count(),       world.redBombers.count(),      world.redJabos.count(),
      world.blueFighters.count(),      world.blueBombers.count(),     world.blueJabos.count(),
      world.redVehiclects.count(),     world.redTanks.count(),        world.redTrains.count(),
      world.redShips.count(),          world.blueVehiclects.count(),  world.blueTanks.count(),
      world.blueTrains.count(),        world.blueShips.count(),       world.redFactories.count(),
      world.redSubcontractors.count(), world.blueFactories.count(),   world.blueSubcontractors.count(),
      world.redAirfields.count(),      world.redPorts.count(),        world.blueAirfields.count(),
      world.bluePorts.count(),         world.redArtillery.count(),    world.redRadars.count(),
      world.blueArtillery.count(),     world.blueRadars.count()};
  for (int list = 0; list < 26; ++list) EXPECT_GT(counts[list], 0) << "list " << list;

  EXPECT_EQ(printed.substr(0, banner.size() + menu.size() + templateQuestion.size()),
            banner + menu + templateQuestion);
  expectInOrder(printed, {"Do You plan to run this campaign with", metersNote,
                          "Please enter the data about the plane Kestrel_MkI",
                          "Please enter the data about the plane Sturm_B",
                          "When will this Vornhold start?", "Please select the nation",
                          "Please type the name of the pilot:", editPause, stateSaved, reloadCheck,
                          aboutToSave, closing});
  EXPECT_TRUE(endsWith(printed, closing));
  EXPECT_EQ(printed.find("Removing the old campaign"), std::string::npos);
}

// The mission builder writes no "[Buildings]" section for a mission without
// buildings, so "[Stationary]" may be its last: the example cut there keeps every
// stationary object, and the databases and the briefing are those of the whole.
TEST(vornforgeRoad, aTemplateEndingWithItsStationarySectionKeepsItsStationaryObjects) {
  const std::string whole = fileText(examples / "template.mis");
  const std::string cut = whole.substr(0, whole.find("[Buildings]"));
  ASSERT_NE(cut.size(), whole.size());
  std::map<std::string, std::string> written[2];
  for (int k = 0; k < 2; ++k) {
    tempFolder folder;
    folder.write("template.mis", k == 0 ? whole : cut);
    std::string printed;
    ASSERT_EQ(runSession(fileText(examples / "vornforge-answers.txt"), printed), 0);
    for (const char* name : {"planes.dat", "chiefs.dat", "static.dat", "factories.dat", "subcontractors.dat",
                             "facilities.dat", "VORNMission.briefing"}) {
      written[k][name] = folder.read(name);
    }
  }
  EXPECT_NE(written[1]["static.dat"], "");
  EXPECT_NE(written[1]["facilities.dat"], "");
  EXPECT_EQ(written[1], written[0]);
}

TEST(vornforgeRoad, wrongMenuAnswersAreAskedAgainAndATemplateNameKeepsItsBlanks) {
  tempFolder folder;
  fs::create_directory("old plans");
  folder.write("old plans/my template.mis", windowsLines(worldTemplateLines()));
  std::string printed;
  // A line starting with '1' after blanks counts as '1'; the rest of it is dropped.
  const std::string answers =
      "x\n  3 1\n 1extra\n" + freshSetUpAnswers("old plans/my template.mis", worldTemplateAnswers()).substr(2);
  ASSERT_EQ(runSession(answers, printed), 0);
  EXPECT_EQ(printed.substr(0, banner.size() + menu.size() + 2 * wrongMenuAnswer.size() +
                                  templateQuestion.size()),
            banner + menu + wrongMenuAnswer + wrongMenuAnswer + templateQuestion);
  EXPECT_EQ(folder.read("mode"), "1");
  EXPECT_NE(folder.read("VORNMission.mis").find("[FrontMarker]"), std::string::npos);
}

TEST(vornforgeRoad, pausesWhoseInputHasEndedGoOnToTheFirstMission) {
  tempFolder folder;
  folder.write("template.mis", windowsLines(worldTemplateLines()));
  std::string answers = freshSetUpAnswers("template.mis", worldTemplateAnswers());
  answers.erase(answers.find("Smith\n") + 6);
  std::string printed;
  ASSERT_EQ(runSession(answers, printed), 0);
  EXPECT_TRUE(endsWith(printed, closing));
  EXPECT_EQ(folder.read("mode"), "1");
  EXPECT_EQ(folder.read("DataBackup/mode"), "0");
}

TEST(vornforgeRoad, campaignFilesLeftWithoutAStateAreUsedAsTheyAre) {
  tempFolder folder;
  folder.write("template.mis", windowsLines(worldTemplateLines()));
  folder.write("cBlitz", "1");
  const std::string clock = "713606400\n713606400\n1\n0\n224\n92\n";
  folder.write("campaignTime", clock);
  std::string answers = freshSetUpAnswers("template.mis", worldTemplateAnswers());
  answers.erase(answers.find("n\n"), 2);           // no Blitz question
  answers.erase(answers.find("1940 8 12\n"), 10);  // no start date
  std::string printed;
  ASSERT_EQ(runSession(answers, printed), 0);
  for (const char* absent : {"Removing the old campaign", "Do You plan to run this campaign with",
                             "When will this Vornhold start?"}) {
    EXPECT_EQ(printed.find(absent), std::string::npos) << absent;
  }
  EXPECT_EQ(folder.read("cBlitz"), "1");
  EXPECT_EQ(folder.read("DataBackup/cBlitz"), "1");
  EXPECT_EQ(folder.read("DataBackup/campaignTime"), clock);
}

// The old campaign goes only together with what replaces it: a restore that
// finds no backup leaves it as it was; a new set-up removes it, event logs
// included, in its first step, and the pilot returns with his career.
TEST(vornforgeRoad, anOldCampaignIsRemovedWithTheNewOnesFirstStepButThePilotsFilesStay) {
  tempFolder folder;
  setUpWorldTemplate(folder);
  folder.write("kill.log", "[00:01:00] duration [600]\n");
  folder.write("kill.log.evaluated", "[00:01:00] duration [600]\n");
  folder.write("notes.txt", "mine");
  const folderSnapshot inPlay = snapshotOf(folder.path());
  std::string printed;
  // The rest of the line of the pause's 'c' is dropped before the menu.
  ASSERT_EQ(runSession("c and more\n2\nno backup here\n", printed), 1);
  EXPECT_EQ(printed, banner + removal + menu + backupPathQuestion +
                         "\n\nThe folder specified:\nno backup here\n"
                         "doesn' t contain a campaign backup!\n\n");
  const folderSnapshot refused = snapshotOf(folder.path());
  EXPECT_TRUE(refused == inPlay) << differencesOf(inPlay, refused);

  // The clock, the Blitz setting and the databases went with the old campaign.
  const std::string ranks = folder.read("ranks");
  ASSERT_EQ(runSession("c\n1\ntemplate.mis\nn\n" + std::string(worldTemplateAnswers()) + "1940 8 12\nc\nc\nc\nc\n",
                       printed),
            0);
  expectInOrder(printed, {removal, menu, templateQuestion, editPause, closing});
  EXPECT_EQ(printed.find("Please type the name of the pilot:"), std::string::npos);
  std::set<std::string> expected = campaignFiles;
  expected.insert("template.mis");
  expected.insert("notes.txt");
  EXPECT_EQ(entriesOf(folder.path()), expected);
  EXPECT_EQ(folder.read("ranks"), ranks);
}

TEST(vornforgeRoad, aReturningPilotOfTheOtherSideChoosesANationAgain) {
  const struct {
    const char* what;
    std::string ranks;
    const char* nationSide;
    std::string nationAnswers;
    std::string ranksAfter;
  } cases[] = {
      // Germany again is still the wrong side: asked once more, not checked again.
      {"blue pilot, red squadron", germanRanks, "de\nblue", "2\n1\n", britishRanks},
      {"red pilot, red squadron", "Marshal\nAce\n", "gb\nred", "",
       "Marshal\nAce\nNoString\nNoString\nNoString\nNoString\nNoString\nNoString\nNoString\n"
       "NoString\n"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    folder.write("ranks", c.ranks);
    folder.write("pilotLogBook", std::string("Hans\n12.500000\n2\n1\nOld_Group.01\n6\n") +
                                     c.nationSide + "\nNoString\nAirfield_0\n@@!&@");
    const std::string answers = "1\ntemplate.mis\nn\n" + std::string(worldTemplateAnswers()) +
                                "1940 8 12\n" + c.nationAnswers + "c\nc\nc\nc\n";
    std::string printed;
    ASSERT_EQ(runSession(answers, printed), 0) << c.what;
    EXPECT_EQ(folder.read("ranks"), c.ranksAfter) << c.what;
    const std::string logBook = folder.read("pilotLogBook");
    EXPECT_EQ(logBook.substr(0, logBook.find("\n", 20)), "Hans\n12.500000\n2\n1\nW_RAF_1.01")
        << c.what;
    EXPECT_NE(logBook.find("\nred\n"), std::string::npos) << c.what;
    EXPECT_EQ(printed.find("Please type the name of the pilot:"), std::string::npos) << c.what;
    if (c.nationAnswers.empty()) {
      EXPECT_EQ(printed.find(sideMismatch), std::string::npos) << c.what;
      EXPECT_EQ(printed.find("Please select the nation"), std::string::npos) << c.what;
    } else {
      expectInOrder(printed, {"When will this Vornhold start?", sideMismatch,
                              "Please select the nation", "You selected to fly for Germany",
                              reconsider, "Please select the nation",
                              "You selected to fly for Great Britain", editPause});
    }
  }
}

TEST(vornforgeRoad, aSavedBackupIsRestoredBackedUpAgainAndGivesAFirstMission) {
  tempFolder folder;
  setUpWorldTemplate(folder);
  fs::create_directories("saved/old campaign");
  for (const std::string& name : backupFiles) {
    fs::copy_file("DataBackup/" + name, "saved/old campaign/" + name);
  }
  const std::string savedState = folder.read("DataBackup/VORNMission.state");
  const std::string savedTime = folder.read("DataBackup/campaignTime");

  std::string printed;
  // Typed the Windows way, with a separator at the end.
  ASSERT_EQ(runSession("c\n2\nsaved\\old campaign\\\nc\nc\n", printed), 0);
  EXPECT_EQ(printed.substr(0, banner.size() + removal.size() + menu.size() + backupPathQuestion.size()),
            banner + removal + menu + backupPathQuestion);
  expectInOrder(printed, {backupPathQuestion, editPause, aboutToSave, closing});
  // No Blitz question (restored), no set-up questions, no reload check.
  for (const char* absent : {"Do You plan to run this campaign with", "Type altitude",
                             "Checking if errors", "Please type the name of the pilot:"}) {
    EXPECT_EQ(printed.find(absent), std::string::npos) << absent;
  }

  std::set<std::string> expected = campaignFiles;
  expected.insert("template.mis");
  expected.insert("saved");
  EXPECT_EQ(entriesOf(folder.path()), expected);
  EXPECT_EQ(entriesOf(folder.path() / "DataBackup"), backupFiles);
  EXPECT_EQ(folder.read("VORNMission.state"), savedState);
  EXPECT_EQ(folder.read("DataBackup/VORNMission.state"), savedState);
  EXPECT_EQ(folder.read("campaignTime"), savedTime);
  // Restored files end with a line end; "cBlitz" is not written again.
  EXPECT_EQ(folder.read("cBlitz"), "0\n");
  EXPECT_EQ(folder.read("DataBackup/mode"), "0\n");
  EXPECT_EQ(folder.read("mode"), "1");
  EXPECT_EQ(folder.read("MissionCount"), "1");
  EXPECT_NE(folder.read("VORNMission.mis").find("[FrontMarker]"), std::string::npos);
}

// A user's names hold letters beyond ASCII: a template typed as "Битва.mis" and
// a backup folder typed as "Sicherung Flüge\中" open as any other, in a folder
// whose own path holds such letters too (support/tempFolder.h).
TEST(vornforgeRoad, aTemplateAndABackupFolderNamedInOtherLettersSetUpAndRestoreTheCampaign) {
  tempFolder folder;
  const std::string templateName = "\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis";
  const std::string backupFolder = "Sicherung Fl\xC3\xBCge/\xE4\xB8\xAD";
  folder.write(templateName, windowsLines(worldTemplateLines()));
  std::string printed;
  ASSERT_EQ(runSession(freshSetUpAnswers(templateName, worldTemplateAnswers()), printed), 0);
  expectInOrder(printed, {templateQuestion, editPause, closing});
  const std::string setUpState = folder.read("VORNMission.state");
  EXPECT_NE(setUpState.find("player"), std::string::npos);

  fs::create_directories(systemPath(backupFolder));
  for (const std::string& name : backupFiles) {
    fs::copy_file(systemPath("DataBackup/" + name), systemPath(backupFolder + "/" + name));
  }
  ASSERT_EQ(runSession("c\n2\nSicherung Fl\xC3\xBCge\\\xE4\xB8\xAD\nc\nc\n", printed), 0);
  expectInOrder(printed, {backupPathQuestion, editPause, closing});
  EXPECT_EQ(printed.find("doesn' t contain a campaign backup"), std::string::npos);
  EXPECT_EQ(folder.read("VORNMission.state"), setUpState);
  EXPECT_EQ(folder.read("DataBackup/VORNMission.state"), setUpState);
}

// A pilot's name given in a file of answers, in the console's code page or in
// UTF-8, is kept in his log book as the UTF-8 text that the name typed at the
// console gives: one form whatever wrote the file.
TEST(vornforgeRoad, aPilotsNameFromAFileOfAnswersIsKeptAsUtf8WhateverItsCodePage) {
  std::string letter;
  if (!textOfCodePage(1252, "\xFC", letter)) GTEST_SKIP() << "no code pages on this system";
  const std::string mueller = "M\xC3\xBCller";                                      // "Müller"
  const std::string cyrillic = "\xD0\x9C\xD1\x8E\xD0\xBB\xD0\xBB\xD0\xB5\xD1\x80";  // "Мюллер"
  const std::string chinese = "\xE7\xB1\xB3\xE5\x8B\x92";                         // "米勒"
  const struct {
    unsigned codePage;
    std::string typed;
    std::string kept;
  } cases[] = {
      {1252, "M\xFCller", mueller},
      {866, "\x8C\xEE\xAB\xAB\xA5\xE0", cyrillic},
      {936, "\xC3\xD7\xC0\xD5", chinese},
      // UTF-8, although its bytes are also text of the code page.
      {1252, mueller, mueller},
      {936, cyrillic, cyrillic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    tempFolder folder;
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    scriptedConsole screen(freshSetUpAnswers("template.mis", worldTemplateAnswers(), c.typed), c.codePage);
    ASSERT_EQ(runVornforge(), 0) << screen.printed();
    const std::string logBook = folder.read("pilotLogBook");
    EXPECT_EQ(logBook.substr(0, logBook.find('\n')), c.kept);
  }
}

// The console window closed at the edit pause: a set-up, or a restore, whose
// first step is on disk and whose backup and first mission are not. Vornhold
// refuses the folder and changes nothing; Vornforge run again finishes it from
// that pause, with only the pauses to answer, and the folder ends byte for byte
// as the uninterrupted run leaves it (for the example's set-up, the files of
// tests/setup/exampleCampaign.sha256).
TEST(vornforgeRoad, aSetUpOrRestoreStoppedAtItsEditPauseIsFinishedByTheNextVornforge) {
  const std::string exampleAnswers = fileText(examples / "vornforge-answers.txt");
  // Its last four lines answer the four pauses.
  std::string::size_type beforePauses = exampleAnswers.size();
  for (int line = 0; line < 4; ++line) beforePauses = exampleAnswers.rfind('\n', beforePauses - 2) + 1;
  const struct {
    const char* what;
    bool restore;
    std::string answers;        // of the uninterrupted run
    std::string untilEditPause;  // of the stopped one
  } cases[] = {
      {"a set-up", false, exampleAnswers, exampleAnswers.substr(0, beforePauses)},
      {"a restore", true, "c\n2\nsaved\nc\nc\n", "c\n2\nsaved\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tempFolder folder;
    fs::copy_file(examples / "template.mis", folder.path() / "template.mis");
    if (c.restore) {
      std::string printed;
      ASSERT_EQ(runSession(exampleAnswers, printed), 0);
      fs::copy("DataBackup", "saved");
    }
    const folderSnapshot start = snapshotOf(folder.path());
    {
      programProcess uninterrupted(VORN_VORNFORGE_PROGRAM, folder.path());
      uninterrupted.write(c.answers);
      ASSERT_EQ(uninterrupted.finish(), 0) << uninterrupted.output();
    }
    const folderSnapshot finished = snapshotOf(folder.path());

    restoreSnapshot(folder.path(), start);
    {
      programProcess stopped(VORN_VORNFORGE_PROGRAM, folder.path());
      stopped.write(c.untilEditPause);
      ASSERT_TRUE(stopped.readUntil("Now is the moment to edit Your .dat files"));
      ASSERT_TRUE(stopped.readUntil("Press 'c' and then ENTER to continue."));
      stopped.kill();
    }
    const folderSnapshot left = snapshotOf(folder.path());
    ASSERT_EQ(left.count("VORNMission.state"), 1u);

    {
      programProcess vornhold(VORN_VORNHOLD_PROGRAM, folder.path());
      vornhold.write("c\n");
      EXPECT_EQ(vornhold.finish(), 1);
      EXPECT_EQ(printedBy(vornhold), std::string("Please wait...\n\n\n") + unfinishedSetUpMessage +
                                         "Press 'c' and then ENTER to continue!\n");
    }
    const folderSnapshot refused = snapshotOf(folder.path());
    EXPECT_TRUE(refused == left) << differencesOf(left, refused);

    programProcess again(VORN_VORNFORGE_PROGRAM, folder.path());
    again.write("c\nc\nc\n");
    ASSERT_EQ(again.finish(), 0) << again.output();
    const std::string printed = printedBy(again);
    EXPECT_EQ(printed.substr(0, banner.size()), banner);
    expectInOrder(printed, {"did not finish", editPause, reloadCheck, aboutToSave, closing});
    EXPECT_EQ(printed.find(menu), std::string::npos);
    const folderSnapshot repeated = snapshotOf(folder.path());
    EXPECT_TRUE(repeated == finished) << differencesOf(finished, repeated);
  }
}

namespace {

// Ends the process as a kill would, `after` operations once the journal of the
// set-up's last commit stands in its place: the commit is decided, and not all
// of it has reached the disk.
class killedInTheLastCommit : public faultyFiles {
 public:
  explicit killedInTheLastCommit(long after) : after(after) {}

  bool replace(const std::string& from, const std::string& to, std::string& cause) override {
    killWhenDue();
    const bool done = faultyFiles::replace(from, to, cause);
    if (done && to == commitJournalName) decided = setUpsLastCommitLeft();
    return done;
  }
  bool remove(const std::string& file, std::string& cause) override {
    killWhenDue();
    return faultyFiles::remove(file, cause);
  }
  bool flushFolder(const std::string& folder, std::string& cause) override {
    killWhenDue();
    return faultyFiles::flushFolder(folder, cause);
  }

 private:
  void killWhenDue() {
    if (decided && after-- == 0) std::_Exit(killedExitCode);
  }

  long after;
  bool decided = false;
};

}  // namespace

// The window closed (or the power lost) just after the set-up's last commit was
// decided: the next Vornforge finishes that commit as it starts, says so and
// names the first mission, and ends; nothing is removed or asked again, and the
// folder is the uninterrupted set-up's.
TEST(vornforgeRoadDeathTest, aSetUpStoppedInItsLastCommitIsFinishedByTheNextVornforgeWhichOnlyTellsOfIt) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  const std::string answers = fileText(examples / "vornforge-answers.txt");
  for (const long after : {0L, 4L}) {
    SCOPED_TRACE(after);
    tempFolder folder;
    fs::copy_file(examples / "template.mis", folder.path() / "template.mis");
    const folderSnapshot start = snapshotOf(folder.path());
    {
      programProcess uninterrupted(VORN_VORNFORGE_PROGRAM, folder.path());
      uninterrupted.write(answers);
      ASSERT_EQ(uninterrupted.finish(), 0) << uninterrupted.output();
    }
    const folderSnapshot finished = snapshotOf(folder.path());

    restoreSnapshot(folder.path(), start);
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen(answers);
          killedInTheLastCommit killing(after);
          std::_Exit(runVornforge());
        },
        ::testing::ExitedWithCode(faultyFiles::killedExitCode), "");
    ASSERT_TRUE(folder.exists(commitJournalName));

    programProcess again(VORN_VORNFORGE_PROGRAM, folder.path());
    again.write("c\n");
    ASSERT_EQ(again.finish(), 0) << again.output();
    const std::string printed = printedBy(again);
    EXPECT_EQ(printed, banner +
                           "\nThe set-up of the campaign in this folder had stopped while it saved\n"
                           "the first mission. It has just been finished.\n" +
                           closing);
    const folderSnapshot repeated = snapshotOf(folder.path());
    EXPECT_TRUE(repeated == finished) << differencesOf(finished, repeated);
  }
}
