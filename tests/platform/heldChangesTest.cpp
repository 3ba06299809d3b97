#include "platform/heldChanges.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/commitJournal.h"
#include "platform/textFile.h"
#include "support/faultyFiles.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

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
  noteFileChanged(path.string());
}

bool leftovers(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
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
    heldChanges held({"sub"});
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
    heldChanges held({});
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
  writeOnDisk("DataBackup/b.txt", "old b\n");  // its rename happened before the kill
  writeOnDisk("gone.txt", "old\n");
  writeOnDisk(std::string("loose.txt") + temporaryFileEnding, "of a phase that never committed\n");
  writeOnDisk(std::string("DataBackup/loose.txt") + temporaryFileEnding, "likewise\n");
  commitJournal journal;
  journal.label = "next mission";
  journal.steps = {{journalStep::kind::replace, std::string("a.txt") + temporaryFileEnding, "a.txt"},
                   {journalStep::kind::replace, std::string("DataBackup/b.txt") + temporaryFileEnding,
                    "DataBackup/b.txt"},
                   {journalStep::kind::remove, "", "gone.txt"},
                   {journalStep::kind::remove, "", "never-there.txt"},
                   {journalStep::kind::removeFolder, "", "emptied"}};
  writeOnDisk(commitJournalName, journalText(journal));

  EXPECT_EQ(contentOf("a.txt"), "old a|");
  {
    heldChanges held({"DataBackup"});
    EXPECT_EQ(held.finishedCommit(), "next mission");
  }
  EXPECT_EQ(folder.read("a.txt"), "new a\n");
  EXPECT_EQ(contentOf("a.txt"), "new a|");
  EXPECT_EQ(folder.read("DataBackup/b.txt"), "old b\n");
  EXPECT_FALSE(folder.exists("gone.txt"));
  EXPECT_FALSE(folder.exists("emptied"));
  EXPECT_FALSE(leftovers(folder.path()));

  // Nothing left to finish: the next run finds no commit.
  heldChanges again({"DataBackup"});
  EXPECT_EQ(again.finishedCommit(), "");
}

TEST(heldChanges, aJournalThatDoesNotReadWholeIsNotCarriedOut) {
  tempFolder folder;
  writeOnDisk("a.txt", "old a\n");
  writeOnDisk(std::string("a.txt") + temporaryFileEnding, "new a\n");
  commitJournal journal;
  journal.steps = {{journalStep::kind::replace, std::string("a.txt") + temporaryFileEnding, "a.txt"}};
  std::string text = journalText(journal);
  text.erase(text.rfind("end"));
  writeOnDisk(commitJournalName, text);
  EXPECT_EQ(finishInterruptedCommit({}), "");
  EXPECT_EQ(folder.read("a.txt"), "old a\n");
  EXPECT_FALSE(leftovers(folder.path()));
}

TEST(commitJournal, readsBackWhatItWrote) {
  commitJournal journal;
  journal.label = "a label with blanks";
  journal.steps = {{journalStep::kind::replace, "DataBackup/x y.vorn-new", "DataBackup/x y"},
                   {journalStep::kind::remove, "", "kill.log"},
                   {journalStep::kind::removeFolder, "", "DataBackup"}};
  commitJournal back;
  ASSERT_TRUE(readJournalText(journalText(journal), back));
  EXPECT_EQ(back.label, journal.label);
  ASSERT_EQ(back.steps.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.steps[i].what, journal.steps[i].what);
    EXPECT_EQ(back.steps[i].temporary, journal.steps[i].temporary);
    EXPECT_EQ(back.steps[i].target, journal.steps[i].target);
  }
  for (const char* broken : {"", "vorn-commit 1\n", "vorn-commit 1\nlabel\t\nmove\ta\tb\nend\n",
                             "vorn-commit 1\nlabel\t\nremove\tx\n"}) {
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
    heldChanges held({});
    for (const char* name : names) writeWholeFile(name, std::string("new ") + name);
    commitHeldChanges();
    operations = counting.count();
  }
  ASSERT_EQ(operations, 9);  // three temporary files, the journal written and renamed, three renames, its removal
  for (const faultyFiles::fault kind : {faultyFiles::fault::fail, faultyFiles::fault::kill}) {
    for (long n = 1; n <= operations; ++n) {
      tempFolder folder;
      for (const char* name : names) writeOnDisk(name, std::string("old ") + name);
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen("c\n");
            faultyFiles stopping(n, kind);
            heldChanges held({});
            for (const char* name : names) writeWholeFile(name, std::string("new ") + name);
            commitHeldChanges();
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(kind == faultyFiles::fault::fail ? 1 : faultyFiles::killedExitCode), "")
          << n;
      finishInterruptedCommit({});
      const std::string first = folder.read("one").substr(0, 4);
      for (const char* name : names) EXPECT_EQ(folder.read(name), first + name) << n;
      EXPECT_FALSE(leftovers(folder.path())) << n;
    }
  }
}

TEST(heldChanges, aFileThatIsALinkIsReplacedOrRemovedItselfAndWhatItPointsToStays) {
  tempFolder folder;
  const fs::path outside = folder.path().string() + "-outside.txt";
  writeOnDisk(outside, "outside\n");
  std::error_code error;
  fs::create_symlink(outside, folder.path() / "planes.dat", error);
  fs::create_symlink(outside, folder.path() / "chiefs.dat", error);
  if (error) GTEST_SKIP() << "no links on this system";
  EXPECT_EQ(contentOf("planes.dat"), "outside|");
  writeWholeFile("planes.dat", "campaign\n");
  removeWholeFile("chiefs.dat");
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status("planes.dat")));
  EXPECT_EQ(folder.read("planes.dat"), "campaign\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status("chiefs.dat")));
  EXPECT_EQ(folder.read(outside.string()), "outside\n");
  fs::remove(outside);
}
