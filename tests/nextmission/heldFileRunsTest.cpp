// Windows: a file that another program holds without sharing it (a virus
// scanner, a search indexer or a cloud drive's client for a moment, an editor for
// longer) is there. Either program, run as the user runs it, waits for it a
// moment; still held, the file is named with the system's cause and the run
// stops before any question and before it changes anything. A folder in a file's
// place is refused the same way. A hold that ends within the wait is no failure.
// Each case runs in a folder of its own, several at once, so that their waits
// overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "exampleFiles.h"
#include "platform/pathText.h"
#include "support/campaignFilesRead.h"
#include "support/exclusiveHold.h"
#include "support/folderSnapshot.h"
#include "support/programProcess.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

enum class program { vornforge, vornhold };

std::string pathOf(program which) {
  return which == program::vornforge ? VORN_VORNFORGE_PROGRAM : VORN_VORNHOLD_PROGRAM;
}

// What the programs printed, without the carriage returns a Windows console
// stream writes before each line feed.
std::string withoutReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

const std::string pauseLine = "Press 'c' and then ENTER to continue!\n";

struct heldCase {
  std::string what;
  program run;
  std::string entry;  // held, or made a folder
  bool folder;
  std::string answers;
  std::string line;  // what the run prints last, up to the system's cause
  std::string after;  // what follows the cause
  bool asksNothing;  // the line comes before the start menu
};

struct runningCase {
  const heldCase* row;
  fs::path folder;
  folderSnapshot before;
  std::unique_ptr<exclusiveHold> hold;
  std::unique_ptr<programProcess> run;
};

// A backup folder that a restore takes.
void writeBackup(const fs::path& folder) {
  fs::create_directory(folder / "saved");
  std::ofstream(folder / "saved" / "VORNMission.state", std::ios::binary)
      << "[MAIN]\r\n  player W_RAF_1.010\r\n[AirGroups]\r\n  W_RAF_1.01\r\n";
  std::ofstream(folder / "saved" / "campaignTime", std::ios::binary) << "713606400\n713606400\n1\n0\n224\n92\n";
  std::ofstream(folder / "saved" / "mode", std::ios::binary) << "0";
  std::ofstream(folder / "saved" / "planes.dat", std::ios::binary) << "";
}

}  // namespace

