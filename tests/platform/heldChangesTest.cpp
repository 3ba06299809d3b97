#include "platform/heldChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "platform/commitJournal.h"
#include "platform/contentChecksum.h"
#include "platform/fileEntry.h"
#include "platform/folderLock.h"
#include "platform/pathText.h"
#include "platform/systemFiles.h"
#include "platform/textFile.h"
#include "support/exclusiveHold.h"
#include "support/faultyFiles.h"
#include "support/folderSnapshot.h"
#include "support/links.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

std::string contentOf(const std::string& path) {
  std::string all;
  if (!forEachTextLine(path, [&all](std::string& line) { all += line + '|'; })) return "(cannot open)";
  return all;
}

// Puts a file on disk behind the programs' back, as a killed run left it.
void writeOnDisk(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  noteFileChanged(pathText(path));
}

// The files the tests' units may change, with their lock.
ownedFiles owning(std::vector<std::string> files, std::vector<ownedFolder> folders = {}) {
  ownedFiles owned;
  owned.lockFile = runLockFileName;
  owned.files = std::move(files);
  owned.folders = std::move(folders);
  return owned;
}

journalStep replacing(const std::string& target, const std::string& content) {
  journalStep step;
  step.target = target;
  step.size = content.size();
  step.checksum = contentChecksum(content);
  return step;
}

journalStep removing(const std::string& target, journalStep::kind what = journalStep::kind::remove) {
  journalStep step;
  step.what = what;
  step.target = target;
  return step;
}

bool leftovers(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = pathText(entry.path().filename());
    if (name.find(temporaryFileEnding) != std::string::npos || name == commitJournalName) return true;
  }
  return false;
}

}  // namespace

TEST(heldChanges, aUnitIsReadAsWrittenAndReachesTheDiskWhenItCommits) {
  tempFolder folder;
  folder.write("a.txt", "old a\n");
  folder.write("b.txt", "old b\n");
  {
    heldChanges held(owning({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}, {{"sub", {"e.txt"}}}));
    writeWholeFile("a.txt", "new a\n");
    removeWholeFile("b.txt");
    EXPECT_TRUE(copyWholeFile("a.txt", "c.txt"));
    EXPECT_FALSE(copyWholeFile("missing.txt", "d.txt"));
    makeFolder("sub");
    writeWholeFile("sub/e.txt", "e\r\n");

    EXPECT_EQ(contentOf("a.txt"), "new a|");
    EXPECT_EQ(contentOf("b.txt"), "(cannot open)");
    EXPECT_FALSE(fileOpensForReading("b.txt"));
    EXPECT_EQ(contentOf("c.txt"), "new a|");
    EXPECT_EQ(contentOf("sub/e.txt"), "e|");
    EXPECT_FALSE(fileOpensForReading("d.txt"));
    EXPECT_EQ(folder.read("a.txt"), "old a\n");
    EXPECT_TRUE(folder.exists("b.txt"));
    EXPECT_FALSE(folder.exists("c.txt"));
    EXPECT_FALSE(folder.exists("sub"));

    commitHeldChanges("label");
    EXPECT_EQ(folder.read("a.txt"), "new a\n");
    EXPECT_FALSE(folder.exists("b.txt"));
    EXPECT_EQ(folder.read("c.txt"), "new a\n");
    EXPECT_EQ(folder.read("sub/e.txt"), "e\r\n");
    EXPECT_FALSE(leftovers(folder.path()));

    // What is still held when the changes are let go never reaches the disk.
    writeWholeFile("a.txt", "dropped\n");
    removeWholeFile("c.txt");
    EXPECT_EQ(contentOf("a.txt"), "dropped|");
  }
  EXPECT_EQ(folder.read("a.txt"), "new a\n");
  EXPECT_EQ(contentOf("a.txt"), "new a|");
  EXPECT_EQ(contentOf("c.txt"), "new a|");
  // Without held changes a write reaches the disk at once.
  writeWholeFile("a.txt", "at once\n");
  EXPECT_EQ(folder.read("a.txt"), "at once\n");
  EXPECT_FALSE(leftovers(folder.path()));
}

