// The nation menu: the five built-in rank tables and a typed one.
#include <gtest/gtest.h>

#include <string>

#include "campaign/pilot/pilot.h"
#include "platform/systemConsole.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// Printed before each choice, and again after each number outside 1 to 6.
const std::string menu =
    "\nPlease select the nation You will be flying for:\n\n1. Great Britain\n2. Germany\n3. Italy\n"
    "4. France\n5. United States of America\n6. Other country\n\n";
// Printed once, as the last text chooseNation writes.
const std::string saved =
    "\n\nYour ranks are saved in a file named \"ranks\" which\ncan be editied in a text editor!\n";
const std::string otherCountryStart =
    "\nPlease enter the name of the country You wish to fly for:\n"
    "\nPlease enter the abberviation of the Country and the\n"
    "service, for instance \"ija\" for Imperial Japanese navy:\n"
    "\nNow, You will need to enter the ranks successively\n"
    "from HIGHEST to LOWEST. You can only have 10 ranks!\n\n";
const std::string nextRank = "\nNext rank: ";
const std::string lastRankQuestion =
    "\nIs this the last rank?\nType 'y' for Yes or 'n' for No and then hit ENTER!\n";
const std::string sideQuestion = "\nWhich side will You be flying for?\n1. Red,\n2. Blue.\n";
const std::string happyQuestion =
    "\nAre You happy with choices You made?\nType 'y' and then ENTER for Yes!\n";

// The lines 6 to 8 of the log book: rank index, nation and side.
std::string rankNationSide(const tempFolder& folder) {
  const std::string logBook = folder.read("pilotLogBook");
  std::size_t at = 0;
  for (int line = 0; line < 5; ++line) at = logBook.find('\n', at) + 1;
  std::size_t end = at;
  for (int line = 0; line < 3; ++line) end = logBook.find('\n', end) + 1;
  return logBook.substr(at, end - at);
}

}  // namespace

