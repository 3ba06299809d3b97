// Vornhold stopped at every operation that changes the disk: a write, rename or
// removal that fails (a full disk, a file another program holds), or the process
// killed right there. The run after it, without the fault, must leave the folder
// byte for byte as one uninterrupted run leaves it: no flight counted twice, no
// file lost, no temporary file left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "setup/vornforgeRoad.h"
#include "support/faultyFiles.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string plays = VORN_CAMPAIGN_PLAY_DIR;

bool holdsLeftovers(const folderSnapshot& files) {
  for (const auto& [name, content] : files) {
    if (name.find(".vorn-new") != std::string::npos || name.find("vorn-commit") != std::string::npos) return true;
  }
  return false;
}

// The example campaign as Vornforge sets it up, with `log` as the flown mission's
// event log. Each run happens in a process of its own, as the programs run, so
// that this process's own state stays that of a fresh start.
folderSnapshot campaignAfterFlight(const tempFolder& folder, const std::string& log) {
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole answers(hostFile(examples + "/vornforge-answers.txt"));
        std::_Exit(runVornforge());
      },
      ::testing::ExitedWithCode(0), "");
  folderSnapshot flown = snapshotOf(folder.path());
  flown["kill.log"] = hostFile(plays + "/" + log);
  return flown;
}

// One Vornhold run from `start`, ending as an ordinary run ends; the count of its
// disk operations when asked.
void runVornholdFrom(const tempFolder& folder, const folderSnapshot& start, long* operations = nullptr) {
  restoreSnapshot(folder.path(), start);
  const fs::path countFile = folder.path().string() + ".count";
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        faultyFiles counting;
        const int exitCode = runVornhold();
        std::ofstream(countFile) << counting.count();
        std::_Exit(exitCode);
      },
      ::testing::ExitedWithCode(0), "");
  if (operations != nullptr) std::ifstream(countFile) >> *operations;
  fs::remove(countFile);
}

void sweepVornhold(const std::string& log, faultyFiles::fault kind) {
  tempFolder folder;
  const folderSnapshot start = campaignAfterFlight(folder, log);
  long operations = 0;
  runVornholdFrom(folder, start, &operations);
  const folderSnapshot finished = snapshotOf(folder.path());
  ASSERT_GT(operations, 10);
  EXPECT_FALSE(holdsLeftovers(finished));
  EXPECT_EQ(finished.count("kill.log"), 0u);

  std::set<folderSnapshot> finishedFrom = {start};
  for (long n = 1; n <= operations; ++n) {
    restoreSnapshot(folder.path(), start);
    if (kind == faultyFiles::fault::fail) {
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen("c\n");
            faultyFiles failing(n, kind);
            std::_Exit(runVornhold());
          },
          ::testing::ExitedWithCode(1), "could not be .+: simulated failure\nPress 'c'")
          << "operation " << n;
    } else {
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen("c\n");
            faultyFiles killing(n, kind);
            std::_Exit(runVornhold());
          },
          ::testing::ExitedWithCode(faultyFiles::killedExitCode), "")
          << "operation " << n;
    }
    const folderSnapshot left = snapshotOf(folder.path());
    if (finishedFrom.count(left) > 0) continue;
    runVornholdFrom(folder, left);
    const folderSnapshot repeated = snapshotOf(folder.path());
    EXPECT_TRUE(repeated == finished) << "operation " << n << " of " << operations << ": "
                                      << differencesOf(finished, repeated);
    if (repeated == finished) finishedFrom.insert(left);
  }
}

}  // namespace

TEST(killedVornholdRunDeathTest, twoRunsAfterOneFlightCountItOnceAsARunWithoutAnEventLogWould) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const folderSnapshot flown = campaignAfterFlight(folder, "run01.log");
  runVornholdFrom(folder, flown);
  folderSnapshot once = snapshotOf(folder.path());
  EXPECT_EQ(once.count("kill.log"), 0u);
  EXPECT_EQ(once["kill.log.evaluated"], flown.at("kill.log"));
  runVornholdFrom(folder, once);
  const folderSnapshot twice = snapshotOf(folder.path());

  once.erase("kill.log");
  runVornholdFrom(folder, once);
  const folderSnapshot withoutLog = snapshotOf(folder.path());
  EXPECT_TRUE(twice == withoutLog) << differencesOf(withoutLog, twice);
}

TEST(killedVornholdRunDeathTest, aDamagedFileInTheFirstPhaseLeavesTheFlightToTheRunAfterTheRepair) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const folderSnapshot flown = campaignAfterFlight(folder, "run01.log");
  runVornholdFrom(folder, flown);
  const folderSnapshot finished = snapshotOf(folder.path());

  folderSnapshot damaged = flown;
  damaged["static.dat"] += "artillery cut short @@@!#$\n";
  restoreSnapshot(folder.path(), damaged);
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        std::_Exit(runVornhold());
      },
      ::testing::ExitedWithCode(1), "static.dat file corrupt!");
  const folderSnapshot stopped = snapshotOf(folder.path());
  EXPECT_TRUE(stopped == damaged) << differencesOf(damaged, stopped);

  runVornholdFrom(folder, flown);
  const folderSnapshot repaired = snapshotOf(folder.path());
  EXPECT_TRUE(repaired == finished) << differencesOf(finished, repaired);
}

TEST(killedVornholdRunDeathTest, aFailedOperationOfAnOrdinaryRunIsFinishedByTheNextRun) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornhold("run01.log", faultyFiles::fault::fail);
}

TEST(killedVornholdRunDeathTest, aKillAtAnyOperationOfAnOrdinaryRunIsFinishedByTheNextRun) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornhold("run01.log", faultyFiles::fault::kill);
}

TEST(killedVornholdRunDeathTest, aFailedOperationOfARunThatResetsTheCampaignIsFinishedByTheNextRun) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornhold("run08.log", faultyFiles::fault::fail);
}

TEST(killedVornholdRunDeathTest, aKillAtAnyOperationOfARunThatResetsTheCampaignIsFinishedByTheNextRun) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  sweepVornhold("run08.log", faultyFiles::fault::kill);
}