TEST(heldChanges, anEmptiedFolderIsRemovedWithItsFilesAndAFolderWithOthersStays) {
  tempFolder folder;
  fs::create_directory("kept");
  fs::create_directory("emptied");
  folder.write("kept/mine", "1");
  folder.write("kept/other", "2");
  folder.write("emptied/mine", "3");
  {
    heldChanges held(owning({}, {{"kept", {"mine"}}, {"emptied", {"mine"}}}));
    for (const char* name : {"kept/mine", "emptied/mine"}) removeWholeFile(name);
    removeFolderIfEmpty("kept");
    removeFolderIfEmpty("emptied");
    EXPECT_TRUE(fs::exists("emptied/mine"));
    commitHeldChanges();
  }
  EXPECT_TRUE(folder.exists("kept/other"));
  EXPECT_FALSE(folder.exists("kept/mine"));
  EXPECT_FALSE(folder.exists("emptied"));
}

// The journal's renames replace existing files, as every commit does (on Windows
// a rename does not replace a file by itself).
TEST(heldChanges, aCommitFoundInterruptedRollsForwardAndLooseTemporariesRollBack) {
  tempFolder folder;
  fs::create_directory("DataBackup");
  fs::create_directory("emptied");
  writeOnDisk("a.txt", "old a\n");
  writeOnDisk(std::string("a.txt") + temporaryFileEnding, "new a\n");
  writeOnDisk("DataBackup/b.txt", "new b\n");  // its rename happened before the kill
  writeOnDisk("gone.txt", "old\n");
  writeOnDisk("log.txt", "a new flight\n");  // put there after the kill
  writeOnDisk(std::string("loose.txt") + temporaryFileEnding, "of a phase that never committed\n");
  writeOnDisk(std::string("DataBackup/loose.txt") + temporaryFileEnding, "likewise\n");
  writeOnDisk(std::string("notes") + temporaryFileEnding, "the user's own\n");
  commitJournal journal;
  journal.label = "next mission";
  journalStep evaluatedLog = replacing("log.txt", "the flight evaluated\n");
  evaluatedLog.what = journalStep::kind::remove;
  evaluatedLog.guarded = true;
  journal.steps = {replacing("a.txt", "new a\n"), replacing("DataBackup/b.txt", "new b\n"), removing("gone.txt"),
                   removing("never-there.txt"), evaluatedLog, removing("emptied", journalStep::kind::removeFolder)};
  writeOnDisk(commitJournalName, journalText(journal));
  const ownedFiles owned =
      owning({"a.txt", "b.txt", "gone.txt", "never-there.txt", "log.txt", "loose.txt"}, {{"DataBackup", {"b.txt", "loose.txt"}}, {"emptied", {}}});

  EXPECT_EQ(contentOf("a.txt"), "old a|");
  {
    heldChanges held(owned);
    EXPECT_EQ(held.finishedCommit(), "next mission");
  }
  EXPECT_EQ(folder.read("a.txt"), "new a\n");
  EXPECT_EQ(contentOf("a.txt"), "new a|");
  EXPECT_EQ(folder.read("DataBackup/b.txt"), "new b\n");
  EXPECT_FALSE(folder.exists("gone.txt"));
  EXPECT_EQ(folder.read("log.txt"), "a new flight\n");
  EXPECT_FALSE(folder.exists("emptied"));
  EXPECT_FALSE(folder.exists(commitJournalName));
  EXPECT_FALSE(folder.exists(std::string("loose.txt") + temporaryFileEnding));
  EXPECT_FALSE(folder.exists(std::string("DataBackup/loose.txt") + temporaryFileEnding));
  EXPECT_EQ(folder.read(std::string("notes") + temporaryFileEnding), "the user's own\n");

  // Nothing left to finish: the next run finds no commit.
  heldChanges again(owned);
  EXPECT_EQ(again.finishedCommit(), "");
}