// Each built-in table has seven titles, and the pilot starts at the lowest, index 6. The ranks
// file pads the table to ten lines with NoString.
TEST(nationMenu, eachBuiltInNationSetsItsTableSideAndLowestRank) {
  const struct {
    const char* choice;
    const char* texts;
    const char* ranks;
    const char* rankNationSide;
    const char* title;
  } cases[] = {
      {"1", "\nYou selected to fly for Great Britain\nand ara assigned the rank of: ",
       "Group Captain\nWing Commander\nSquadron Leader\nFlight Liutenant\nFlying Officer\nPilot Officer\n"
       "Flight Sergeant\n",
       "6\ngb\nred\n", "Flight Sergeant"},
      {"2", "\nYou selected to fly for Germany\nand are assigned the rank of: ",
       "Oberst\nOberstleutnant\nMajor\nHauptmann\nOberleutnant\nLeutnant\nOberfeldwebel\n", "6\nde\nblue\n",
       "Oberfeldwebel"},
      {"3", "\nYou selected to fly for Italy\nand ara assigned the rank of: ",
       "Colonnello\nTenente Colonnell\nMaggiore\nPrimo capitano\nCapitano\nTenente\nSottotenente\n",
       "6\nit\nblue\n", "Sottotenente"},
      {"4", "\nYou selected to fly for France\nand ara assigned the rank of: ",
       "Colonel\nLieutenant-Colonel\nCommandant\nCapitaine\nLieutenant \nSous-Lieutenant\nAspirant\n",
       "6\nfr\nred\n", "Aspirant"},
      {"5", "\nYou selected to fly for the United States of America\nand ara assigned the rank of: ",
       "Colonel\nLt. Colonel\nMajor\nCaptain\n1st Lieutenant\n2nd Lieutenant\nFlight Officer\n",
       "6\nus\nred\n", "Flight Officer"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    scriptedConsole script(std::string(c.choice) + "\n");
    pilot chosen;
    chosen.chooseNation();
    EXPECT_EQ(script.printed(), menu + c.texts + c.title + "\n" + saved) << c.choice;
    EXPECT_EQ(chosen.rankTitle(), c.title);
    EXPECT_EQ(chosen.lowestRankIndex(), 6);
    chosen.write();
    EXPECT_EQ(folder.read("ranks"), std::string(c.ranks) + "NoString\nNoString\nNoString\n") << c.choice;
    EXPECT_EQ(rankNationSide(folder), c.rankNationSide) << c.choice;
  }
}

TEST(nationMenu, aNumberOutsideTheMenuShowsItAgainAndAnAnswerThatIsNoNumberIsReadAgain) {
  // 7, 0 and -1 each print the warning and the menu again. "Germany" is no number and is read
  // again with no output. So four bad answers give three warnings before 2 picks Germany.
  scriptedConsole script("7\n0 x\nGermany\n-1\n2\n");
  pilot chosen;
  chosen.chooseNation();
  const std::string again = "Please select 1, 2, 3, 4, 5 or 6!\n";
  EXPECT_EQ(script.printed(), menu + again + menu + again + menu + again + menu +
                                  "\nYou selected to fly for Germany\nand are assigned the rank of: "
                                  "Oberfeldwebel\n" +
                                  saved);
  EXPECT_EQ(chosen.side(), "blue");
}

TEST(nationMenu, anotherCountryTakesTypedRanksAndASide) {
  const struct {
    const char* side;
    const char* expected;
  } sides[] = {{"1", "red"}, {"2", "blue"}, {"3", "neutral"}, {"0", "neutral"}};
  for (const auto& s : sides) {
    tempFolder folder;
    // The menu answer ignores the rest of its line, and only the first word of the abbreviation
    // line becomes the nation. Rank titles keep their blanks. Side 1 is red, 2 is blue, and any
    // other number is neutral.
    scriptedConsole script(std::string("6 and the rest of the line\nImperial Japan\nija navy\n"
                                       "Dai Shosho\nn\n  Kaigun Taisa \nn\nChusa\ny\n") +
                           s.side + "\ny\n");
    pilot chosen;
    chosen.chooseNation();
    EXPECT_EQ(script.printed(), menu + otherCountryStart + nextRank + lastRankQuestion + nextRank +
                                    lastRankQuestion + nextRank + lastRankQuestion + sideQuestion +
                                    "\nYou have selected to fly for Imperial Japan\n" +
                                    "which is participating on the " + s.expected + " side\n" +
                                    ", and will start with the rank of a : Chusa\n" +
                                    "\nThe ranks You entered are:\nDai Shosho\n  Kaigun Taisa \nChusa\n" +
                                    happyQuestion + saved)
        << s.side;
    EXPECT_EQ(chosen.side(), s.expected);
    EXPECT_EQ(chosen.nation(), "ija");
    // The last typed rank, index 2, is both the starting rank and the lowest.
    EXPECT_EQ(chosen.rankIndex(), 2);
    EXPECT_EQ(chosen.lowestRankIndex(), 2);
    chosen.write();
    // The three typed titles and seven NoString lines fill the ten places.
    EXPECT_EQ(folder.read("ranks"),
              "Dai Shosho\n  Kaigun Taisa \nChusa\nNoString\nNoString\nNoString\nNoString\nNoString\n"
              "NoString\nNoString\n");
  }
}

TEST(nationMenu, oneTypedRankIsTheLowestAndTheTenthEndsTheEntryWithoutAQuestion) {
  {
    // A single rank answered y at once is both the highest and the lowest, index 0.
    scriptedConsole script("6\nNowhere\nnw\nChief\ny\n2\ny\n");
    pilot chosen;
    chosen.chooseNation();
    EXPECT_EQ(chosen.rankIndex(), 0);
    EXPECT_EQ(chosen.rankTitle(), "Chief");
    EXPECT_NE(script.printed().find("\nThe ranks You entered are:\nChief\n" + happyQuestion),
              std::string::npos);
  }
  std::string answers = "6\nNowhere\nnw\n";
  std::string expectedDialogue = menu + otherCountryStart;
  // Only the first nine ranks get an "n" answer, because after the tenth rank the side question
  // follows with no last-rank question.
  for (int r = 0; r < 10; ++r) {
    answers += "R" + std::to_string(r) + (r < 9 ? "\nn\n" : "\n");
    expectedDialogue += nextRank + (r < 9 ? lastRankQuestion : sideQuestion);
  }
  scriptedConsole script(answers + "1\ny\n");
  pilot chosen;
  chosen.chooseNation();
  // Only the dialogue up to and including the side question is compared.
  EXPECT_EQ(script.printed().substr(0, expectedDialogue.size()), expectedDialogue);
  EXPECT_EQ(chosen.rankIndex(), 9);
  EXPECT_EQ(chosen.rankTitle(), "R9");
  EXPECT_EQ(chosen.lowestRankIndex(), 9);
}

TEST(nationMenu, anUnhappyAnswerShowsTheMenuAgainAndTypedTitlesBeyondTheNewTableStay) {
  std::string answers = "6\nNowhere\nnw\n";
  for (int r = 0; r < 10; ++r) answers += "R" + std::to_string(r) + (r < 9 ? "\nn\n" : "\n");
  // Answering "n" to the happy question shows the menu again, and 1 picks the British table. The
  // lowest rank index stays 9 from the typed table, even though the new table has seven titles.
  scriptedConsole script(answers + "1\nn\n1\n");
  pilot chosen;
  chosen.chooseNation();
  EXPECT_EQ(chosen.nation(), "gb");
  EXPECT_EQ(chosen.side(), "red");
  EXPECT_EQ(chosen.rankTitle(), "Flight Sergeant");
  EXPECT_EQ(chosen.lowestRankIndex(), 9);
  const std::string printed = script.printed();
  EXPECT_EQ(printed.substr(printed.size() - saved.size()), saved);
  EXPECT_EQ(printed.find(saved), printed.size() - saved.size()) << "said once, at the end";
}

// Another country's name, its service and its ranks given in a file of answers
// in the console's code page are kept as UTF-8 text, as typed at the console.
TEST(nationMenu, anotherCountryFromAFileOfAnswersInACodePageIsKeptAsUtf8) {
  std::string letter;
  // The test is skipped where code page 1252 cannot be converted; the converted letter is not used
  // further.
  if (!textOfCodePage(1252, "\xFC", letter)) GTEST_SKIP() << "no code pages on this system";
  tempFolder folder;
  // The answers are bytes in code page 1252, and the console is told that code page.
  scriptedConsole script("6\n\xD6sterreich\n\xF6" "bh\nG\xE9n\xE9ral\nn\nCapitaine\ny\n1\ny\n", 1252);
  pilot chosen;
  chosen.chooseNation();
  // The printed country name and the stored nation both come out as UTF-8.
  EXPECT_NE(script.printed().find("fly for \xC3\x96sterreich\n"), std::string::npos);
  EXPECT_EQ(chosen.nation(), "\xC3\xB6" "bh");
  chosen.write();
  EXPECT_EQ(folder.read("ranks"),
            "G\xC3\xA9n\xC3\xA9ral\nCapitaine\nNoString\nNoString\nNoString\nNoString\nNoString\nNoString\n"
            "NoString\nNoString\n");
}

using nationMenuDeathTest = ::testing::Test;

// Each answer list ends at a different step: the menu, after a non-number, after an out-of-range
// number, the country, the abbreviation, the ranks, the side and the happy question. Every ending
// must exit with code 1 and the message, and leave neither file behind. The menu is reached
// through read on a file the folder does not hold.
TEST(nationMenuDeathTest, theInputEndingAnywhereInTheMenuEndsTheProgramAndWritesNothing) {
  for (const char* answers :
       {"", "x\n", "7\n", "6\n", "6\nJapan\n", "6\nJapan\nija\nTaisa\n", "6\nJapan\nija\nTaisa\ny\n",
        "6\nJapan\nija\nTaisa\ny\n1\n", "6\nJapan\nija\nTaisa\ny\n1\nn\n"}) {
    tempFolder folder;
    // EXPECT_EXIT runs the block in a child process, so the exit does not end the test run.
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          pilot record;
          record.read("missing.mis");
        },
        ::testing::ExitedWithCode(1), "input has ended")
        << answers;
    EXPECT_FALSE(folder.exists("ranks")) << answers;
    EXPECT_FALSE(folder.exists("pilotLogBook")) << answers;
  }
}
