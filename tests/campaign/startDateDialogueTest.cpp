// The start-date dialogue that a missing "campaignTime" starts.
#include <gtest/gtest.h>

#include "campaign/clock/campaignDate.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "timeZoneSetting.h"

namespace {

// The exact prompts and warnings of the dialogue. A month outside 1 to 12, such as 13 or 0, prints
// notAMonth and becomes January, and a day of 32 or 0 prints notADay and becomes the 1st.
const std::string yearQuestion = "\n\nWhen will this Vornhold start?\nType the year: ";
const std::string monthQuestion = "\nType month (1 - 12): ";
const std::string dayQuestion = "\nType the day of the month (1 - 31): ";
const std::string notAMonth = "\n\nNot a month of a year, setting the value to January!\n\n";
const std::string notADay = "\n\nToo many days for a month, setting the value to the 1st!\n\n";

// The date text is formatted like asctime and brings its own newline.
std::string startsOn(const std::string& text) {
  return "\n\nThis Vornhold will start on: " + text + "\n\n\n";
}

}  // namespace

// Each case runs once in every zone of testedTimeZones. The file must equal c.file and must also
// match, byte for byte, the file written in the first zone.
TEST(startDateDialogue, givesTheSameFilesTextsAndMessagesInEveryTimeZone) {
  const struct {
    const char* answers;
    std::string printed;
    const char* file;
    const char* season;
  } cases[] = {
      {"1940\n9\n7\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Sat Sep  7 08:00:00 1940\n"),
       "715852800\n715852800\n1\n0\n250\n92\n", "summer"},
      {"1941 13 32\n",
       yearQuestion + monthQuestion + notAMonth + dayQuestion + notADay +
           startsOn("Wed Jan  1 08:00:00 1941\n"),
       "725875200\n725875200\n1\n0\n0\n93\n", "winter"},
      {"1975\n0\n0\n",
       yearQuestion + monthQuestion + notAMonth + dayQuestion + notADay +
           startsOn("Wed Jan  1 08:00:00 1975\n"),
       "157795200\n157795200\n0\n0\n0\n75\n", "winter"},
      {"1975\n4\n31\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Thu May  1 08:00:00 1975\n"),
       "168163200\n168163200\n0\n0\n120\n75\n", "spring"},
      {"1969\n12\n22\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Mon Dec 22 08:00:00 1969\n"),
       "1640160000\n1640160000\n1\n0\n355\n121\n", "winter"},
      {"1970\n1\n1\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Thu Jan  1 08:00:00 1970\n"),
       "28800\n28800\n0\n0\n0\n70\n", "winter"},
      // Before 1918 the shifted year still lies before 1970: negative seconds.
      {"1917\n1\n1\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Mon Jan  1 08:00:00 1917\n"),
       "-31507200\n-31507200\n1\n0\n0\n69\n", "winter"},
      {"1800\n2\n29\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Sat Feb 29 08:00:00 1800\n"),
       "-3718627200\n-3718627200\n1\n0\n59\n-48\n", "winter"},
      // Answers that are not numbers are dropped with their line.
      {"nineteen forty\n2026\nMarch\n3\n29\n",
       yearQuestion + monthQuestion + dayQuestion + startsOn("Sun Mar 29 08:00:00 2026\n"),
       "1774771200\n1774771200\n0\n0\n87\n126\n", "spring"},
  };
  for (const auto& c : cases) {
    std::string firstFile;
    for (const char* zone : testedTimeZones) {
      const timeZoneSetting setting(zone);
      tempFolder folder;
      scriptedConsole script(c.answers);
      const campaignDate date;
      EXPECT_EQ(script.printed(), c.printed) << zone << " " << c.answers;
      EXPECT_EQ(folder.read("campaignTime"), c.file) << zone << " " << c.answers;
      EXPECT_EQ(date.season(), c.season) << c.answers;
      EXPECT_EQ(date.current.second, 0);
      EXPECT_EQ(date.hour(), 8);
      // c.file is never empty, so firstFile is set from the first zone and every later zone is
      // compared with it.
      if (firstFile.empty()) firstFile = folder.read("campaignTime");
      EXPECT_EQ(folder.read("campaignTime"), firstFile) << "byte-identical in " << zone;
    }
  }
}

TEST(startDateDialogue, theWrittenFileReadsBackToTheSameDate) {
  tempFolder folder;
  std::string text;
  {
    scriptedConsole script("1940\n9\n7\n");
    text = campaignDate().text();
  }
  scriptedConsole script;
  campaignDate date;
  EXPECT_EQ(script.printed(), "");
  EXPECT_EQ(date.text(), text);
  EXPECT_EQ(date.daysElapsed(), 0);
  EXPECT_EQ(date.snapshotYearDay, 250);
}

TEST(startDateDialogue, yearsBeyondTheCalendarAreHeldInsideIt) {
  // Years at the edges of int. With answer 6, current.month is expected to be 5, so months count
  // from 0 here.
  for (const char* answers : {"2147483647\n6\n1\n", "-2147483648\n6\n1\n"}) {
    tempFolder folder;
    scriptedConsole script(answers);
    const campaignDate date;
    EXPECT_EQ(date.hour(), 8) << answers;
    EXPECT_EQ(date.current.month, 5) << answers;
    EXPECT_TRUE(folder.exists("campaignTime"));
  }
}

using startDateDialogueDeathTest = ::testing::Test;

TEST(startDateDialogueDeathTest, theInputEndingDuringTheDialogueEndsTheProgramAndWritesNothing) {
  // The input ends after no answers, after the year, after the month, or after "seventh", which is
  // dropped as a non-number. Each case must exit with code 1 and leave no file.
  for (const char* answers : {"", "1940\n", "1940\n9\n", "1940\n9\nseventh\n"}) {
    tempFolder folder;
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          const campaignDate date;
        },
        ::testing::ExitedWithCode(1), "input has ended")
        << answers;
    EXPECT_FALSE(folder.exists("campaignTime")) << answers;
  }
}
