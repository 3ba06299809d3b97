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
#include <system_error>
#include <vector>

#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "platform/heldChanges.h"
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
  const fs::path countFile = folder.beside(".count");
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

// Where a run's commits put their journals in place and removed them, as
// faultyFiles counts operations: killed before operation `placed + 1` a run
// leaves that journal with nothing of it carried out, before `removed` with all
// of it carried out but the journal's own removal, and before `removed + 1` with
// that commit done and nothing of the next one begun.
struct journalMoments {
  std::vector<long> placed;
  std::vector<long> removed;
};

class journalWatch : public faultyFiles {
 public:
  journalMoments moments;

  bool replace(const std::string& from, const std::string& to, std::string& cause) override {
    const bool done = faultyFiles::replace(from, to, cause);
    if (done && to == commitJournalName) moments.placed.push_back(count());
    return done;
  }
  bool remove(const std::string& file, std::string& cause) override {
    const bool done = faultyFiles::remove(file, cause);
    if (done && file == commitJournalName) moments.removed.push_back(count());
    return done;
  }
};

journalMoments journalMomentsOfRun(const tempFolder& folder, const folderSnapshot& start) {
  restoreSnapshot(folder.path(), start);
  const fs::path momentsFile = folder.beside(".moments");
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        journalWatch watching;
        const int exitCode = runVornhold();
        std::ofstream written(momentsFile);
        for (const long at : watching.moments.placed) written << "placed " << at << '\n';
        for (const long at : watching.moments.removed) written << "removed " << at << '\n';
        written.close();
        std::_Exit(exitCode);
      },
      ::testing::ExitedWithCode(0), "");
  journalMoments moments;
  {
    std::ifstream written(momentsFile);
    std::string what;
    long at = 0;
    while (written >> what >> at) (what == "placed" ? moments.placed : moments.removed).push_back(at);
  }
  fs::remove(momentsFile);
  return moments;
}

// The folder as a Vornhold run from `start` leaves it, killed before its `n`th
// disk operation.
folderSnapshot killedBefore(const tempFolder& folder, const folderSnapshot& start, long n) {
  restoreSnapshot(folder.path(), start);
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        faultyFiles killing(n, faultyFiles::fault::kill);
        std::_Exit(runVornhold());
      },
      ::testing::ExitedWithCode(faultyFiles::killedExitCode), "");
  return snapshotOf(folder.path());
}

// One Vornhold run in the folder as it stands, the pause answered.
void runVornholdHere(int exitCode, const std::string& printed) {
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        std::_Exit(runVornhold());
      },
      ::testing::ExitedWithCode(exitCode), printed);
}

// Something in a commit's way: a folder where it writes a file, or a file it
// replaces or removes made read-only (no write bit for anyone, which the
// programs refuse to every user, root too, as Windows refuses a read-only file).
struct obstacle {
  const char* file;
  bool folder;       // else the file made read-only
  bool secondPhase;  // the file belongs to the next mission's commit
  const char* message;
};

