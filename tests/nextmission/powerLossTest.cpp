// The power lost at every operation that changes the disk, in a whole Vornhold
// run (after an ordinary flight and after the pilot's death) and a whole
// Vornforge set-up, with the disk keeping any of the folder changes that were
// not yet flushed (tests/support/powerLossFiles.h). The run the user starts
// once the power is back must end byte for byte as one uninterrupted run: no
// flight lost or counted twice, no set-up half made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "campaign/files/campaignFileSet.h"
#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "platform/commitJournal.h"
#include "platform/heldChanges.h"
#include "setup/vornforgeRoad.h"
#include "support/exampleSetUpAnswers.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/powerLossFiles.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string plays = VORN_CAMPAIGN_PLAY_DIR;

enum class road { vornforge, vornhold };

std::string answersFor(road program, const tempFolder& folder) {
  return program == road::vornforge ? exampleSetUpAnswers(examples, folder) : "c\n";
}

int runRoad(road program) { return program == road::vornforge ? runVornforge() : runVornhold(); }

// One run in a process of its own, as the programs run, ending as an ordinary
// run ends. The disk is not made to flush (powerLossFiles), which would only
// slow the sweep down.
void runToTheEnd(road program, const tempFolder& folder) {
  const std::string answers = answersFor(program, folder);
  EXPECT_EXIT(
      {
        powerLossFiles unrecorded{fs::path()};
        scriptedErrorConsole screen(answers);
        std::_Exit(runRoad(program));
      },
      ::testing::ExitedWithCode(0), "");
}

// The run the user starts once the power is back. What Vornforge asks depends on
// what it finds once it has finished what the loss left, so that is done first,
// but for the set-up's last commit, which the run must find itself to know that
// it only has to tell of it (as Vornhold must, to know what it finished).
void runAfterTheLoss(road program, const tempFolder& folder) {
  EXPECT_EXIT(
      {
        powerLossFiles unrecorded{fs::path()};
        if (program == road::vornforge && !setUpsLastCommitLeft()) {
          heldChanges finishing(campaignOwnedFiles());
        }
        scriptedErrorConsole screen(answersFor(program, folder));
        std::_Exit(runRoad(program));
      },
      ::testing::ExitedWithCode(0), "");
}

// One run that records, before each of its operations, what a power loss there
// would leave (tests/support/powerLossFiles.h) in `records`.
void recordLosses(road program, const tempFolder& folder, const fs::path& records) {
  const std::string answers = answersFor(program, folder);
  fs::create_directories(records);
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen(answers);
        powerLossFiles recording(records);
        std::_Exit(runRoad(program));
      },
      ::testing::ExitedWithCode(0), "");
}

// States that differ only in temporary files that no journal names lead to the
// same run: it removes them first. One of them is tried.
diskImage withoutLooseTemporaries(diskImage image) {
  if (image.files.count(commitJournalName) > 0) return image;
  const std::string ending = temporaryFileEnding;
  for (auto file = image.files.begin(); file != image.files.end();) {
    const std::string& name = file->first;
    const bool loose = name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    file = loose ? image.files.erase(file) : std::next(file);
  }
  return image;
}

}  // namespace

struct lossCase {
  const char* name;
  const char* what;
  road program;
  const char* log;  // the flown mission's event log, for Vornhold
};

void PrintTo(const lossCase& c, std::ostream* out) { *out << c.what; }

class powerLossDeathTest : public ::testing::TestWithParam<lossCase> {};