// A journal left in the folder is carried out only as far as it steers the
// campaign's own files, and only when it can be finished; otherwise one line
// says why and nothing changes, beside the campaign or above it.
TEST(heldChangesDeathTest, aJournalThatStepsOutOfTheCampaignOrCannotBeFinishedIsRefused) {
  tempFolder folder;
  fs::create_directories("campaign/DataBackup");
  fs::create_directories("outside/folder");
  writeOnDisk("precious.txt", "above\n");
  writeOnDisk("outside/precious.txt", "beside\n");
  writeOnDisk("outside/folder/planes.dat", "beside the campaign\n");
  const std::string absolute = genericPathText(folder.path() / "precious.txt");
  const commitJournal whole = {"next mission", {replacing("planes.dat", "new planes\n"), removing("kill.log")}};
  const std::string wholeText = journalText(whole);
  std::string otherStep = wholeText;
  otherStep.replace(otherStep.find("kill.log"), 8, "mode");
  // A journal as a run writes it, but far larger than any run's.
  commitJournal oversized = whole;
  oversized.label.assign(largestJournal, 'x');
  const auto theBackupAsALink = [] {
    fs::remove("DataBackup");
    std::string whyNot;
    EXPECT_TRUE(makeFolderLink("../outside/folder", "DataBackup", whyNot)) << whyNot;
  };
  struct refusal {
    std::string what;
    std::string journal;
    std::string why;
    std::function<void()> arrange = [] {};
  };
  std::vector<refusal> cases = {
      {"an absolute name", journalText({"", {removing(absolute)}}), "precious.txt is not a file of this campaign"},
      {"a climb", journalText({"", {removing("../outside/precious.txt")}}),
       "\\.\\./outside/precious.txt is not a file of this campaign"},
      {"a climb as Windows writes it", journalText({"", {removing("..\\outside\\precious.txt")}}),
       "is not a file of this campaign"},
      {"a climb through the backup", journalText({"", {removing("DataBackup/../../precious.txt")}}),
       "is not a file of this campaign"},
      {"a drive", journalText({"", {removing("C:precious.txt")}}), "C:precious.txt is not a file of this campaign"},
      {"a folder outside", journalText({"", {removing("../outside/folder", journalStep::kind::removeFolder)}}),
       "is not a file of this campaign"},
      {"a file not of the campaign", journalText({"", {replacing("notes.txt", "x"), removing("kill.log")}}),
       "notes.txt is not a file of this campaign"},
      {"a file in the backup that no backup holds", journalText({"", {removing("DataBackup/notes.txt")}}),
       "DataBackup/notes.txt is not a file of this campaign"},
      {"a backup's file behind a link", journalText({"", {removing("DataBackup/planes.dat"), removing("kill.log")}}),
       "DataBackup/planes.dat lies behind the link DataBackup", theBackupAsALink},
      {"a cut journal", wholeText.substr(0, wholeText.size() / 2), "it is damaged"},
      {"a wrong checksum", otherStep, "it is damaged"},
      {"the journal of an older version", "vorn-commit 1\nlabel\tnext mission\nremove\tkill.log\nend\n",
       "it is damaged"},
      {"a journal larger than any run writes", journalText(oversized), "it is damaged"},
      {"a label without steps", journalText({"next mission", {}}), "it has no steps"},
      {"a missing temporary file and the old target", wholeText,
       "planes.dat.vorn-new is missing and planes.dat does not hold its new content"},
  };
  // To a folder that exists: std::filesystem on Windows looks through a link to
  // tell whether it is there, and might leave one to nothing in place.
  std::string noLinks;
  if (makeFolderLink("campaign", folder.path() / "probe", noLinks)) fs::remove(folder.path() / "probe");
  if (!noLinks.empty()) {
    cases.erase(std::remove_if(cases.begin(), cases.end(), [](const refusal& c) { return c.what.find("link") != std::string::npos; }),
                cases.end());
  }
  for (const refusal& c : cases) {
    fs::current_path(folder.path() / "campaign");
    writeOnDisk("planes.dat", "old planes\n");
    writeOnDisk("kill.log", "a flight\n");
    writeOnDisk(commitJournalName, c.journal);
    c.arrange();
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"planes.dat", "kill.log", "mode"}, {{"DataBackup", {"planes.dat"}}}));
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1),
        "^vorn-commit\\.journal could not be carried out: .*" + c.why + "\nPress 'c'")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
    EXPECT_TRUE(fs::is_directory(folder.path() / "outside/folder")) << c.what;
    if (isLink("DataBackup")) {
      fs::remove("DataBackup");
      fs::create_directory("DataBackup");
    }
    fs::current_path(folder.path());
  }

  // The same journal once the rename had happened: finished.
  fs::current_path(folder.path() / "campaign");
  writeOnDisk("planes.dat", "new planes\n");
  writeOnDisk(commitJournalName, wholeText);
  EXPECT_EQ(finishInterruptedCommit(owning({"planes.dat", "kill.log"})), "next mission");
  EXPECT_FALSE(fs::exists("kill.log"));
  EXPECT_FALSE(fs::exists(commitJournalName));
  fs::current_path(folder.path());
}

