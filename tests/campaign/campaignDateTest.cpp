/*
 * Tests how campaignDate reads and writes the six-line "campaignTime" file, and what it derives
 * from it: the hour, the printed text, the season and the days elapsed. It also tests how the
 * mission duration is read from "kill.log". Constructing a campaignDate reads the file, so each
 * test writes the file into a fresh tempFolder first. timeFileWith lays out the lines: current
 * seconds, start seconds, the shift flag, then the snapshot hour, year day and year. A damaged
 * file makes the constructor print a message and exit with code 1, and a death test checks this.
 */
#include "campaign/clock/campaignDate.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/numberText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "timeZoneSetting.h"

namespace {

// The minutes and seconds default to 0, so a case can give just a date and an hour.
long long secondsAt(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  calendarTime time;
  time.year = year - 1900;
  time.month = month - 1;
  time.monthDay = day;
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return secondsOf(time);
}

// By default the file has shift 0 and a snapshot of hour 0, year day 0 and year 70.
std::string timeFileWith(long long current, long long start, const char* rest = "0\n0\n0\n70\n") {
  return formatInt64(current) + "\n" + formatInt64(start) + "\n" + rest;
}

struct clockReading {
  int year, month, day, hour, minute, second;
};

// Each field is compared on its own, with the offsets undone, so a failure names the field that
// differs.
void expectClock(const campaignDate& date, const clockReading& expected, const std::string& label) {
  EXPECT_EQ(date.current.year + 1900, expected.year) << label;
  EXPECT_EQ(date.current.month + 1, expected.month) << label;
  EXPECT_EQ(date.current.monthDay, expected.day) << label;
  EXPECT_EQ(date.current.hour, expected.hour) << label;
  EXPECT_EQ(date.current.minute, expected.minute) << label;
  EXPECT_EQ(date.current.second, expected.second) << label;
}

}  // namespace

// Reading pulls the clock into the flying day of 08:00 to 17:59. Any time after 17:59 becomes
// 08:00 the next day, and any time before 08:00 becomes 08:00 the same day. The minutes are reset
// but the seconds stay, so 19:00:17 becomes 08:00:17. Month, year and leap-day ends roll over;
// 1940-2-28 18:00 gives 2-29.
TEST(campaignDate, readingKeepsTheClockInTheFlyingDay) {
  const struct {
    clockReading stored;
    clockReading expected;
  } cases[] = {
      {{1941, 7, 10, 19, 0, 0}, {1941, 7, 11, 8, 0, 0}},
      {{1941, 7, 10, 18, 0, 0}, {1941, 7, 11, 8, 0, 0}},
      {{1941, 7, 10, 23, 59, 0}, {1941, 7, 11, 8, 0, 0}},
      {{1941, 7, 10, 6, 30, 0}, {1941, 7, 10, 8, 0, 0}},
      {{1941, 7, 10, 0, 0, 0}, {1941, 7, 10, 8, 0, 0}},
      {{1941, 7, 10, 7, 59, 0}, {1941, 7, 10, 8, 0, 0}},
      {{1941, 7, 10, 8, 0, 0}, {1941, 7, 10, 8, 0, 0}},
      {{1941, 7, 10, 17, 59, 0}, {1941, 7, 10, 17, 59, 0}},
      {{1941, 7, 10, 19, 0, 17}, {1941, 7, 11, 8, 0, 17}},
      {{1941, 7, 31, 20, 0, 0}, {1941, 8, 1, 8, 0, 0}},
      {{1940, 12, 31, 20, 0, 0}, {1941, 1, 1, 8, 0, 0}},
      {{1940, 2, 28, 18, 0, 0}, {1940, 2, 29, 8, 0, 0}},
      {{1941, 2, 28, 18, 0, 0}, {1941, 3, 1, 8, 0, 0}},
      {{1905, 6, 1, 3, 0, 0}, {1905, 6, 1, 8, 0, 0}},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    const auto& s = c.stored;
    folder.write("campaignTime",
                 timeFileWith(secondsAt(s.year, s.month, s.day, s.hour, s.minute, s.second), 0));
    const std::string label = formatInt(s.month) + "/" + formatInt(s.day) + " " + formatInt(s.hour);
    campaignDate date;
    expectClock(date, c.expected, label);
    EXPECT_EQ(date.hour(), c.expected.hour) << label;
    const auto& e = c.expected;
    // toTime returns the seconds of the adjusted clock, not the stored ones.
    EXPECT_EQ(date.toTime(), secondsAt(e.year, e.month, e.day, e.hour, e.minute, e.second)) << label;
  }
}

