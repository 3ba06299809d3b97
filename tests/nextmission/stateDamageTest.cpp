// A damaged "VORNMission.state" met by a whole Vornhold run: reported before the
// run reads or writes anything, so that the folder stays byte for byte as it was;
// what the campaign's own course takes from the state goes on as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "setup/vornforgeRoad.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// The example campaign as Vornforge sets it up, ready for Vornhold's first run.
folderSnapshot exampleCampaign(const tempFolder& folder) {
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole answers(hostFile(examples + "/vornforge-answers.txt"));
        std::_Exit(runVornforge());
      },
      ::testing::ExitedWithCode(0), "");
  return snapshotOf(folder.path());
}

// The state without the sections whose headers begin with one of the texts
// given (header and lines) and without the other lines that begin with one.
std::string without(const std::string& state, const std::vector<std::string>& beginnings) {
  std::string kept;
  bool inDroppedSection = false;
  std::istringstream lines(state);
  std::string line;
  while (std::getline(lines, line)) {
    bool named = false;
    for (const std::string& beginning : beginnings) named = named || line.rfind(beginning, 0) == 0;
    if (!line.empty() && line[0] == '[') inDroppedSection = named;
    if (!named && !inDroppedSection) kept += line + "\n";
  }
  return kept;
}

const char* const withCopyMessage =
    "Please wait...\n\n\n\n\nVORNMission.state file corrupt!\n\n"
    "A copy of the campaign's start is in the \"DataBackup\" folder.\n\n"
    "Press 'c' and then ENTER to continue.\n";
const char* const withoutCopyMessage =
    "Please wait...\n\n\n\n\nVORNMission.state file corrupt!\n\n"
    "Please delete it and run the application again.\n\n"
    "Press 'c' and then ENTER to continue.\n";

}  // namespace

TEST(stateDamageDeathTest, aDamagedStateIsReportedAndTheRunChangesNothing) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const folderSnapshot campaign = exampleCampaign(folder);
  const std::string state = campaign.at("VORNMission.state");
  struct damage {
    const char* what;
    std::string state;
    bool backup;
    const char* message;
  };
  const damage damages[] = {
      {"empty", "", true, withCopyMessage},
      {"cut in half", state.substr(0, state.size() / 2), true, withCopyMessage},
      {"without its stationary objects", without(state, {"[Stationary]"}), true, withCopyMessage},
      {"a listed column without its road", without(state, {"[0_Chief_Road]"}), true, withCopyMessage},
      {"a listed group without its waypoints", without(state, {"[W_LW_SG_1.01_Way]"}), true, withCopyMessage},
      {"blank lines only", "\r\n\r\n  \r\n", true, withCopyMessage},
      {"without its player line", without(state, {"  player "}), true, withCopyMessage},
      {"cut after the map line", state.substr(0, state.find("\r\n", state.find("  MAP ")) + 2), true, withCopyMessage},
      {"without its player line, without a backup", without(state, {"  player "}), false, withoutCopyMessage},
      {"empty, without a backup", "", false, withoutCopyMessage},
  };
  for (const damage& d : damages) {
    SCOPED_TRACE(d.what);
    folderSnapshot damaged = campaign;
    damaged["VORNMission.state"] = d.state;
    if (!d.backup) damaged.erase("DataBackup/VORNMission.state");
    restoreSnapshot(folder.path(), damaged);
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          std::_Exit(runVornhold());
        },
        ::testing::ExitedWithCode(1), d.message);
    const folderSnapshot left = snapshotOf(folder.path());
    EXPECT_TRUE(left == damaged) << differencesOf(damaged, left);
  }
}

TEST(stateDamageDeathTest, whatTheCampaignTookFromTheStateOrAStateWithoutBackupGoesOn) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const folderSnapshot campaign = exampleCampaign(folder);
  const std::string state = campaign.at("VORNMission.state");
  struct course {
    const char* what;
    std::string state;
    bool backup;
  };
  const course courses[] = {
      {"a destroyed group", without(state, {"  W_LW_SG_1.01\r", "[W_LW_SG_1.01]", "[W_LW_SG_1.01_Way]"}), true},
      {"a destroyed column", without(state, {"  4_Chief ", "[4_Chief_Road]"}), true},
      {"every column destroyed", without(state, {"  0_Chief ", "  1_Chief ", "  2_Chief ", "  3_Chief ", "  4_Chief ",
                                                 "  5_Chief ", "  6_Chief ", "  7_Chief ", "[0_Chief_Road]",
                                                 "[1_Chief_Road]", "[2_Chief_Road]", "[3_Chief_Road]",
                                                 "[4_Chief_Road]", "[5_Chief_Road]", "[6_Chief_Road]",
                                                 "[7_Chief_Road]"}),
       true},
      {"cut in half, without a backup", state.substr(0, state.size() / 2), false},
  };
  for (const course& c : courses) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.state, state);
    folderSnapshot start = campaign;
    start["VORNMission.state"] = c.state;
    if (!c.backup) start.erase("DataBackup/VORNMission.state");
    restoreSnapshot(folder.path(), start);
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          std::_Exit(runVornhold());
        },
        ::testing::ExitedWithCode(0), "The next mission file was just saved");
  }
}
