// The pilot's two files: "ranks" and "pilotLogBook", read, written and set up anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

// A pilot that has read nothing holds "NoString" in every text field, zero hours, victories and
// flight slots, is alive, and has rank index 9. Its lowest rank index is -1, the same value a
// "ranks" file with no usable first slot gives.
TEST(pilotFiles, aNewRecordHoldsTheInitialValues) {
  const pilot fresh;
  EXPECT_EQ(fresh.name(), "NoString");
  EXPECT_EQ(fresh.flightHours(), 0);
  EXPECT_EQ(fresh.victories(), 0);
  EXPECT_TRUE(fresh.isAlive());
  EXPECT_EQ(fresh.squadron(), "NoString");
  EXPECT_EQ(fresh.rankIndex(), 9);
  EXPECT_EQ(fresh.rankTitle(), "NoString");
  EXPECT_EQ(fresh.nation(), "NoString");
  EXPECT_EQ(fresh.side(), "NoString");
  EXPECT_EQ(fresh.message(), "NoString");
  EXPECT_EQ(fresh.homeAirfield(), "NoString");
  EXPECT_EQ(fresh.flightNumber(), 0);
  EXPECT_EQ(fresh.flightPosition(), 0);
  EXPECT_EQ(fresh.lowestRankIndex(), -1);
}

// Round trip with unusual values: negative victories, a dead pilot and a message ending in a
// space. Both files are deleted before write(), so the final comparisons show that write()
// rebuilds "ranks" and "pilotLogBook" from what read() kept, byte for byte.
TEST(pilotFiles, readsEveryFieldAndWritesTheSameBytesBack) {
  tempFolder folder;
  logBookFields fields;
  fields.name = "Jack";
  fields.hours = "123.456789";
  fields.victories = "-2";
  fields.alive = "0";
  fields.rankIndex = "4";
  fields.message = "You have been relocated to another squadron! ";
  fields.homeAirfield = "Improvised airfield";
  const std::string logBook = logBookText(fields);
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBook);

  scriptedConsole script;
  pilot jack;
  // With a log book present, read() takes every field from it, so the mission file it is given
  // need not exist.
  jack.read("missing.mis");
  EXPECT_EQ(jack.name(), "Jack");
  EXPECT_DOUBLE_EQ(jack.flightHours(), 123.456789);
  EXPECT_EQ(jack.victories(), -2);
  EXPECT_FALSE(jack.isAlive());
  // Squadron, nation and side are not set above, so these are the values logBookText writes by
  // default.
  EXPECT_EQ(jack.squadron(), "G_RAF_1.01");
  EXPECT_EQ(jack.rankIndex(), 4);
  EXPECT_EQ(jack.rankTitle(), "Flying Officer");
  EXPECT_EQ(jack.nation(), "gb");
  EXPECT_EQ(jack.side(), "red");
  EXPECT_EQ(jack.message(), "You have been relocated to another squadron! ");
  EXPECT_EQ(jack.homeAirfield(), "Improvised airfield");
  // The lowest rank index is the last filled slot of britishRanks, which fills slots 0 to 6, so it
  // is 6 here.
  EXPECT_EQ(jack.lowestRankIndex(), 6);
  // Reading an existing log book asks nothing and prints nothing on the console.
  EXPECT_EQ(script.printed(), "");

  std::filesystem::remove(folder.path() / "ranks");
  std::filesystem::remove(folder.path() / "pilotLogBook");
  jack.write();
  EXPECT_EQ(folder.read("ranks"), britishRanks);
  EXPECT_EQ(folder.read("pilotLogBook"), logBook);
}

// Hours are written with six decimals, so "0.75" comes back as "0.750000". Any non-zero alive
// flag, here 7, reads as alive and is written back as 1. Text after the closing marker is ignored
// on reading and is not written back.
TEST(pilotFiles, theLogBookKeepsSixDecimalsAndAnyNonZeroAliveValueReadsAsAlive) {
  tempFolder folder;
  logBookFields fields;
  fields.hours = "0.75";
  fields.alive = "7";
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBookText(fields) + "\nan extra line after the marker\n");
  pilot record;
  record.read("missing.mis");
  EXPECT_TRUE(record.isAlive());
  record.write();
  fields.hours = "0.750000";
  fields.alive = "1";
  EXPECT_EQ(folder.read("pilotLogBook"), logBookText(fields));
}