// The 19:00 clock reads as 08:00 on the next day. The text prints it 52 years earlier because the
// shift flag is 1, while startTime and the snapshot lines stay as stored.
TEST(campaignDate, writesSixLinesAndReadsThemBack) {
  tempFolder folder;
  const long long evening = secondsAt(1992, 9, 7, 19, 0);
  folder.write("campaignTime", timeFileWith(evening, secondsAt(1992, 9, 7, 8), "1\n14\n250\n92\n"));
  campaignDate date;
  EXPECT_TRUE(date.preEpochShift);
  EXPECT_EQ(date.snapshotHour, 14);
  EXPECT_EQ(date.snapshotYearDay, 250);
  EXPECT_EQ(date.snapshotYear, 92);
  EXPECT_EQ(date.startTime, 715852800);
  EXPECT_EQ(date.text(), "Sun Sep  8 08:00:00 1940\n");
  // The first line now holds the adjusted clock; the other five lines come back exactly as read.
  date.write();
  EXPECT_EQ(folder.read("campaignTime"), "715939200\n715852800\n1\n14\n250\n92\n");

  // Months past their end carry over when the file is written.
  date.current.monthDay += 30;
  // write normalises the fields: September 8 plus 30 days becomes October 8, which is month 9
  // counted from 0.
  date.write();
  EXPECT_EQ(date.current.month, 9);
  EXPECT_EQ(date.current.monthDay, 8);
  EXPECT_EQ(folder.read("campaignTime"), "718531200\n715852800\n1\n14\n250\n92\n");
}

// With shift 0 the stored year is printed. With shift 1 the year printed is 52 earlier, so 1975
// shows as 1923.
TEST(campaignDate, theTextShowsTheStoredYearWithoutTheShift) {
  tempFolder folder;
  folder.write("campaignTime", timeFileWith(secondsAt(1975, 5, 1, 9, 5, 3), 0));
  EXPECT_EQ(campaignDate().text(), "Thu May  1 09:05:03 1975\n");
  folder.write("campaignTime", timeFileWith(secondsAt(1975, 5, 11, 9), 0, "1\n0\n0\n75\n"));
  EXPECT_EQ(campaignDate().text(), "Fri May 11 09:00:00 1923\n");
}

TEST(campaignDate, theTextShowsTheWeekdayOfTheCampaignsOwnDate) {
  tempFolder folder;
  const struct {
    int year, month, day, daysLater;
    const char* text;
  } rows[] = {
      {1917, 4, 6, 0, "Fri Apr  6 08:00:00 1917\n"},
      {1940, 9, 7, 0, "Sat Sep  7 08:00:00 1940\n"},
      {1969, 7, 20, 0, "Sun Jul 20 08:00:00 1969\n"},
      {1940, 9, 7, 30, "Mon Oct  7 08:00:00 1940\n"},
      {1917, 12, 31, 1, "Tue Jan  1 08:00:00 1918\n"},
      {1975, 5, 1, 0, "Thu May  1 08:00:00 1975\n"},
  };
  for (const auto& row : rows) {
    // Years up to 1969 are stored 52 years later with the shift flag set, and both clock lines
    // hold the same instant.
    const bool shifted = row.year <= 1969;
    const long long start = secondsAt(shifted ? row.year + 52 : row.year, row.month, row.day, 8);
    folder.write("campaignTime", timeFileWith(start, start, shifted ? "1\n0\n0\n0\n" : "0\n0\n0\n0\n"));
    campaignDate date;
    date.current.monthDay += row.daysLater;
    // Adding days to monthDay leaves the fields out of range; toTime brings them back before the
    // text is made, as the October and New Year rows show.
    date.toTime();
    EXPECT_EQ(date.text(), row.text) << row.year << "-" << row.month << "-" << row.day;
  }
}

