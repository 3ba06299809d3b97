#include "platform/console.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/damagedFileReport.h"
#include "platform/programExit.h"
#include "platform/systemConsole.h"
#include "support/scriptedConsole.h"

TEST(console, formattedReadsSkipWhiteSpaceAndLeaveTheRestOfTheLine) {
  scriptedConsole script("  y word 42 2.5 rest of line\nnext line\n");
  console& dialogue = script.dialogue();
  EXPECT_EQ(dialogue.readChar(), 'y');
  EXPECT_EQ(dialogue.readWord(), "word");
  EXPECT_EQ(dialogue.readInt(), 42);
  EXPECT_DOUBLE_EQ(dialogue.readDouble(), 2.5);
  EXPECT_EQ(dialogue.readLine(), " rest of line");
  EXPECT_EQ(dialogue.readLine(), "next line");
}

TEST(console, discardingTakesTheRestOfTheLineOnly) {
  scriptedConsole script("1 ignored words\r\nC:\\My Missions\\template.mis\r\n");
  console& dialogue = script.dialogue();
  EXPECT_EQ(dialogue.readInt(), 1);
  dialogue.discardRestOfLine();
  EXPECT_EQ(dialogue.readLine(), "C:\\My Missions\\template.mis");
}

TEST(console, discardingStopsAfter256Characters) {
  scriptedConsole script(std::string(300, 'x') + "\n");
  script.dialogue().discardRestOfLine();
  EXPECT_EQ(script.dialogue().readLine(), std::string(44, 'x'));
}

TEST(console, aNonNumericAnswerIsDroppedWithItsLineAndTheNextIsRead) {
  const struct {
    const char* answers;
    int expected;
  } cases[] = {
      {"abc\n7\n", 7},
      {"abc def\n\nx 5\n -3\n", -3},
      {"99999999999\n12\n", 12},
  };
  for (const auto& c : cases) {
    scriptedConsole script(c.answers);
    EXPECT_EQ(script.dialogue().readInt(), c.expected) << c.answers;
  }
  scriptedConsole script("many\n1.5e3\n");
  EXPECT_DOUBLE_EQ(script.dialogue().readDouble(), 1500.0);
}

TEST(console, anAnswerThatIsNoFiniteNumberIsAskedAgain) {
  const char* const answers[] = {"inf\n", "-inf\n", "nan\n", "-nan\n", "1e999\n",
                                 "-1e999\n", "infinity\n", "NaN 3\n"};
  for (const char* answer : answers) {
    scriptedConsole script(std::string(answer) + "2.5\n");
    EXPECT_DOUBLE_EQ(script.dialogue().readDouble(), 2.5) << answer;
  }
}

TEST(console, waitForCPromptsAndReadsUpToALowerCaseC) {
  scriptedConsole script("x C y c z");
  script.dialogue().waitForC();
  EXPECT_EQ(script.printed(), "Press 'c' and then ENTER to continue!\n");
  EXPECT_EQ(script.dialogue().readChar(), 'z');
}

TEST(console, aPauseEndsWhenTheInputRunsOut) {
  scriptedConsole script("x y");
  script.dialogue().waitForC();
  EXPECT_EQ(script.printed(), "Press 'c' and then ENTER to continue!\n");
}

using consoleDeathTest = ::testing::Test;

TEST(consoleDeathTest, aQuestionWithoutInputEndsTheProgramWithCodeOne) {
  const struct {
    const char* answers;
    void (*ask)(console&);
  } cases[] = {
      {"", [](console& c) { c.readChar(); }},
      {"  \n", [](console& c) { c.readWord(); }},
      {"no numbers here\n", [](console& c) { c.readInt(); }},
      {"", [](console& c) { c.readDouble(); }},
      {"", [](console& c) { c.readLine(); }},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(c.answers);
          c.ask(console::active());
        },
        ::testing::ExitedWithCode(1), "console input has ended")
        << c.answers;
  }
}

// A name that is neither UTF-8 nor text of the code page of the file of answers
// (a lead byte of code page 936 without the byte it needs) is refused after
// the pause, whether typed as a line or as a word.
TEST(consoleDeathTest, aNameThatIsNoTextEndsTheProgramWithCodeOne) {
  for (const auto ask : {&console::readName, &console::readNameWord}) {
    EXPECT_EXIT(
        {
          std::istringstream answers("\xD6\nc\n");
          console fromFile(answers, std::cerr, 936);
          console::setActive(&fromFile);
          (fromFile.*ask)();
        },
        ::testing::ExitedWithCode(1), "name typed could not be read: it is neither UTF-8 nor text");
  }
}