// Both files are given "\r\n" line ends. The values must arrive without the carriage return, and
// write() then produces plain "\n" lines, so the files differ from what was read.
TEST(pilotFiles, filesWithWindowsLineEndsReadWithoutCarriageReturns) {
  tempFolder folder;
  logBookFields fields;
  folder.write("ranks", windowsLines(britishRanks));
  folder.write("pilotLogBook", windowsLines(logBookText(fields) + "\n"));
  pilot record;
  record.read("missing.mis");
  // "Smith", "Airfield_0" and "Flight Sergeant" come from the fixture's default name, home
  // airfield and rank index.
  EXPECT_EQ(record.name(), "Smith");
  EXPECT_EQ(record.homeAirfield(), "Airfield_0");
  EXPECT_EQ(record.rankTitle(), "Flight Sergeant");
  record.write();
  EXPECT_EQ(folder.read("ranks"), britishRanks);
  EXPECT_EQ(folder.read("pilotLogBook"), logBookText(fields));
}

// Each line of "ranks" fills the next of ten slots, and lines after the tenth are dropped. The
// lowest rank index counts slots from 0 until the first one holding "NoString". In the fourth case
// slot 0 is "NoString", so it is -1 even though "B" fills slot 1. In the second case slot 9 is
// "J".
TEST(pilotFiles, ranksFillTheirSlotsInOrderAndOnlyTheFirstTenCount) {
  const struct {
    const char* ranks;
    int lowest;
    const char* title;  // at rank index 9
  } cases[] = {
      {"A\nB\nC\nD\nE\nF\nG\n", 6, "NoString"},
      {"A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL\n", 9, "J"},
      {"", -1, "NoString"},
      {"NoString\nB\n", -1, "NoString"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    logBookFields fields;
    fields.rankIndex = "9";
    folder.write("ranks", c.ranks);
    folder.write("pilotLogBook", logBookText(fields));
    pilot record;
    record.read("missing.mis");
    EXPECT_EQ(record.lowestRankIndex(), c.lowest) << c.ranks;
    EXPECT_EQ(record.rankTitle(), c.title) << c.ranks;
    record.write();
    const std::string written = folder.read("ranks");
    // write() always emits exactly ten lines and pads unfilled slots with "NoString". The
    // twelve-line case loses "K" and "L".
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 10) << c.ranks;
  }
}

// A rank index of 0 or below takes the title of slot 0, so -3 gives "Group Captain". Indexes 10
// and 42 lie past the ten slots and give "NoString". In every case the rank index itself is
// written back exactly as read.
TEST(pilotFiles, aRankIndexOutsideTheTablePicksTheNearestTitle) {
  const struct {
    const char* rankIndex;
    const char* title;
  } cases[] = {{"42", "NoString"}, {"10", "NoString"}, {"-3", "Group Captain"}, {"0", "Group Captain"}};
  for (const auto& c : cases) {
    tempFolder folder;
    logBookFields fields;
    fields.rankIndex = c.rankIndex;
    folder.write("ranks", britishRanks);
    folder.write("pilotLogBook", logBookText(fields));
    pilot record;
    record.read("missing.mis");
    EXPECT_EQ(record.rankTitle(), c.title) << c.rankIndex;
    record.write();
    EXPECT_EQ(folder.read("pilotLogBook"), logBookText(fields)) << "kept as read";
  }
}

// Without a log book, read() asks for a name and keeps the first word after leading spaces: "
// John Smith" gives "John". It takes the squadron from the mission's player line and the home
// airfield from the stores, and writes both files at once. Airfield_3 lies about 707 m from
// G_RAF_1.01's start point (500 m off in both x and y), so it qualifies as home.
TEST(pilotFiles, aMissingLogBookSetsUpANewPilotFromTheMissionAndWritesHim) {
  tempFolder folder;
  {
    // The stores are written to disk and then go out of scope, so read() must load them from their
    // files.
    airGroupStore groups;
    addGroup(groups, {"G_LW_2.01", "Bf109", "blue", 50000, 50000});
    addGroup(groups, {"G_RAF_1.01", "Spitfire", "red", 10000, 20000});
    groups.write();
    facilityStore facilities;
    addAirfield(facilities, "Airfield_3", 10500, 20500);
    facilities.write();
  }
  folder.write("template.mis", windowsLines("[MAIN]\r\n  MAP Land\n  player G_RAF_1.010\n"));
  folder.write("ranks", "A\nB\nC\nD\nE\nF\nG\n");

  scriptedConsole script("  John Smith\n");
  pilot john;
  john.read("template.mis");
  // The only console output is the name prompt with its leading blank line.
  EXPECT_EQ(script.printed(), "\nPlease type the name of the pilot:\n");
  EXPECT_EQ(john.name(), "John");
  EXPECT_EQ(john.squadron(), "G_RAF_1.01");
  EXPECT_EQ(john.homeAirfield(), "Airfield_3");
  EXPECT_EQ(john.rankIndex(), 9);
  EXPECT_EQ(john.rankTitle(), "NoString");
  // The new log book has zero hours with six decimals, alive 1 and rank index 9, and no newline
  // after the closing marker.
  EXPECT_EQ(folder.read("pilotLogBook"),
            "John\n0.000000\n0\n1\nG_RAF_1.01\n9\nNoString\nNoString\nNoString\nAirfield_3\n@@!&@");
  // The seven-line "ranks" file is padded to ten lines with "NoString" when it is written back.
  EXPECT_EQ(folder.read("ranks"), "A\nB\nC\nD\nE\nF\nG\nNoString\nNoString\nNoString\n");
}