void putInPlace(const obstacle& row) {
  if (row.folder) {
    fs::remove(row.file);
    fs::create_directory(row.file);
    return;
  }
  ASSERT_TRUE(fs::is_regular_file(row.file)) << row.file;
  fs::permissions(row.file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Quietly when the run has taken the obstacle away itself (which the run's
// result then shows).
void takeAway(const obstacle& row) {
  std::error_code ignored;
  if (row.folder) {
    fs::remove(row.file, ignored);
  } else {
    fs::permissions(row.file, fs::perms::owner_write, fs::perm_options::add, ignored);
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

// The player may fly the mission again while a run killed after its first
// commit was decided waits, and put the new event log in the folder. The run
// that finishes the old commit must leave the new log for a run of its own: the
// old log's guarded removal finds other bytes and keeps them.
//
// The folder must then be, byte for byte, that of the same two flights evaluated
// without a kill: the journal carries the very contents the uninterrupted run
// committed for the old flight (computed from the same files and the same old
// log), the next mission is computed from the state alone (not from whatever
// event log waits), and so the run after it starts from the same folder as the
// uninterrupted run of the new flight did.
TEST(killedVornholdRunDeathTest, aFlightFlownAgainWhileAKilledRunWaitsIsLeftForARunOfItsOwn) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const folderSnapshot flown = campaignAfterFlight(folder, "run01.log");
  const std::string newLog = hostFile(plays + "/run02.log");
  runVornholdFrom(folder, flown);
  folderSnapshot flownAgain = snapshotOf(folder.path());
  flownAgain["kill.log"] = newLog;
  runVornholdFrom(folder, flownAgain);
  const folderSnapshot bothEvaluated = snapshotOf(folder.path());

  const journalMoments moments = journalMomentsOfRun(folder, flown);
  ASSERT_EQ(moments.placed.size(), 2u);
  ASSERT_EQ(moments.removed.size(), 2u);
  // Nothing of the journal carried out yet (the new log lands on the old one), and
  // all of it but the journal's removal (the new log lands where the old was removed).
  for (const long n : {moments.placed[0] + 1, moments.removed[0]}) {
    SCOPED_TRACE("killed before operation " + std::to_string(n));
    folderSnapshot stopped = killedBefore(folder, flown, n);
    const std::string journal = stopped[commitJournalName];
    ASSERT_NE(journal.find("\nlabel\t\n"), std::string::npos) << journal;
    ASSERT_NE(journal.find("\nremove\tkill.log\t"), std::string::npos) << journal;
    stopped["kill.log"] = newLog;

    runVornholdFrom(folder, stopped);
    const folderSnapshot resumed = snapshotOf(folder.path());
    EXPECT_TRUE(resumed == flownAgain) << differencesOf(flownAgain, resumed);
    runVornholdFrom(folder, resumed);
    const folderSnapshot newEvaluated = snapshotOf(folder.path());
    EXPECT_TRUE(newEvaluated == bothEvaluated) << differencesOf(bothEvaluated, newEvaluated);
  }
}

// Every target is checked before anything of its commit reaches the disk: the
// run stops naming the file and the cause, the phase in whose way it lies writes
// nothing (a first-phase obstacle leaves the folder as it was, a second-phase one
// leaves the first commit standing), and once the obstacle is gone the next run
// ends as one uninterrupted run would. A folder takes the place of a file the
// campaign may have had, whose content is gone with it: the uninterrupted run
// compared with starts without that file. Such a folder is there, not missing:
// the run names it as it starts, before either phase, and writes nothing.
TEST(killedVornholdRunDeathTest, aFolderOrReadOnlyFileInTheWayStopsItsPhaseBeforeAnythingIsWritten) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  const obstacle obstacles[] = {
      {"kill.log.evaluated", true, false, "kill.log.evaluated could not be read: Is a directory"},
      {"pilotLogBook", false, false, "pilotLogBook could not be written: Permission denied"},
      {"kill.log", false, false, "kill.log could not be removed: Permission denied"},
      {"VORNMission.briefing", true, false, "VORNMission.briefing could not be read: Is a directory"},
      {"VORNMission.mis", false, true, "VORNMission.mis could not be written: Permission denied"},
      {"VORNMission.mis", true, false, "VORNMission.mis could not be read: Is a directory"},
  };
  tempFolder folder;
  const folderSnapshot flown = campaignAfterFlight(folder, "run01.log");
  for (const obstacle& row : obstacles) {
    SCOPED_TRACE(row.message);
    folderSnapshot start = flown;
    if (row.folder) start.erase(row.file);
    runVornholdFrom(folder, start);
    const folderSnapshot finished = snapshotOf(folder.path());
    folderSnapshot expected = start;
    if (row.secondPhase) {
      // Killed at the first operation of the next mission's commit: the first
      // commit done, and of the second at most a cut temporary file, left out here.
      const journalMoments moments = journalMomentsOfRun(folder, start);
      ASSERT_EQ(moments.removed.size(), 2u);
      expected.clear();
      for (const auto& [name, content] : killedBefore(folder, start, moments.removed[0] + 1)) {
        if (name.find(".vorn-new") == std::string::npos) expected[name] = content;
      }
      ASSERT_EQ(expected.count("kill.log"), 0u);
    }
    restoreSnapshot(folder.path(), start);
    putInPlace(row);
    // The obstacle itself stays as it was put there.
    expected.entries[row.file] = snapshotOf(folder.path()).entries.at(row.file);

    runVornholdHere(1, std::string(row.message) + "\nPress 'c' and then ENTER to continue!");
    const folderSnapshot stopped = snapshotOf(folder.path());
    EXPECT_FALSE(holdsLeftovers(stopped)) << differencesOf(expected, stopped);
    EXPECT_TRUE(stopped == expected) << differencesOf(expected, stopped);

    takeAway(row);
    runVornholdHere(0, "");
    const folderSnapshot repaired = snapshotOf(folder.path());
    EXPECT_TRUE(repaired == finished) << differencesOf(finished, repaired);
  }
}
