// Two runs at once in one folder, started as the user starts them: the programs
// themselves, each in a process of its own. While one run waits at a pause it
// holds the folder, and a second run is refused before it has looked at or
// changed anything; once the first is killed, the next run goes on, save that
// Vornhold then refuses the set-up that the killed Vornforge did not finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <system_error>
#include <string>

#include "exampleFiles.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "support/exampleSetUpAnswers.h"
#include "support/folderSnapshot.h"
#include "support/programProcess.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

enum class program { vornforge, vornhold };

std::string pathOf(program which) {
  return which == program::vornforge ? VORN_VORNFORGE_PROGRAM : VORN_VORNHOLD_PROGRAM;
}

// The console's text as the programs print it: a Windows console stream writes
// every line end as a carriage return and a line feed.
std::string printedLines(const std::string& text) {
#ifdef _WIN32
  return windowsLines(text);
#else
  return text;
#endif
}

const std::string pauseLine = "Press 'c' and then ENTER to continue!";

// A fresh set-up's answers; their last four lines answer its four pauses.
std::string setUpAnswers() { return hostFile(examples + "/vornforge-answers.txt"); }

// The set-up's answers without their last `count` lines.
std::string answersWithoutLast(int count) {
  const std::string answers = setUpAnswers();
  std::string::size_type end = answers.size();
  // The answers end with a line break: each step goes back over one line.
  for (int line = 0; line < count; ++line) end = answers.rfind('\n', end - 2) + 1;
  return answers.substr(0, end);
}

// Vornforge waits at its edit pause, the campaign's first files committed.
void waitAtEditPause(programProcess& vornforge) {
  vornforge.write(answersWithoutLast(4));
  ASSERT_TRUE(vornforge.readUntil("Now is the moment to edit Your .dat files"));
  ASSERT_TRUE(vornforge.readUntil("Press 'c' and then ENTER to continue."));
}

// Vornhold waits at its last pause, the next mission saved.
void waitAtLastPause(programProcess& vornhold) {
  ASSERT_TRUE(vornhold.readUntil("The next mission file was just saved."));
  ASSERT_TRUE(vornhold.readUntil(pauseLine));
}

void setUpFlownCampaign(const tempFolder& folder) {
  programProcess vornforge(pathOf(program::vornforge), folder.path());
  vornforge.write(setUpAnswers());
  ASSERT_EQ(vornforge.finish(), 0) << vornforge.output();
  folder.write("kill.log", hostFile(examples + "/kill.log"));
}

struct runsAtOnce {
  const char* name;
  program first;  // Vornhold waits at its last pause, Vornforge at its edit pause
  program second;
  // The second's input while it is refused, and once the first has been killed
  // (a set-up killed at its edit pause is finished by the next Vornforge from
  // there, and refused by Vornhold).
  std::string (*refusedInput)(const tempFolder&);
  std::string (*laterInput)(const tempFolder&);
  const char* laterDone;  // what the later run prints once it has done its work
  int laterExitCode;
};

// Names the row where a failure is reported.
void PrintTo(const runsAtOnce& row, std::ostream* out) { *out << row.name; }

std::string pauseAnswer(const tempFolder&) { return "c\n"; }

std::string setUpAnswersHere(const tempFolder& folder) { return exampleSetUpAnswers(examples, folder); }

const runsAtOnce pairs[] = {
    {"vornholdWhileVornholdWaits", program::vornhold, program::vornhold, pauseAnswer, pauseAnswer,
     "The next mission file was just saved.", 0},
    {"vornholdWhileVornforgeWaits", program::vornforge, program::vornhold, pauseAnswer, pauseAnswer,
     "The set-up of this campaign did not finish; run the Vornforge.exe again to finish it.", 1},
    {"vornforgeWhileVornforgeWaits", program::vornforge, program::vornforge, setUpAnswersHere, setUpAnswersHere,
     "Saved the first .mis file!", 0},
};