TEST(heldChanges, aFileReplacedByAnotherBeforeItsRemovalIsCommittedStays) {
  tempFolder folder;
  for (const bool replacedMeanwhile : {false, true}) {
    writeOnDisk("log.txt", "evaluated\n");
    {
      heldChanges held(owning({"log.txt", "copy.txt"}));
      writeWholeFile("copy.txt", "evaluated\n");
      removeWholeFile("log.txt");
      EXPECT_FALSE(fileOpensForReading("log.txt"));
      if (replacedMeanwhile) writeOnDisk("log.txt", "a new flight\n");
      commitHeldChanges();
    }
    EXPECT_EQ(folder.read("copy.txt"), "evaluated\n");
    EXPECT_EQ(folder.exists("log.txt"), replacedMeanwhile);
    if (replacedMeanwhile) {
      EXPECT_EQ(contentOf("log.txt"), "a new flight|");
    }
  }
}

// No step is decided on a file that does not read (no right to read it, another
// program holding it): a removal is not taken for a file of another content, a
// temporary file not for a damaged one. The run names the file and stops, and a
// journal waits for the next run.
TEST(heldChangesDeathTest, aFileThatDoesNotReadStopsTheRunBeforeAStepIsDecidedOnIt) {
#ifdef _WIN32
  const auto keepFromReading = [](const std::string& name, exclusiveHold& hold) {
    std::string whyNot;
    ASSERT_TRUE(hold.hold(name, whyNot)) << whyNot;
  };
#else
  if (::geteuid() == 0) GTEST_SKIP() << "run as root, who may read any file";
  const auto keepFromReading = [](const std::string& name, exclusiveHold&) {
    fs::permissions(name, fs::perms::none);
  };
#endif
  const journalStep guardedRemoval = [] {
    journalStep step = replacing("log.txt", "a flight\n");
    step.what = journalStep::kind::remove;
    step.guarded = true;
    return step;
  }();
  const struct {
    const char* what;
    commitJournal journal;  // left by a killed run; none: the unit removes the file
    const char* unreadable;
  } cases[] = {
      {"the removal of a file", {}, "log.txt"},
      {"a journal's guarded removal", {"next mission", {replacing("a.txt", "new a\n"), guardedRemoval}}, "log.txt"},
      {"a journal's temporary file", {"next mission", {replacing("a.txt", "new a\n"), guardedRemoval}},
       "a.txt.vorn-new"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeOnDisk("log.txt", "a flight\n");
    writeOnDisk("a.txt", "old a\n");
    if (!c.journal.steps.empty()) {
      writeOnDisk("a.txt.vorn-new", "new a\n");
      writeOnDisk(commitJournalName, journalText(c.journal));
    }
    exclusiveHold hold;
    keepFromReading(c.unreadable, hold);
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"a.txt", "log.txt"}));
          removeWholeFile("log.txt");
          commitHeldChanges();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), std::string("^") + c.unreadable + " could not be read: .+\nPress 'c'")
        << c.what;
    hold.release();
    fs::permissions(c.unreadable, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.read("log.txt"), "a flight\n") << c.what;
    EXPECT_EQ(folder.exists(commitJournalName), !c.journal.steps.empty()) << c.what;
  }
}

// A folder bearing the name where a new content is to wait is the user's: the
// commit names it and stops before it writes anything, and the folder stays,
// empty or not.
TEST(heldChangesDeathTest, aFolderInATemporaryFilesPlaceIsNamedAndKept) {
  for (const bool empty : {true, false}) {
    tempFolder folder;
    writeOnDisk("target", "old target\n");
    fs::create_directory(std::string("target") + temporaryFileEnding);
    if (!empty) writeOnDisk(std::string("target") + temporaryFileEnding + "/inside", "kept\n");
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"first", "target"}));
          writeWholeFile("first", "new first\n");
          writeWholeFile("target", "new target\n");
          commitHeldChanges();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "^target.vorn-new could not be written: Is a directory\nPress 'c'")
        << empty;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << empty << ": " << differencesOf(before, after);
    EXPECT_TRUE(fs::is_directory(std::string("target") + temporaryFileEnding)) << empty;
  }
}