// One table over every operation: each row is a test of its own, so that the
// rows run side by side.
TEST_P(powerLossDeathTest, whatEverTheDiskKeptTheNextRunEndsAsOneUninterruptedRun) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  const lossCase& c = GetParam();
  tempFolder folder;
  const fs::path records = folder.beside(".losses");
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  if (c.program == road::vornhold) {
    runToTheEnd(road::vornforge, folder);
    folder.write("kill.log", hostFile(plays + "/" + c.log));
  }
  const diskImage start{snapshotOf(folder.path()), {}};
  runToTheEnd(c.program, folder);
  const folderSnapshot finished = snapshotOf(folder.path());

  restoreImage(folder.path(), start);
  recordLosses(c.program, folder, records);
  std::set<diskImage> tried;
  long losses = 0;
  for (long at = 1; fs::exists(records / std::to_string(at)); ++at) {
    ++losses;
    for (const diskImage& left : crashStatesOf(records / std::to_string(at))) {
      if (!tried.insert(withoutLooseTemporaries(left)).second) continue;
      restoreImage(folder.path(), left);
      runAfterTheLoss(c.program, folder);
      const folderSnapshot repeated = snapshotOf(folder.path());
      EXPECT_TRUE(repeated == finished)
          << c.what << ", power lost at operation " << at << ": " << differencesOf(finished, repeated);
    }
  }
  fs::remove_all(records);
  EXPECT_GT(losses, 10) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    , powerLossDeathTest,
    ::testing::Values(lossCase{"setUp", "a set-up", road::vornforge, nullptr},
                      lossCase{"ordinaryFlight", "a run after an ordinary flight", road::vornhold, "run01.log"},
                      lossCase{"pilotsDeath", "a run after the pilot's death", road::vornhold, "run08.log"}),
    [](const ::testing::TestParamInfo<lossCase>& info) { return std::string(info.param.name); });

// The power lost just after a run has ended, before the removal of its last
// journal was flushed, and then a new flight: the next run counts it, whatever
// the disk kept. And the power lost in that next run while the earlier removal
// may still be unsure: the run after it ends as the two flights evaluated
// without a loss (an old journal never comes back beside the new run's
// temporary files of the same names). The sweep of the next run stops once its
// disk can no longer bring the old journal back; the whole-run sweeps above
// cover the rest.
TEST(powerLossAfterARunDeathTest, aFlightFlownAfterALossThatFollowsAFinishedRunIsCounted) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  const fs::path records = folder.beside(".losses");
  const std::string secondLog = hostFile(plays + "/run02.log");
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  runToTheEnd(road::vornforge, folder);
  folder.write("kill.log", hostFile(plays + "/run01.log"));
  const diskImage flown{snapshotOf(folder.path()), {}};
  runToTheEnd(road::vornhold, folder);
  folder.write("kill.log", secondLog);
  runToTheEnd(road::vornhold, folder);
  const folderSnapshot bothEvaluated = snapshotOf(folder.path());

  restoreImage(folder.path(), flown);
  fs::create_directories(records / "first");
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        powerLossFiles recording(records / "first");
        const int code = runVornhold();
        recording.recordTo(records / "end");
        std::_Exit(code);
      },
      ::testing::ExitedWithCode(0), "");
  const folderSnapshot firstEvaluated = snapshotOf(folder.path());
  std::string oldJournal;
  for (const diskImage& left : crashStatesOf(records / "end")) {
    const auto journal = left.files.find(commitJournalName);
    if (journal != left.files.end()) oldJournal = journal->second;
    restoreImage(folder.path(), left);
    folder.write("kill.log", secondLog);
    runAfterTheLoss(road::vornhold, folder);
    const folderSnapshot repeated = snapshotOf(folder.path());
    EXPECT_TRUE(repeated == bothEvaluated) << "power lost after the run: " << differencesOf(bothEvaluated, repeated);
  }
  ASSERT_FALSE(oldJournal.empty()) << "the last journal's removal was sure at the end of the run";

  restoreSnapshot(folder.path(), firstEvaluated);
  folder.write("kill.log", secondLog);
  fs::create_directories(records / "second");
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        powerLossFiles recording(records / "second", records / "end");
        std::_Exit(runVornhold());
      },
      ::testing::ExitedWithCode(0), "");
  bool oldJournalMayComeBack = true;
  for (long at = 1; oldJournalMayComeBack && fs::exists(records / "second" / std::to_string(at)); ++at) {
    oldJournalMayComeBack = false;
    for (const diskImage& left : crashStatesOf(records / "second" / std::to_string(at))) {
      const auto journal = left.files.find(commitJournalName);
      if (journal != left.files.end() && journal->second == oldJournal) oldJournalMayComeBack = true;
      restoreImage(folder.path(), left);
      runAfterTheLoss(road::vornhold, folder);
      const folderSnapshot repeated = snapshotOf(folder.path());
      EXPECT_TRUE(repeated == bothEvaluated)
          << "power lost at operation " << at << " of the next run: " << differencesOf(bothEvaluated, repeated);
    }
  }
  fs::remove_all(records);
}