TEST(console, aDamagedFileReportHasItsFixedShape) {
  EXPECT_EQ(damagedFileText("planes.dat file corrupt!"),
            "\n\nplanes.dat file corrupt!\n\nPlease delete it and run the application again.\n\n"
            "Press 'c' and then ENTER to continue.\n\n\n");
}

TEST(consoleDeathTest, aDamagedFileReportWaitsForCAndEndsWithCodeOne) {
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("x c");
        reportDamagedFile("planes.dat file corrupt!");
      },
      ::testing::ExitedWithCode(1), "planes\\.dat file corrupt!");
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("");
        reportDamagedFile("chiefs.dat file corrupt!");
      },
      ::testing::ExitedWithCode(1), "chiefs\\.dat file corrupt!");
}

// A scripted console gives names as the test wrote them: UTF-8.
TEST(console, aNameIsTheWholeLineAsTyped) {
  scriptedConsole script("\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis\r\n Sicherung Fl\xC3\xBCge\\\n");
  EXPECT_EQ(script.dialogue().readName(), "\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis");
  EXPECT_EQ(script.dialogue().readName(), " Sicherung Fl\xC3\xBCge\\");
}

// A name from a file of answers is taken as UTF-8 when it is that, else in the
// file's code page; either way it becomes the same UTF-8 text.
TEST(console, aNameFromAFileOfAnswersIsUtf8OrTextOfItsCodePage) {
  std::string text;
  if (!textOfCodePage(1252, "Fl\xFCge", text)) GTEST_SKIP() << "no code pages on this system";
  scriptedConsole script("Fl\xFCge.mis\r\n M\xFCller rest\nFl\xC3\xBCge\n", 1252);
  EXPECT_EQ(script.dialogue().readName(), "Fl\xC3\xBCge.mis");
  EXPECT_EQ(script.dialogue().readNameWord(), "M\xC3\xBCller");
  script.dialogue().discardRestOfLine();
  EXPECT_EQ(script.dialogue().readName(), "Fl\xC3\xBCge");
}

// A name given to the programs as a file of answers in the console's code page
// still names the same file.
TEST(systemConsole, aNameInACodePageBecomesItsUtf8Text) {
  std::string text;
  if (!textOfCodePage(1252, "Fl\xFCge", text)) GTEST_SKIP() << "no code pages on this system";
  EXPECT_EQ(text, "Fl\xC3\xBCge");
  const struct {
    unsigned codePage;
    const char* bytes;
    const char* text;
  } cases[] = {
      {866, "\x81\xA8\xE2\xA2\xA0.mis", "\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis"},
      {850, "Fl\x81ge", "Fl\xC3\xBCge"},
      {936, "\xD6\xD0", "\xE4\xB8\xAD"},
      {65001, "Fl\xC3\xBCge", "Fl\xC3\xBCge"},
  };
  for (const auto& each : cases) {
    ASSERT_TRUE(textOfCodePage(each.codePage, each.bytes, text)) << each.codePage;
    EXPECT_EQ(text, each.text) << each.codePage;
  }
  // A lead byte without the byte it needs is no text of the code page.
  EXPECT_FALSE(textOfCodePage(936, "\xD6", text));
}

// No memory left, say: the road ends in one line and the pause, with exit code 1,
// never in an abort.
TEST(console, anExceptionThatEscapesARoadEndsItInOneLineAndCodeOne) {
  scriptedConsole script("c\nc\n");
  EXPECT_EQ(runToTheEnd([]() -> int { throw std::length_error("too long a text"); }), 1);
  EXPECT_EQ(runToTheEnd([]() -> int { throw 7; }), 1);
  EXPECT_EQ(script.printed(),
            "\nThe program stopped: too long a text\nPress 'c' and then ENTER to continue!\n"
            "\nThe program stopped: an unknown error\nPress 'c' and then ENTER to continue!\n");
  EXPECT_EQ(runToTheEnd([] { return 0; }), 0);
}
