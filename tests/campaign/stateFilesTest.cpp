/*
 * Tests three one-value state files in the working folder: "mode", "MissionCount" and "cBlitz".
 * modeFlag and missionCounter create a missing file holding "0", while blitzFlag asks on the
 * console and writes the answer. Values are written without a line end, and reading never rewrites
 * a file. Content that does not hold the expected value ends the program with code 1 and a "file
 * corrupt!" message, leaving the file as it was.
 */
#include <gtest/gtest.h>

#include <climits>

#include "campaign/files/blitzFlag.h"
#include "campaign/files/missionCounter.h"
#include "campaign/files/modeFlag.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

TEST(modeFlag, aMissingFileIsCreatedWithZeroAndAnExistingOneIsReadOnlyOnRequest) {
  {
    tempFolder folder;
    const modeFlag mode;
    EXPECT_FALSE(mode.get());
    EXPECT_EQ(folder.read("mode"), "0");
  }
  tempFolder folder;
  folder.write("mode", "1");
  // The constructor leaves an existing file unread, so get() stays false until read() is called.
  modeFlag mode;
  EXPECT_EQ(folder.read("mode"), "1");
  EXPECT_FALSE(mode.get());
  mode.read();
  EXPECT_TRUE(mode.get());
}

TEST(modeFlag, onlyTheFirstCharacterCounts) {
  const struct {
    const char* content;
    bool expected;
  } cases[] = {{"10", true}, {"1\r\n", true}, {"0", false}, {"0\n", false}, {"7", true}, {"1x", true}};
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("mode", c.content);
    modeFlag mode;
    // set(1) comes before read(), so a false result shows that read() replaced the value. "0"
    // gives false and the other digits here give true; whatever follows the first character is
    // ignored.
    mode.set(1);
    mode.read();
    EXPECT_EQ(mode.get(), c.expected) << c.content;
  }
}

TEST(modeFlag, writesZeroOrOneWithoutALineEnd) {
  tempFolder folder;
  modeFlag mode;
  // Any nonzero value is written as "1": set(5) writes "1".
  mode.set(5);
  mode.write();
  EXPECT_EQ(folder.read("mode"), "1");
  mode.set(0);
  mode.write();
  EXPECT_EQ(folder.read("mode"), "0");
}

TEST(missionCounter, aMissingFileIsCreatedWithZero) {
  tempFolder folder;
  const missionCounter counter;
  EXPECT_EQ(counter.get(), 0);
  EXPECT_EQ(folder.read("MissionCount"), "0");
}

TEST(missionCounter, readsTheWholeFirstLineAsADecimalNumber) {
  const struct {
    const char* content;
    int expected;
  } cases[] = {{"12", 12}, {"12\r\n7\n", 12}, {" 12 ", 12}, {"+3", 3}, {"-4", -4}, {"2147483647", INT_MAX}};
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("MissionCount", c.content);
    const missionCounter counter;
    EXPECT_EQ(counter.get(), c.expected) << c.content;
    EXPECT_EQ(folder.read("MissionCount"), c.content) << "reading leaves the file as it is";
  }
}

TEST(missionCounter, incrementsAndWritesWithoutALineEndAndNeverWraps) {
  tempFolder folder;
  folder.write("MissionCount", "12");
  missionCounter counter;
  counter.increment();
  counter.write();
  EXPECT_EQ(folder.read("MissionCount"), "13");

  folder.write("MissionCount", "2147483647");
  missionCounter last;
  // Incrementing at INT_MAX leaves INT_MAX.
  last.increment();
  EXPECT_EQ(last.get(), INT_MAX);
}

TEST(blitzFlag, readsTheFirstCharacterOfAnExistingFileWithoutAsking) {
  const struct {
    const char* content;
    bool expected;
  } cases[] = {{"10", true}, {"1", true}, {"0", false}, {"0\r\n", false}};
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("cBlitz", c.content);
    scriptedConsole script;
    const blitzFlag blitz;
    EXPECT_EQ(blitz.get(), c.expected) << c.content;
    // An existing file answers the question, so nothing is printed.
    EXPECT_EQ(script.printed(), "");
    EXPECT_EQ(folder.read("cBlitz"), c.content);
  }
}

TEST(blitzFlag, theQuestionInsistsOnLowerCaseYOrNAndWritesTheAnswer) {
  const char* const question =
      "\n\nDo You plan to run this campaign with\n"
      "IL- 2: Cliffs of Dover- Blitz?\n"
      "(Type 'y' for Yes, 'n' for No)\n\n";
  const char* const again = "\nPlease type 'y' or 'n'!\n";
  {
    tempFolder folder;
    // "Y" and "N" are each rejected with the again line. From "yes" only the first character is
    // taken.
    scriptedConsole script("Y N\nyes\n");
    const blitzFlag blitz;
    EXPECT_TRUE(blitz.get());
    EXPECT_EQ(script.printed(), std::string(question) + again + again);
    EXPECT_EQ(folder.read("cBlitz"), "1");
    // "yes" is taken as 'y'; the rest stays for later questions.
    EXPECT_EQ(script.dialogue().readWord(), "es");
  }
  tempFolder folder;
  // Leading spaces are skipped and "no" counts as 'n', which writes "0".
  scriptedConsole script("  no\n");
  const blitzFlag blitz;
  EXPECT_FALSE(blitz.get());
  EXPECT_EQ(script.printed(), question);
  EXPECT_EQ(folder.read("cBlitz"), "0");
}

using blitzFlagDeathTest = ::testing::Test;

TEST(blitzFlagDeathTest, theInputEndingBeforeYOrNEndsTheProgramAndWritesNothing) {
  // "Y x N" holds no acceptable answer, so input ends before a flag is known and no file is
  // written.
  for (const char* answers : {"", "Y x N\n"}) {
    tempFolder folder;
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          const blitzFlag blitz;
        },
        ::testing::ExitedWithCode(1), "input has ended");
    EXPECT_FALSE(folder.exists("cBlitz"));
  }
}

using stateFilesDeathTest = ::testing::Test;

TEST(stateFilesDeathTest, aFileThatDoesNotHoldItsNumberIsReportedAndLeftAsItIs) {
  const struct {
    const char* file;
    const char* content;
    void (*read)();
  } cases[] = {
      {"mode", "", [] { modeFlag().read(); }},
      {"mode", "x1", [] { modeFlag().read(); }},
      {"mode", " 1", [] { modeFlag().read(); }},
      {"cBlitz", "", [] { blitzFlag(); }},
      {"cBlitz", "y", [] { blitzFlag(); }},
      {"MissionCount", "", [] { missionCounter(); }},
      {"MissionCount", "abc", [] { missionCounter(); }},
      {"MissionCount", "3rd", [] { missionCounter(); }},
      {"MissionCount", "1e3", [] { missionCounter(); }},
      {"MissionCount", "-nan", [] { missionCounter(); }},
      {"MissionCount", "99999999999", [] { missionCounter(); }},
  };
  // Each lambda makes its class read the file. The console is given one answer line and the
  // program must still exit with code 1, with the file unchanged.
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write(c.file, c.content);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          c.read();
        },
        ::testing::ExitedWithCode(1), std::string("\n\n") + c.file + " file corrupt!\n\nPlease delete it")
        << c.file << ": " << c.content;
    EXPECT_EQ(folder.read(c.file), c.content) << c.file << ": " << c.content;
  }
}