TEST(heldFileRuns, aFileAnotherProgramHoldsStopsEitherProgramBeforeAnyQuestionOrChange) {
  std::string whyNot;
  if (!exclusiveHold::possible(whyNot)) GTEST_SKIP() << whyNot;
  tempFolder base;
  const fs::path setUp = base.path() / "set-up";
  fs::create_directory(setUp);
  fs::copy_file(systemPath(examples + "/template.mis"), setUp / "template.mis");
  {
    programProcess vornforge(pathOf(program::vornforge), setUp);
    vornforge.write(hostFile(examples + "/vornforge-answers.txt"));
    ASSERT_EQ(vornforge.finish(), 0) << vornforge.output();
  }
  std::ofstream(setUp / "kill.log", std::ios::binary) << hostFile(examples + "/kill.log");
  writeBackup(setUp);
  const folderSnapshot flown = snapshotOf(setUp);
  const std::string setUpAnswers = hostFile(examples + "/vornforge-answers.txt");

  std::vector<heldCase> rows;
  for (const std::string& name : campaignFilesRead()) {
    for (const bool folder : {false, true}) {
      rows.push_back({(folder ? "a folder as " : "held: ") + name, program::vornhold, name, folder, "c\n",
                      name + " could not be read: ", "\n" + pauseLine, true});
    }
    rows.push_back({"held: " + name + " at a set-up", program::vornforge, name, false, "c\n" + setUpAnswers,
                    name + " could not be read: ", "\n" + pauseLine, true});
  }
  // On Windows a path through a file is no path: the folder's own check names it.
  rows.push_back({"a file as the backup folder", program::vornhold, "DataBackup", false, "c\n",
                  "DataBackup could not be read: ", "\n" + pauseLine, true});
  rows.push_back({"held: the template", program::vornforge, "template.mis", false, "c\n" + setUpAnswers,
                  "The .mis file \"template.mis\" could not be opened: ", "\n\n\n" + pauseLine, false});
  rows.push_back({"held: a backup's file", program::vornforge, "saved/planes.dat", false, "c\n2\nsaved\n",
                  joinedPath("saved", "planes.dat") + " could not be read: ", "\n\n", false});

  // Started a few at a time: each waits about a second and a half for its file.
  constexpr std::size_t atOnce = 4;
  for (std::size_t first = 0; first < rows.size(); first += atOnce) {
    std::vector<runningCase> running;
    for (std::size_t i = first; i < std::min(rows.size(), first + atOnce); ++i) {
      runningCase c;
      c.row = &rows[i];
      c.folder = base.path() / ("case-" + std::to_string(i));
      fs::create_directory(c.folder);
      restoreSnapshot(c.folder, flown);
      const fs::path entry = c.folder / systemPath(c.row->entry);
      if (c.row->entry == "DataBackup") {
        fs::remove_all(entry);
        std::ofstream(entry, std::ios::binary) << "notes\n";
      } else if (c.row->folder) {
        fs::remove(entry);
        fs::create_directory(entry);
      } else if (!fs::exists(entry)) {
        std::ofstream(entry, std::ios::binary) << "x\n";
      }
      c.before = snapshotOf(c.folder);
      c.hold = std::make_unique<exclusiveHold>();
      if (!c.row->folder && c.row->entry != "DataBackup") {
        ASSERT_TRUE(c.hold->hold(entry, whyNot)) << c.row->what << ": " << whyNot;
      }
      c.run = std::make_unique<programProcess>(pathOf(c.row->run), c.folder);
      c.run->write(c.row->answers);
      running.push_back(std::move(c));
    }
    for (runningCase& c : running) {
      const heldCase& row = *c.row;
      EXPECT_EQ(c.run->finish(), 1) << row.what << "\n" << c.run->output();
      c.hold->release();
      const std::string printed = withoutReturns(c.run->output());
      // The line names the entry with one line of the system's cause, and ends
      // the run's output.
      const std::size_t at = printed.rfind(row.line);
      ASSERT_NE(at, std::string::npos) << row.what << "\n" << printed;
      const std::string cause = printed.substr(at + row.line.size());
      ASSERT_GE(cause.size(), row.after.size()) << row.what << "\n" << printed;
      EXPECT_EQ(cause.substr(cause.size() - row.after.size()), row.after) << row.what << "\n" << printed;
      const std::string causeLine = cause.substr(0, cause.size() - row.after.size());
      EXPECT_FALSE(causeLine.empty()) << row.what;
      EXPECT_EQ(causeLine.find('\n'), std::string::npos) << row.what << "\n" << printed;
      if (row.asksNothing) {
        EXPECT_EQ(printed.find("Type '1' or '2'"), std::string::npos) << row.what << "\n" << printed;
      }
      const folderSnapshot after = snapshotOf(c.folder);
      EXPECT_TRUE(after == c.before) << row.what << ": " << differencesOf(c.before, after);
    }
  }
}

// A hold that ends while the run waits for it is no failure: the run goes on as
// it would have without it.
TEST(heldFileRuns, aHoldThatEndsWithinTheWaitLetsTheRunGoOn) {
  std::string whyNot;
  if (!exclusiveHold::possible(whyNot)) GTEST_SKIP() << whyNot;
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  {
    programProcess vornforge(pathOf(program::vornforge), folder.path());
    vornforge.write(hostFile(examples + "/vornforge-answers.txt"));
    ASSERT_EQ(vornforge.finish(), 0) << vornforge.output();
  }
  folder.write("kill.log", hostFile(examples + "/kill.log"));
  exclusiveHold held;
  ASSERT_TRUE(held.hold(folder.path() / "planes.dat", whyNot)) << whyNot;
  // The run meets the hold as it starts and waits up to 1.375 s for it: a hold
  // that ends 1.2 s after the start ends within that wait, however long the
  // program took to start (its output, buffered, cannot tell when it began).
  programProcess vornhold(pathOf(program::vornhold), folder.path());
  held.releaseAfter(std::chrono::milliseconds(1200));
  vornhold.write("c\n");
  EXPECT_EQ(vornhold.finish(), 0) << vornhold.output();
  EXPECT_NE(vornhold.output().find("The next mission file was just saved."), std::string::npos) << vornhold.output();
  EXPECT_TRUE(folder.exists("kill.log.evaluated"));
}