// The seasons start on 21 March, 22 June, 23 September and 22 December. Each day is checked at
// noon in the leap year 1992.
TEST(campaignDate, seasonsChangeOnTheirBoundaryDays) {
  const struct {
    int month, day;
    const char* season;
  } cases[] = {
      {3, 20, "winter"},  {3, 21, "spring"},  {6, 21, "spring"}, {6, 22, "summer"},
      {9, 22, "summer"},  {9, 23, "autumn"},  {12, 21, "autumn"}, {12, 22, "winter"},
      {12, 31, "winter"}, {1, 1, "winter"},   {2, 29, "winter"},  {4, 1, "spring"},
      {5, 31, "spring"},  {7, 1, "summer"},   {8, 31, "summer"},  {10, 1, "autumn"},
      {11, 30, "autumn"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("campaignTime", timeFileWith(secondsAt(1992, c.month, c.day, 12), 0));
    EXPECT_EQ(campaignDate().season(), c.season) << c.month << "/" << c.day;
  }
}

// Each whole day counts once, even on a day that summer time makes 23 or 25 hours long. Every zone
// in testedTimeZones is checked.
TEST(campaignDate, daysElapsedCountsWholeDaysAlsoAcrossSummerTimeChanges) {
  const struct {
    clockReading start;
    clockReading now;
    int days;
  } cases[] = {
      {{1940, 9, 7, 8, 0, 0}, {1940, 9, 7, 8, 0, 0}, 0},
      {{1940, 9, 7, 8, 0, 0}, {1940, 9, 7, 17, 59, 0}, 0},
      {{1940, 9, 7, 8, 0, 0}, {1940, 9, 8, 8, 0, 0}, 1},
      // Europe: clocks went forward on 29 March 2026 and back on 25 October 2026.
      {{2026, 3, 28, 8, 0, 0}, {2026, 3, 29, 8, 0, 0}, 1},
      {{2026, 3, 29, 8, 0, 0}, {2026, 3, 30, 8, 0, 0}, 1},
      {{2026, 10, 24, 8, 0, 0}, {2026, 10, 25, 8, 0, 0}, 1},
      {{2026, 10, 24, 8, 0, 0}, {2026, 10, 25, 17, 0, 0}, 1},
      // United States: 8 March and 1 November 2026.
      {{2026, 3, 7, 8, 0, 0}, {2026, 3, 8, 8, 0, 0}, 1},
      {{2026, 11, 1, 8, 0, 0}, {2026, 11, 2, 8, 0, 0}, 1},
      // Britain's double summer time of the war: 4 May 1941, kept 52 years later.
      {{1993, 5, 3, 8, 0, 0}, {1993, 5, 4, 8, 0, 0}, 1},
      {{1993, 3, 1, 8, 0, 0}, {1993, 11, 1, 8, 0, 0}, 245},
      // A clock behind its start date (a hand-edited file) counts toward zero.
      {{1940, 9, 8, 8, 0, 0}, {1940, 9, 7, 9, 0, 0}, 0},
      {{1940, 9, 9, 8, 0, 0}, {1940, 9, 7, 9, 0, 0}, -1},
  };
  for (const char* zone : testedTimeZones) {
    const timeZoneSetting setting(zone);
    for (const auto& c : cases) {
      tempFolder folder;
      const auto& s = c.start;
      const auto& n = c.now;
      folder.write("campaignTime", timeFileWith(secondsAt(n.year, n.month, n.day, n.hour, n.minute),
                                                secondsAt(s.year, s.month, s.day, s.hour)));
      EXPECT_EQ(campaignDate().daysElapsed(), c.days)
          << zone << " " << s.year << "-" << s.month << "-" << s.day << " to " << n.month << "-"
          << n.day << " " << n.hour;
    }
  }
}

// Starting from the largest and least 64-bit clocks and an int-limit snapshot hour, the read keeps
// startTime and limits the year to latestCalendarYear. The write still produces a file.
TEST(campaignDate, extremeNumbersInTheFileNeitherOverflowNorLeaveTheCalendar) {
  tempFolder folder;
  folder.write("campaignTime",
               "9223372036854775807\n-9223372036854775808\n1\n2147483647\n-5\n7\n");
  campaignDate date;
  EXPECT_EQ(date.startTime, LLONG_MIN);
  EXPECT_GT(date.daysElapsed(), 0);
  EXPECT_EQ(date.current.year + 1900, latestCalendarYear);
  date.write();
  EXPECT_NE(folder.read("campaignTime"), "");
}

// The first line containing the lowercase word "duration" is used. The number is taken from the
// first brackets on that line, wherever they stand. Whitespace and a plus sign may come before it
// and text after it. A negative value becomes 0, one too large becomes longestMission, and a
// missing or malformed bracket gives 0.
TEST(campaignDate, theDurationIsTheNumberInTheBracketsOfTheFirstDurationLineAndNeverBelowZero) {
  const struct {
    const char* log;
    int minutes;
  } cases[] = {
      {"09:00:00 Mission begin\r\n10:00:00 duration [47]\r\n10:00:00 duration [90]\r\n", 47},
      {"duration[ 12 minutes]", 12},
      {"[5] flight duration 40", 5},
      {"duration [\t+8]", 8},
      {"duration [ -3]", 0},
      {"duration [-1]", 0},
      {"duration [-500]", 0},
      {"duration 47", 0},
      {"duration [47", 0},
      {"duration 47]", 0},
      {"duration ]47[", 0},
      {"duration []", 0},
      {"duration [abc]", 0},
      {"duration", 0},
      {"duration [99999999999999999999]", campaignDate::longestMission},
      {"duration [-99999999999999999999]", 0},
      {"duration [2147483647]", campaignDate::longestMission},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("campaignTime", timeFileWith(secondsAt(1941, 7, 10, 9), 0));
    folder.write("kill.log", c.log);
    campaignDate date;
    // The preset 33 shows that a duration line replaces the value even when it holds no valid
    // number.
    date.missionDuration = 33;
    date.readMissionDuration();
    EXPECT_EQ(date.missionMinutes(), c.minutes) << c.log;
  }
}

// Without "kill.log", or with no lowercase "duration" line, the minutes keep whatever was set
// before, starting from 0.
TEST(campaignDate, withoutKillLogOrADurationLineTheMinutesStayAsTheyAre) {
  tempFolder folder;
  folder.write("campaignTime", timeFileWith(secondsAt(1941, 7, 10, 9), 0));
  campaignDate date;
  EXPECT_EQ(date.missionMinutes(), 0);
  date.readMissionDuration();
  EXPECT_EQ(date.missionMinutes(), 0);
  date.missionDuration = 33;
  date.readMissionDuration();
  EXPECT_EQ(date.missionMinutes(), 33);
  // Matching is case-sensitive, so these lines are ignored.
  folder.write("kill.log", "Duration [47]\nDURATION [47]\n");
  date.readMissionDuration();
  EXPECT_EQ(date.missionMinutes(), 33);
}

using campaignDateDeathTest = ::testing::Test;

// Each content breaks the six-number layout in one way. The cases include an extra blank line,
// five lines, an empty file, a word, a trailing character, an empty line, an inner space, nan,
// -inf, an exponent and numbers beyond 64 or 32 bits.
TEST(campaignDateDeathTest, aFileOfOtherThanSixNumberLinesIsReportedAsDamaged) {
  const char* const damaged[] = {
      "715852800\n715852800\n1\n0\n250\n92\n\n",
      "715852800\n715852800\n1\n0\n250\n",
      "",
      "715852800\nstart\n1\n0\n250\n92\n",
      "715852800\n715852800\n1\n0\n250\n92x\n",
      "715852800\n715852800\n\n0\n250\n92\n",
      "7158 52800\n715852800\n1\n0\n250\n92\n",
      "nan\n715852800\n1\n0\n250\n92\n",
      "715852800\n-inf\n1\n0\n250\n92\n",
      "715852800\n715852800\n1\n1e3\n250\n92\n",
      "99999999999999999999\n715852800\n1\n0\n250\n92\n",
      "715852800\n715852800\n1\n99999999999\n250\n92\n",
      "715852800\n715852800\nyes\n0\n250\n92\n",
  };
  for (const char* content : damaged) {
    tempFolder folder;
    folder.write("campaignTime", content);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          const campaignDate date;
        },
        ::testing::ExitedWithCode(1), "campaignTime file corrupt!")
        << content;
    // The damaged file is left exactly as it was.
    EXPECT_EQ(folder.read("campaignTime"), content);
  }
}
