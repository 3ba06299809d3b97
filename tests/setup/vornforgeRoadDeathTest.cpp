#include "setup/vornforgeRoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/faultyFiles.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/templateMissionFixtures.h"
#include "support/windowsText.h"
#include "vornforgeSession.h"

namespace fs = std::filesystem;
using namespace vornforgeSession;

namespace {

// The patterns hold their line ends literally, which both regular-expression
// dialects of the death tests match as themselves. Only what is not written is
// checked afterwards: where death tests run the test again in a new process, the
// child works in a temporary folder of its own.
const std::string inputEnded = "\nThe console input has ended";

}  // namespace

TEST(vornforgeRoadDeathTest, inputEndingAtAQuestionEndsTheProgramWhereItStands) {
  const std::string planes = worldTemplateAnswers();
  const struct {
    const char* question;
    std::string answers;
    std::string pattern;
    const char* notWritten;
  } cases[] = {
      {"menu", "", "press ENTER!\n\n\n" + inputEnded, "cBlitz"},
      {"template name", "1\n", "Full Mission Builder:\n\n" + inputEnded, "cBlitz"},
      {"Blitz", "1\ntemplate.mis\n", "'n' for No.\n\n" + inputEnded, "cBlitz"},
      {"aircraft data", "1\ntemplate.mis\nn\n9000 ", "Action radius: " + inputEnded, "planes.dat"},
      {"start date", "1\ntemplate.mis\nn\n" + planes, "Type the year: " + inputEnded,
       "campaignTime"},
      {"nation", "1\ntemplate.mis\nn\n" + planes + "1940 8 12\n", "Other country\n\n" + inputEnded,
       "ranks"},
      {"pilot's name", "1\ntemplate.mis\nn\n" + planes + "1940 8 12\n1\n",
       "name of the pilot:\n" + inputEnded, "pilotLogBook"},
      {"backup folder", "2\n", "the backup:\n\n" + inputEnded, "mode"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(c.answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1), c.pattern)
        << c.question;
    EXPECT_FALSE(folder.exists(c.notWritten)) << c.question;
    EXPECT_FALSE(folder.exists("VORNMission.state")) << c.question;
  }
}

TEST(vornforgeRoadDeathTest, theRemovalPauseWithoutAnAnswerDeletesNothing) {
  for (const char* answers : {"", "x y\n"}) {
    tempFolder folder;
    for (const std::string& name : campaignFiles) {
      if (name != "DataBackup") folder.write(name, "old\n");
    }
    fs::create_directory("DataBackup");
    for (const std::string& name : backupFiles) folder.write("DataBackup/" + name, "old\n");
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1),
        "You' ve done that...\n\nPress 'c' and then ENTER to continue!\n" + inputEnded)
        << answers;
    EXPECT_EQ(entriesOf(folder.path()), campaignFiles) << answers;
    EXPECT_EQ(entriesOf(folder.path() / "DataBackup"), backupFiles) << answers;
  }
}

TEST(vornforgeRoadDeathTest, aTemplateWithoutAPilotEndsTheProgramAndWritesNothing) {
  templateMissionParts mission;
  removeLine(mission.main, "player W_RAF_1.000");
  const std::string withoutPlayer = mission.text();
  const struct {
    const char* what;
    const char* answers;
    bool templateWritten;
  } cases[] = {
      {"no player line", "1\nplan.mis\nc\n", true},
      {"no player line, pause without an answer", "1\nplan.mis\n", true},
      {"no such file", "1\nplan.mis\nc\n", false},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    if (c.templateWritten) folder.write("plan.mis", windowsLines(withoutPlayer));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(c.answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1), templateQuestion + noPilot)
        << c.what;
    EXPECT_EQ(entriesOf(folder.path()),
              c.templateWritten ? std::set<std::string>{"plan.mis"} : std::set<std::string>{})
        << c.what;
  }
}

TEST(vornforgeRoadDeathTest, aFolderInWhichNoFileCanBeMadeIsToldOnceBeforeAnyQuestion) {
  tempFolder folder;
  folder.write("template.mis", windowsLines(worldTemplateLines()));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script(freshSetUpAnswers("template.mis", worldTemplateAnswers()));
        faultyFiles readOnly(1, faultyFiles::fault::fail);
        runVornforge();
      },
      ::testing::ExitedWithCode(1),
      "old campaign.\n\n.+ could not be written: simulated failure\nPress 'c' and then ENTER to continue!\n$");
  EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"template.mis"});
}

TEST(vornforgeRoadDeathTest, aTemplateNamedAsOneOfTheCampaignsOwnFilesIsRefused) {
  for (const std::string typed : {"VORNMission.mis", "./VORNMission.state", "vornmission.BRIEFING",
                                  "sub/../VORNMission.mis"}) {
    // A mission of that name without a state: no old campaign to remove first.
    tempFolder folder;
    const std::string mission = windowsLines(worldTemplateLines());
    for (const char* own : {"VORNMission.mis", "VORNMission.briefing"}) folder.write(own, mission);
    fs::create_directory("sub");
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("1\n" + typed + "\nn\nc\n");
          runVornforge();
        },
        ::testing::ExitedWithCode(1),
        "the campaign writes itself .VORNMission.mis, VORNMission.state\nor VORNMission.briefing.,"
        " and it would be overwritten.")
        << typed;
    EXPECT_EQ(entriesOf(folder.path()), (std::set<std::string>{"VORNMission.mis", "VORNMission.briefing", "sub"}))
        << typed;
    for (const char* own : {"VORNMission.mis", "VORNMission.briefing"}) {
      EXPECT_EQ(folder.read(own), mission) << typed << " " << own;
    }
  }
}