// A removal takes a file or a link, never a folder: neither the system's call
// nor a journal left by a killed run, whose target a folder of the user's may
// have taken meanwhile, ever deletes a folder or what it holds.
TEST(heldChangesDeathTest, aRemovalNeverTakesAFolderNorWhatItHolds) {
  tempFolder folder;
  fs::create_directory("target");
  writeOnDisk("target/inside", "the user's\n");
  fs::create_directory("empty");
  std::string cause;
  for (const char* name : {"target", "empty"}) {
    EXPECT_FALSE(systemFiles::active().remove(name, cause)) << name;
    EXPECT_EQ(cause, "Is a directory") << name;
    EXPECT_TRUE(fs::is_directory(name)) << name;
  }
  writeOnDisk("file", "x");
  EXPECT_TRUE(systemFiles::active().remove("file", cause)) << cause;
  EXPECT_TRUE(systemFiles::active().remove("file", cause)) << "a missing file is no failure: " << cause;

  writeOnDisk(commitJournalName, journalText({"next mission", {removing("other"), removing("target")}}));
  writeOnDisk("other", "old\n");
  const folderSnapshot before = snapshotOf(folder.path());
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        heldChanges held(owning({"other", "target"}));
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), "^target could not be removed: Is a directory\nPress 'c'");
  EXPECT_EQ(folder.read("target/inside"), "the user's\n");
  EXPECT_TRUE(fs::is_directory("empty"));
  const folderSnapshot after = snapshotOf(folder.path());
  EXPECT_EQ(after.count("target/inside"), 1u) << differencesOf(before, after);
}

// What would fail once the journal is decided is found before anything is
// written: the folder stays as it was, and the message names the file.
TEST(heldChangesDeathTest, aTargetThatCannotBeReplacedStopsTheCommitBeforeItIsDecided) {
  const struct {
    const char* what;
    bool folderInPlace;  // else a read-only file
    bool removal;
  } cases[] = {{"a folder to write", true, false},
               {"a read-only file to write", false, false},
               {"a folder to remove", true, true},
               {"a read-only file to remove", false, true}};
  for (const auto& c : cases) {
    tempFolder folder;
    writeOnDisk("first", "old first\n");
    if (c.folderInPlace) {
      fs::create_directory("target");
      writeOnDisk("target/inside", "kept\n");
    } else {
      writeOnDisk("target", "old target\n");
      fs::permissions("target", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"first", "target"}));
          writeWholeFile("first", "new first\n");
          if (c.removal) {
            removeWholeFile("target");
          } else {
            writeWholeFile("target", "new target\n");
          }
          commitHeldChanges();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1),
        std::string("^target could not be ") + (c.removal ? "removed" : "written") + ": .+\nPress 'c'")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
    EXPECT_FALSE(leftovers(folder.path())) << c.what;
    fs::permissions("target", fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST(heldChangesDeathTest, aSecondRunInALockedFolderStopsBeforeItLooksAtAnything) {
  tempFolder folder;
  writeOnDisk(commitJournalName, "not a journal\n");
  {
    folderLock first(runLockFileName);
    ASSERT_EQ(first.result(), folderLock::outcome::taken);
    folderLock second(runLockFileName);
    EXPECT_EQ(second.result(), folderLock::outcome::heldByAnother);
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"a.txt"}));
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), std::string("^") + anotherRunMessage + "Press 'c'");
  }
  EXPECT_EQ(folder.read(commitJournalName), "not a journal\n");
  folderLock again(runLockFileName);
  EXPECT_EQ(again.result(), folderLock::outcome::taken);
}