class concurrentRuns : public ::testing::TestWithParam<runsAtOnce> {};

TEST_P(concurrentRuns, aSecondRunIsRefusedUnchangedWhileTheFirstLivesAndGoesOnOnceItIsKilled) {
  const runsAtOnce& row = GetParam();
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  if (row.first == program::vornhold) {
    ASSERT_NO_FATAL_FAILURE(setUpFlownCampaign(folder));
  }
  programProcess first(pathOf(row.first), folder.path());
  if (row.first == program::vornhold) {
    ASSERT_NO_FATAL_FAILURE(waitAtLastPause(first));
  } else {
    ASSERT_NO_FATAL_FAILURE(waitAtEditPause(first));
  }

  const folderSnapshot before = snapshotOf(folder.path());
  {
    programProcess refused(pathOf(row.second), folder.path());
    refused.write(row.refusedInput(folder));
    EXPECT_EQ(refused.finish(), 1);
    EXPECT_EQ(refused.output(), printedLines(std::string(anotherRunMessage) + pauseLine + "\n"));
  }
  const folderSnapshot after = snapshotOf(folder.path());
  EXPECT_TRUE(after == before) << differencesOf(before, after);

  ASSERT_TRUE(first.running()) << first.output();
  first.kill();
  programProcess later(pathOf(row.second), folder.path());
  later.write(row.laterInput(folder));
  EXPECT_EQ(later.finish(), row.laterExitCode) << later.output();
  EXPECT_EQ(later.output().find(printedLines(anotherRunMessage)), std::string::npos) << later.output();
  EXPECT_NE(later.output().find(row.laterDone), std::string::npos) << later.output();
}

// On POSIX anyone may remove the lock file while a run holds it open; Windows
// refuses. Either way no second run works beside the first, and a first run whose
// lock file was taken from it changes nothing more: it cannot tell whether a
// second run has worked meanwhile.
TEST(concurrentRuns, aLockFileRemovedAtAPauseLetsNoSecondRunInAndTheFirstChangesNothingMore) {
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  programProcess vornforge(pathOf(program::vornforge), folder.path());
  ASSERT_NO_FATAL_FAILURE(waitAtEditPause(vornforge));
  const fs::path lockFile = folder.path() / runLockFileName;
  std::error_code error;
  const bool removed = fs::remove(lockFile, error);
#ifdef _WIN32
  EXPECT_FALSE(removed);
#else
  EXPECT_TRUE(removed) << error.message();
#endif
  const folderSnapshot atPause = snapshotOf(folder.path());
  {
    programProcess vornhold(pathOf(program::vornhold), folder.path());
    vornhold.write("c\n");
    EXPECT_EQ(vornhold.finish(), 1);
    EXPECT_EQ(vornhold.output(), printedLines(std::string(anotherRunMessage) + pauseLine + "\n"));
  }
  const folderSnapshot afterSecond = snapshotOf(folder.path());
  EXPECT_TRUE(afterSecond == atPause) << differencesOf(atPause, afterSecond);

  vornforge.write(setUpAnswers().substr(answersWithoutLast(4).size()));
  if (!removed) {
    EXPECT_EQ(vornforge.finish(), 0) << vornforge.output();
    return;
  }
  EXPECT_EQ(vornforge.finish(), 1) << vornforge.output();
  EXPECT_NE(vornforge.output().find(printedLines(pathText(lockFile) +
                                                 " could not be kept: it was removed or replaced while this run was "
                                                 "working\n" + pauseLine)),
            std::string::npos)
      << vornforge.output();
  const folderSnapshot afterFirst = snapshotOf(folder.path());
  EXPECT_TRUE(afterFirst == atPause) << differencesOf(atPause, afterFirst);
}

INSTANTIATE_TEST_SUITE_P(twoPrograms, concurrentRuns, ::testing::ValuesIn(pairs),
                         [](const ::testing::TestParamInfo<runsAtOnce>& info) { return std::string(info.param.name); });

}  // namespace
