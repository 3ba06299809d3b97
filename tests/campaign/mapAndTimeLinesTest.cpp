/*
 * Tests how the MAP and TIME lines of a mission are chosen. seasonMapLine depends on the program
 * form and on the cBlitz and campaignTime files in the folder; timeLine reads campaignTime alone.
 * Without Blitz the MAP line is taken from the mission text, and with Blitz it follows the season
 * of the campaign date. When neither file exists, the console is asked for a start date and for
 * Blitz, and both files are written. The fixture resets the program form because that setting
 * lasts into later tests.
 */
#include <gtest/gtest.h>

#include "campaign/clock/campaignDate.h"
#include "campaign/clock/seasonMapLine.h"
#include "campaign/clock/timeLine.h"
#include "mission/missionText.h"
#include "platform/numberText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/core/programForm.h"

namespace {

// There are two MAP lines in different sections, the second with trailing blanks, so the choice
// each program form makes can be told apart.
const char* const twoMapLines =
    "[PARTS]\r\n"
    "  core.100\r\n"
    "[MAIN]\r\n"
    "  MAP Land$English_Channel_1940\r\n"
    "  BattleArea 10000 10000 340000 300000 10000\r\n"
    "  TIME 7\r\n"
    "  WeatherIndex 2\r\n"
    "[NOTES]\r\n"
    "  MAP Land$Second_Map_Of_The_Text  \r\n"
    "  Comment map\r\n";

// Only a lower-case "map" appears here, and it is not taken as a MAP line.
const char* const noMapLine =
    "[MAIN]\r\n"
    "  TIME 7\r\n"
    "  map in lower case\r\n";

// Restores Vornforge's form after each test, whatever the test set.
class mapLine : public ::testing::Test {
 protected:
  void TearDown() override { setProgramForm(programForm::vornforge); }
};

// calendarTime counts months from zero, so timeFileAt(12, 22, 10) stores month 11. The seconds of
// that time go on the first line, and the lines after it are fixed.
std::string timeFileAt(int month, int day, int hour, int minute = 0) {
  calendarTime time;
  time.year = 92;
  time.month = month - 1;
  time.monthDay = day;
  time.hour = hour;
  time.minute = minute;
  return formatInt64(secondsOf(time)) + "\n715852800\n1\n0\n250\n92\n";
}

}  // namespace

TEST_F(mapLine, withoutBlitzEachProgramKeepsItsOwnLineOfTheText) {
  const struct {
    programForm form;
    const char* mission;
    const char* expected;
  } cases[] = {
      {programForm::vornforge, twoMapLines, "  MAP Land$English_Channel_1940"},
      {programForm::vornhold, twoMapLines, "  MAP Land$Second_Map_Of_The_Text  "},
      {programForm::vornforge, noMapLine, ""},
      {programForm::vornhold, noMapLine, ""},
  };
  // Without Blitz, one form takes the first MAP line and the other takes the last, trailing blanks
  // kept. A text with no MAP line gives an empty result.
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("template.mis", c.mission);
    folder.write("campaignTime", timeFileAt(12, 22, 10));
    folder.write("cBlitz", "0");
    setProgramForm(c.form);
    const missionText text("template.mis");
    EXPECT_EQ(seasonMapLine(text), c.expected);
  }
}

TEST_F(mapLine, withBlitzBothProgramsGiveTheMapOfTheSeason) {
  const struct {
    int month, day;
    const char* expected;
  } cases[] = {
      {3, 20, "  MAP Land$English_Channel_1940_Winter"},
      {3, 21, "  MAP Land$English_Channel_1940"},
      {6, 22, "  MAP Land$English_Channel_1940"},
      {9, 22, "  MAP Land$English_Channel_1940"},
      {9, 23, "  MAP Land$English_Channel_1940_Autumn"},
      {12, 21, "  MAP Land$English_Channel_1940_Autumn"},
      {12, 22, "  MAP Land$English_Channel_1940_Winter"},
  };
  // With Blitz, neither the form nor the text changes the result. By the cases, the winter map
  // covers 22 December to 20 March and the autumn map 23 September to 21 December, with the plain
  // map between.
  for (programForm form : {programForm::vornforge, programForm::vornhold}) {
    setProgramForm(form);
    for (const char* mission : {twoMapLines, noMapLine}) {
      for (const auto& c : cases) {
        tempFolder folder;
        folder.write("template.mis", mission);
        folder.write("campaignTime", timeFileAt(c.month, c.day, 9));
        folder.write("cBlitz", "1");
        const missionText text("template.mis");
        EXPECT_EQ(seasonMapLine(text), c.expected) << c.month << "/" << c.day;
      }
    }
  }
}

TEST_F(mapLine, asksForTheStartDateBeforeTheBlitzEditionAndWritesBoth) {
  tempFolder folder;
  folder.write("template.mis", twoMapLines);
  // The answers are year 1940, month 12, day 24, then yes to Blitz; 24 December falls in the
  // winter map's season.
  scriptedConsole script("1940\n12\n24\ny\n");
  const missionText text("template.mis");
  EXPECT_EQ(seasonMapLine(text), "  MAP Land$English_Channel_1940_Winter");
  const std::string printed = script.printed();
  // The date question must be printed before the Blitz question.
  EXPECT_LT(printed.find("When will this Vornhold start?"), printed.find("Blitz?"));
  EXPECT_EQ(folder.read("cBlitz"), "1");
  EXPECT_TRUE(folder.exists("campaignTime"));
}

// The clock hour is shown only from 8 through 17, and 17:59 still gives 17. Hours outside that
// span, such as 19:00 and 3:00, show 8.
TEST(timeLine, showsTheHourOfTheClockWithinTheFlyingDay) {
  const struct {
    int hour, minute;
    const char* expected;
  } cases[] = {
      {14, 0, "  TIME 14"}, {17, 59, "  TIME 17"}, {8, 0, "  TIME 8"},
      {9, 30, "  TIME 9"},  {19, 0, "  TIME 8"},   {3, 0, "  TIME 8"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("campaignTime", timeFileAt(7, 10, c.hour, c.minute));
    EXPECT_EQ(timeLine(), c.expected);
  }
}
