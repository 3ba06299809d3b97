// Vornhold refuses input it cannot read before it changes anything: an event log
// or a state that is a folder, a pipe, a device or a link to nothing, the pilot's
// files as a link to nothing, a pipe in place of any file a run reads or keeps
// (the databases, the small files, the pilot's, the backup's, the lock file, the
// journal), a folder or a file it may not read in place of any file a run reads,
// and a file larger than any a run reads. Taken for a missing file,
// the flight would go uncounted while the campaign moved on, or the pilot's
// record be lost (a pipe would hang the run, a device never end it, a huge file
// exhaust the memory).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "platform/commitJournal.h"
#include "platform/contentChecksum.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "setup/vornforgeRoad.h"
#include "support/campaignFilesRead.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/links.h"
#include "support/oversizedFile.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

// The example campaign, set up by a run of its own: this process stays as fresh
// as a program's start for the runs forked from it.
void setUpExampleCampaign(const tempFolder& folder) {
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole answers(hostFile(examples + "/vornforge-answers.txt"));
        std::_Exit(runVornforge());
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(vornholdRoadDeathTest, anEventLogOrStateThatCannotBeReadStopsTheRunBeforeItChangesAnything) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  setUpExampleCampaign(folder);
  const folderSnapshot campaign = snapshotOf(folder.path());

  const auto aFolder = [](const char* name) {
    return [name] {
      fs::remove(name);
      fs::create_directory(name);
    };
  };
  const auto aLinkTo = [](const char* name, const char* target) {
    return [name, target] {
      fs::remove(name);
      std::string whyNot;
      EXPECT_TRUE(makeFileLink(target, name, whyNot)) << whyNot;
    };
  };
  struct refusal {
    std::string what;
    std::function<void()> spoil;
    std::string line;
    bool greeted;  // the line comes after the greeting: the lock and a journal are looked at before it
  };
  std::vector<refusal> cases = {
      {"an event log that is a folder", aFolder("kill.log"), "kill.log could not be read: Is a directory", true},
      {"an event log that is a link to nothing", aLinkTo("kill.log", "gone.log"),
       "kill.log could not be read: No such file or directory", true},
      {"an event log that is a link to a device", aLinkTo("kill.log", "/dev/zero"),
       "kill.log could not be read: it is not a regular file", true},
      {"a state that is a folder", aFolder("VORNMission.state"), "VORNMission.state could not be read: Is a directory",
       true},
      {"a state that is a link to a device", aLinkTo("VORNMission.state", "/dev/zero"),
       "VORNMission.state could not be read: it is not a regular file", true},
      {"a log book that is a link to nothing", aLinkTo("pilotLogBook", "gone"),
       "pilotLogBook could not be read: No such file or directory", true},
      {"ranks that are a link to nothing", aLinkTo("ranks", "gone"),
       "ranks could not be read: No such file or directory", true},
      {"a lock file that is a link", aLinkTo("vorn-run.lock", "elsewhere"),
       pathText(folder.path() / "vorn-run.lock") + " could not be opened: it is a link", false},
  };
  const auto tooLarge = [](std::string name) { return [name] { makeOversizedFile(name); }; };
  for (const char* name : {"kill.log", "VORNMission.state", "planes.dat", "MissionCount", "ranks", "pilotLogBook",
                           "DataBackup/VORNMission.state"}) {
    cases.push_back({std::string("a file too large as ") + name, tooLarge(name),
                     std::string(name) + " could not be read: File too large", true});
  }
  // A journal whose new content waits in a temporary file far larger than it says.
  cases.push_back({"a journal's temporary file too large",
                   [] {
                     journalStep step;
                     step.target = "planes.dat";
                     step.size = 3;
                     step.checksum = contentChecksum("new");
                     std::ofstream(systemPath(commitJournalName), std::ios::binary) << journalText({"next mission", {step}});
                     makeOversizedFile(temporaryOf(step));
                   },
                   "vorn-commit.journal could not be carried out: planes.dat.vorn-new does not hold its new content",
                   false});
#ifndef _WIN32
  const auto aPipe = [](std::string name) {
    return [name] {
      fs::remove(name);
      ::mkfifo(name.c_str(), 0644);
    };
  };
  for (const char* name : {"kill.log", "VORNMission.state", "VORNMission.mis", "planes.dat", "chiefs.dat",
                           "factories.dat", "subcontractors.dat", "facilities.dat", "static.dat", "campaignTime",
                           "mode", "MissionCount", "cBlitz", "ranks", "pilotLogBook", "DataBackup/VORNMission.state",
                           "DataBackup/planes.dat"}) {
    cases.push_back({std::string("a pipe as ") + name, aPipe(name),
                     std::string(name) + " could not be read: it is not a regular file", true});
  }
  cases.push_back({"a pipe as the journal", aPipe("vorn-commit.journal"),
                   "vorn-commit.journal could not be carried out: it is not a file", false});
  cases.push_back({"a pipe as the lock file", aPipe("vorn-run.lock"),
                   pathText(folder.path() / "vorn-run.lock") + " could not be opened: it is not a regular file",
                   false});
#endif
  for (const refusal& c : cases) {
    restoreSnapshot(folder.path(), campaign);
    c.spoil();
    const folderSnapshot before = snapshotOf(folder.path());
    const fs::file_status lockBefore = fs::symlink_status("vorn-run.lock");
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          std::_Exit(runVornhold());
        },
        ::testing::ExitedWithCode(1),
        std::string(c.greeted ? "^Please wait...\n\n\n" : "^") + c.line + "\nPress 'c' and then ENTER to continue!\n$")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
    // The lock file is no part of a snapshot; one that a run could not take stays as it was.
    if (fs::exists(lockBefore)) {
      EXPECT_EQ(fs::symlink_status("vorn-run.lock").type(), lockBefore.type()) << c.what;
    }
  }
}