using pilotFilesDeathTest = ::testing::Test;

// Every malformed log book must make the program report it as corrupt and exit with code 1 before
// write() is reached. The cases cover a wrong or absent closing marker, a file one line short, an
// empty file, hours that are not a finite number or carry trailing text, victories that are
// fractional or exceed an int, an empty alive flag, and a non-numeric rank index.
TEST(pilotFilesDeathTest, aLogBookThatCannotHoldItsFieldsIsReportedAndNothingIsWritten) {
  logBookFields fields;
  const std::string good = logBookText(fields);
  const auto withField = [](void (*change)(logBookFields&)) {
    logBookFields changed;
    change(changed);
    return logBookText(changed);
  };
  const struct {
    const char* what;
    std::string logBook;
  } cases[] = {
      {"wrong marker", good.substr(0, good.size() - 5) + "@@!&!"},
      {"marker missing", good.substr(0, good.size() - 5)},
      {"ten lines ending with the marker", good.substr(good.find('\n') + 1)},
      {"empty file", ""},
      {"hours not a number", withField([](logBookFields& f) { f.hours = "many"; })},
      {"hours followed by text", withField([](logBookFields& f) { f.hours = "12.5h"; })},
      // Read as infinity it would be written as "inf", which no later run could read.
      {"hours beyond any number", withField([](logBookFields& f) { f.hours = "1e999"; })},
      {"hours infinite", withField([](logBookFields& f) { f.hours = "inf"; })},
      {"hours not a number at all", withField([](logBookFields& f) { f.hours = "-nan"; })},
      {"victories not a number", withField([](logBookFields& f) { f.victories = "3.5"; })},
      {"victories beyond an int", withField([](logBookFields& f) { f.victories = "99999999999"; })},
      {"alive flag empty", withField([](logBookFields& f) { f.alive = ""; })},
      {"rank index not a number", withField([](logBookFields& f) { f.rankIndex = "six"; })},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("ranks", britishRanks);
    folder.write("pilotLogBook", c.logBook);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          pilot record;
          record.read("missing.mis");
          record.write();
        },
        ::testing::ExitedWithCode(1),
        "\n\npilotLogBook file corrupt!\n\nPlease delete it and run the application again")
        << c.what;
    // Both files are still exactly as written before the run, which shows the exit happened before
    // anything was written.
    EXPECT_EQ(folder.read("pilotLogBook"), c.logBook) << c.what;
    EXPECT_EQ(folder.read("ranks"), britishRanks) << c.what;
  }
}

// The notice is found as a case-sensitive substring anywhere in the message, with or without the
// trailing ". ". A lower-case "no" or the singular "airfield" does not match.
TEST(pilotFiles, theNoPlanesNoticeIsFoundAnywhereInTheSavedMessage) {
  const struct {
    const char* message;
    bool noneLeft;
  } cases[] = {
      {"NoString", false},
      {"No planes or no airfields left. ", true},
      {"No planes or no airfields left", true},
      {"You have been relocated to another squadron! No planes or no airfields left. ", true},
      {"No planes or no airfields left. You have been killed! Your log has been reset. ", true},
      {"no planes or no airfields left. ", false},
      {"No planes or no airfield left. ", false},
      {"You have been relocated to another squadron! ", false},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    logBookFields fields;
    fields.message = c.message;
    folder.write("ranks", britishRanks);
    folder.write("pilotLogBook", logBookText(fields));
    pilot record;
    record.read("missing.mis");
    EXPECT_EQ(record.hasNoPlanesOrAirfieldsLeft(), c.noneLeft) << c.message;
  }
}

// When no log book exists and the only answer to the name prompt is blank, the end of the input
// makes the program exit with code 1. No log book is created and "ranks" is left untouched.
TEST(pilotFilesDeathTest, theInputEndingAtTheNameQuestionEndsTheProgramAndWritesNothing) {
  tempFolder folder;
  folder.write("ranks", britishRanks);
  folder.write("template.mis", windowsLines("[MAIN]\n  player G_RAF_1.010\n"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("   \n");
        pilot record;
        record.read("template.mis");
      },
      ::testing::ExitedWithCode(1), "Please type the name of the pilot:\n\nThe console input has ended");
  EXPECT_FALSE(folder.exists("pilotLogBook"));
  EXPECT_EQ(folder.read("ranks"), britishRanks);
}