TEST(commitJournal, readsBackWhatItWrote) {
  commitJournal journal;
  journal.label = "a label with blanks";
  journalStep guarded = replacing("kill.log", "a flight\n");
  guarded.what = journalStep::kind::remove;
  guarded.guarded = true;
  journal.steps = {replacing("DataBackup/x y", "content\r\n"), removing("mode"), guarded,
                   removing("DataBackup", journalStep::kind::removeFolder)};
  commitJournal back;
  ASSERT_TRUE(readJournalText(journalText(journal), back));
  EXPECT_EQ(back.label, journal.label);
  ASSERT_EQ(back.steps.size(), journal.steps.size());
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    EXPECT_EQ(back.steps[i].what, journal.steps[i].what) << i;
    EXPECT_EQ(back.steps[i].target, journal.steps[i].target) << i;
    EXPECT_EQ(back.steps[i].guarded, journal.steps[i].guarded) << i;
    EXPECT_EQ(back.steps[i].size, journal.steps[i].size) << i;
    EXPECT_EQ(back.steps[i].checksum, journal.steps[i].checksum) << i;
  }
  const std::string text = journalText(journal);
  for (const std::string& broken : {std::string(), text.substr(0, text.size() - 1), text + "remove\tmode\n",
                                    "vorn-commit 2\nlabel\t\nmove\ta\tb\nend\t" +
                                        contentChecksum("vorn-commit 2\nlabel\t\nmove\ta\tb\n") + "\n"}) {
    commitJournal ignored;
    EXPECT_FALSE(readJournalText(broken, ignored)) << broken;
  }
}

// A commit stopped at each of its disk operations, by a failure or a kill: once
// the next run has finished or cleared it, the files hold all the old contents or
// all the new ones.
TEST(heldChangesDeathTest, aCommitStoppedAnywhereLeavesAllOldOrAllNew) {
  const char* const names[] = {"one", "two", "three"};
  long operations = 0;
  {
    tempFolder folder;
    faultyFiles counting;
    heldChanges held(owning({"one", "two", "three"}));
    for (const char* name : names) writeWholeFile(name, std::string("new ") + name);
    commitHeldChanges();
    operations = counting.count();
  }
  // The folder's flush as the run starts, three temporary files and their folder's
  // flush, the journal written, renamed and flushed, three renames and their
  // flush, the journal's removal.
  ASSERT_EQ(operations, 13);
  for (const faultyFiles::fault kind : {faultyFiles::fault::fail, faultyFiles::fault::kill}) {
    for (long n = 1; n <= operations; ++n) {
      tempFolder folder;
      for (const char* name : names) writeOnDisk(name, std::string("old ") + name);
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen("c\n");
            faultyFiles stopping(n, kind);
            heldChanges held(owning({"one", "two", "three"}));
            for (const char* name : names) writeWholeFile(name, std::string("new ") + name);
            commitHeldChanges();
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(kind == faultyFiles::fault::fail ? 1 : faultyFiles::killedExitCode), "")
          << n;
      finishInterruptedCommit(owning({"one", "two", "three"}));
      const std::string first = folder.read("one").substr(0, 4);
      for (const char* name : names) EXPECT_EQ(folder.read(name), first + name) << n;
      EXPECT_FALSE(leftovers(folder.path())) << n;
    }
  }
}

TEST(heldChanges, aFileThatIsALinkIsReplacedOrRemovedItselfAndWhatItPointsToStays) {
  tempFolder folder;
  const fs::path outside = folder.beside("-outside.txt");
  writeOnDisk(outside, "outside\n");
  std::string whyNot;
  if (!makeFileLink(outside, folder.path() / "planes.dat", whyNot) ||
      !makeFileLink(outside, folder.path() / "chiefs.dat", whyNot)) {
    fs::remove(outside);
    GTEST_SKIP() << whyNot;
  }
  EXPECT_EQ(contentOf("planes.dat"), "outside|");
  writeWholeFile("planes.dat", "campaign\n");
  removeWholeFile("chiefs.dat");
  EXPECT_FALSE(isLink("planes.dat"));
  EXPECT_EQ(folder.read("planes.dat"), "campaign\n");
  EXPECT_EQ(entryKindOf("chiefs.dat"), entryKind::none);
  EXPECT_EQ(folder.read(pathText(outside)), "outside\n");
  fs::remove(outside);
}