// An entry that is there is never taken for a missing one: a folder in any
// file's place, a file there that this user may not read, a file in the backup
// folder's place or a folder where a file's new content would wait stops the run
// as it starts, before any question (a missing database would be built anew with
// the aircraft questions, a missing clock, pilot or Blitz setting asked for) and
// before anything changes.
TEST(vornholdRoadDeathTest, anEntryThereThatCannotBeReadStopsTheRunBeforeAnyQuestionOrChange) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  setUpExampleCampaign(folder);
  folder.write("kill.log", hostFile(examples + "/kill.log"));
  const folderSnapshot flown = snapshotOf(folder.path());

  struct refusal {
    std::string what;
    std::function<void()> spoil;
    std::string line;
  };
  std::vector<refusal> cases;
  for (const std::string& name : campaignFilesRead()) {
    cases.push_back({"a folder as " + name,
                     [name] {
                       fs::remove(systemPath(name));
                       fs::create_directory(systemPath(name));
                       std::ofstream(systemPath(name + "/the user's"), std::ios::binary) << "kept\n";
                     },
                     name + " could not be read: Is a directory"});
  }
  cases.push_back({"a file as the backup folder",
                   [] {
                     fs::remove_all("DataBackup");
                     std::ofstream("DataBackup", std::ios::binary) << "notes\n";
                   },
                   "DataBackup could not be read: Not a directory"});
  cases.push_back({"a folder where the new planes.dat would wait", [] { fs::create_directory("planes.dat.vorn-new"); },
                   "planes.dat.vorn-new could not be written: Is a directory"});
  cases.push_back({"a folder where the new journal would wait",
                   [] { fs::create_directory("vorn-commit.journal.vorn-new"); },
                   "vorn-commit.journal.vorn-new could not be written: Is a directory"});
  cases.push_back({"a link to nothing as the backup folder",
                   [] {
                     fs::remove_all("DataBackup");
                     std::string whyNot;
                     EXPECT_TRUE(makeFolderLink("gone", "DataBackup", whyNot)) << whyNot;
                   },
                   "DataBackup could not be read: No such file or directory"});
#ifndef _WIN32
  // Root reads every file whatever its permissions: these rows need another user.
  if (::geteuid() != 0) {
    for (const std::string& name : campaignFilesRead()) {
      cases.push_back({"an unreadable " + name,
                       [name] {
                         if (!fs::exists(name)) std::ofstream(name, std::ios::binary) << "x\n";
                         fs::permissions(name, fs::perms::none);
                       },
                       name + " could not be read: Permission denied"});
    }
  }
#endif
  for (const refusal& c : cases) {
    restoreSnapshot(folder.path(), flown);
    c.spoil();
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          std::_Exit(runVornhold());
        },
        ::testing::ExitedWithCode(1),
        "^Please wait...\n\n\n" + c.line + "\nPress 'c' and then ENTER to continue!\n$")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
  }
}
