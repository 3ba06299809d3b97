// Vornforge stopped at every operation that changes the disk: a write, rename or
// removal that fails, or the process killed right there. The user then runs it
// again and answers what it asks (a set-up stopped past its first step is
// finished from its edit pause, one stopped before it is set up anew); the
// set-up must end byte for byte as one uninterrupted set-up ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/files/campaignFileSet.h"
#include "platform/commitJournal.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "setup/vornforgeRoad.h"
#include "support/exampleSetUpAnswers.h"
#include "support/faultyFiles.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string examples = VORN_EXAMPLES_DIR;

std::string answersFor(const tempFolder& folder) { return exampleSetUpAnswers(examples, folder); }

// What the next run asks depends on what it finds once it has finished or cleared
// the interrupted commit, which it does itself as it starts: a set-up's last
// commit, it only tells of; for any other, what it asks is learnt on the folder
// as the commit leaves it, and the folder is put back.
std::string answersOfTheNextRun(const tempFolder& folder, const folderSnapshot& left) {
  if (setUpsLastCommitLeft()) return answersFor(folder);
  finishInterruptedCommit(campaignOwnedFiles());
  const std::string answers = answersFor(folder);
  restoreSnapshot(folder.path(), left);
  return answers;
}

void runVornforgeFrom(const tempFolder& folder, const folderSnapshot& start, const std::string& answers,
                      long* operations = nullptr) {
  restoreSnapshot(folder.path(), start);
  const fs::path countFile = folder.beside(".count");
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen(answers);
        faultyFiles counting;
        const int exitCode = runVornforge();
        std::ofstream(countFile) << counting.count();
        std::_Exit(exitCode);
      },
      ::testing::ExitedWithCode(0), "");
  if (operations != nullptr) std::ifstream(countFile) >> *operations;
  fs::remove(countFile);
}

void sweepVornforge(faultyFiles::fault kind) {
  tempFolder folder;
  std::ifstream example(systemPath(examples + "/template.mis"), std::ios::binary);
  std::ostringstream text;
  text << example.rdbuf();
  folderSnapshot start;
  start["template.mis"] = text.str();
  long operations = 0;
  runVornforgeFrom(folder, start, answersFor(folder), &operations);
  const folderSnapshot finished = snapshotOf(folder.path());
  ASSERT_GT(operations, 10);
  for (const auto& [name, content] : finished) {
    EXPECT_EQ(name.find(temporaryFileEnding), std::string::npos) << name;
    EXPECT_EQ(name.find(commitJournalName), std::string::npos) << name;
  }

  std::set<folderSnapshot> finishedFrom = {start};
  for (long n = 1; n <= operations; ++n) {
    restoreSnapshot(folder.path(), start);
    const std::string answers = answersFor(folder);
    if (kind == faultyFiles::fault::fail) {
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen(answers);
            faultyFiles failing(n, kind);
            std::_Exit(runVornforge());
          },
          ::testing::ExitedWithCode(1), "could not be .+: simulated failure\nPress 'c'")
          << "operation " << n;
    } else {
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen(answers);
            faultyFiles killing(n, kind);
            std::_Exit(runVornforge());
          },
          ::testing::ExitedWithCode(faultyFiles::killedExitCode), "")
          << "operation " << n;
    }
    const folderSnapshot left = snapshotOf(folder.path());
    if (finishedFrom.count(left) > 0) continue;
    runVornforgeFrom(folder, left, answersOfTheNextRun(folder, left));
    const folderSnapshot repeated = snapshotOf(folder.path());
    EXPECT_TRUE(repeated == finished) << "operation " << n << " of " << operations << ": "
                                      << differencesOf(finished, repeated);
    if (repeated == finished) finishedFrom.insert(left);
  }
}

}  // namespace

TEST(killedSetUpDeathTest, aFailedOperationIsMendedBySettingTheCampaignUpAgain) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornforge(faultyFiles::fault::fail);
}

TEST(killedSetUpDeathTest, aKillAtAnyOperationIsMendedBySettingTheCampaignUpAgain) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornforge(faultyFiles::fault::kill);
}