// The commit's own check of what it may change: a file the campaign does not
// own, or one behind a link in its folder's place, stops it before anything is
// written, beside the campaign or behind the link.
TEST(heldChangesDeathTest, aFileOutsideTheCampaignStopsTheCommitBeforeItIsDecided) {
  tempFolder folder;
  fs::create_directories("campaign");
  fs::create_directories("outside");
  writeOnDisk("outside/planes.dat", "beside the campaign\n");
  std::string noLinks;
  makeFolderLink("../outside", "campaign/DataBackup", noLinks);
  const struct {
    const char* what;
    const char* target;
    std::string line;
  } cases[] = {
      {"a file not of the campaign", "notes.txt", "notes.txt could not be written: it is not a file of this campaign"},
      {"a file behind a link", "DataBackup/planes.dat",
       "DataBackup/planes.dat could not be written: it lies behind the link DataBackup"},
  };
  for (const auto& c : cases) {
    if (!noLinks.empty() && std::string(c.target).find('/') != std::string::npos) continue;
    fs::current_path(folder.path() / "campaign");
    writeOnDisk("first", "old first\n");
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          heldChanges held(owning({"first"}, {{"DataBackup", {"planes.dat"}}}));
          writeWholeFile("first", "new first\n");
          writeWholeFile(c.target, "new\n");
          commitHeldChanges();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "^" + c.line + "\nPress 'c'")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
    fs::current_path(folder.path());
  }
}

namespace {

// Takes a temporary file away once the journal is in place, before the commit
// goes on to rename it over its target, as something outside the run might.
class temporaryTakenAway : public systemFiles {
 public:
  temporaryTakenAway() { systemFiles::setActive(this); }
  ~temporaryTakenAway() override { systemFiles::setActive(nullptr); }
  temporaryTakenAway(const temporaryTakenAway&) = delete;
  temporaryTakenAway& operator=(const temporaryTakenAway&) = delete;

  bool replace(const std::string& from, const std::string& to, std::string& cause) override {
    if (!systemFiles::replace(from, to, cause)) return false;
    std::error_code ignored;
    if (to == commitJournalName) fs::remove(std::string("two") + temporaryFileEnding, ignored);
    return true;
  }
};

}  // namespace

// A commit under way does what its journal says or fails: a temporary file gone
// at its rename is not passed over as if its content were in place.
TEST(heldChangesDeathTest, aTemporaryFileGoneBeforeItsRenameFailsTheCommit) {
  tempFolder folder;
  writeOnDisk("one", "old one\n");
  writeOnDisk("two", "old two\n");
  EXPECT_EXIT(
      {
        scriptedErrorConsole screen("c\n");
        temporaryTakenAway meddling;
        heldChanges held(owning({"one", "two"}));
        writeWholeFile("one", "new one\n");
        writeWholeFile("two", "new two\n");
        commitHeldChanges();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), "^two could not be written: .+\nPress 'c'");
}

// A backup made where a link leads to the very folder it copies from: whatever
// the link's folder holds, the backup's own folder is made with every file.
TEST(heldChanges, aFolderMadeInALinksPlaceGetsEveryFileOfTheUnit) {
  tempFolder folder;
  fs::create_directories("campaign");
  fs::create_directories("saved");
  for (const char* name : {"a.txt", "b.txt"}) {
    writeOnDisk(std::string("campaign/") + name, std::string("content of ") + name);
    writeOnDisk(std::string("saved/") + name, std::string("content of ") + name);
  }
  std::string whyNot;
  if (!makeFolderLink("../saved", "campaign/DataBackup", whyNot)) GTEST_SKIP() << whyNot;
  fs::current_path(folder.path() / "campaign");
  {
    heldChanges held(owning({"a.txt", "b.txt"}, {{"DataBackup", {"a.txt", "b.txt"}}}));
    makeFolder("DataBackup");
    for (const char* name : {"a.txt", "b.txt"}) copyWholeFile(name, std::string("DataBackup/") + name);
    commitHeldChanges();
  }
  EXPECT_FALSE(isLink("DataBackup"));
  for (const char* name : {"a.txt", "b.txt"}) {
    EXPECT_EQ(folder.read(std::string("campaign/DataBackup/") + name), std::string("content of ") + name);
    EXPECT_EQ(folder.read(std::string("saved/") + name), std::string("content of ") + name);
  }
  fs::current_path(folder.path());
}
