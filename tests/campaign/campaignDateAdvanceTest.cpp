/*
 * Checks how campaignDate moves its clock after a flown mission and how many minutes the ground
 * columns must then move. Before each campaignDate is built, a "campaignTime" file is written into
 * a fresh tempFolder. The helpers turn calendar readings into seconds through secondsOf and back
 * into text, so a failure prints a readable date. The first test runs every case under each zone
 * in testedTimeZones in a fixed order: snapshot, advance by the mission minutes plus an hour,
 * write. It then checks the clock, the file and minutesToMove. The other tests feed snapshots
 * straight from the file and push huge durations through advance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "campaign/clock/campaignDate.h"
#include "platform/numberText.h"
#include "support/tempFolder.h"
#include "timeZoneSetting.h"

namespace {

// Holds calendar values as people write them: the full year, month 1 to 12 and the day of the
// month.
struct clockReading {
  int year, month, day, hour, minute, second;
};

// Applies the calendarTime offsets (years from 1900, months from 0) before calling secondsOf; for
// example, 1941-7-10 becomes year 41, month 6.
long long secondsAt(const clockReading& r) {
  calendarTime time;
  time.year = r.year - 1900;
  time.month = r.month - 1;
  time.monthDay = r.day;
  time.hour = r.hour;
  time.minute = r.minute;
  time.second = r.second;
  return secondsOf(time);
}

// The file holds the current seconds, a start of 0 and a shift flag of 0, followed by the three
// snapshot lines.
void writeClock(const tempFolder& folder, const clockReading& now,
                const std::string& snapshot = "0\n0\n70\n") {
  folder.write("campaignTime", formatInt64(secondsAt(now)) + "\n0\n0\n" + snapshot);
}

std::string readingText(const clockReading& r) {
  return formatInt(r.year) + "-" + formatInt(r.month) + "-" + formatInt(r.day) + " " +
         formatInt(r.hour) + ":" + formatInt(r.minute) + ":" + formatInt(r.second);
}

// Undoes the calendarTime offsets so both readings print in the same form.
std::string readingText(const calendarTime& t) {
  return readingText(
      clockReading{t.year + 1900, t.month + 1, t.monthDay, t.hour, t.minute, t.second});
}

}  // namespace

// One phase-1 run: the clock read, the flown minutes, the snapshot, the advance by
// the minutes and an hour, "campaignTime" written, and the columns' minutes.
TEST(campaignDateAdvance, aFlownMissionMovesTheClockToTheFullHourInTheFlyingDay) {
  // The clock rounds to the nearest whole hour, with half an hour rounding up, and keeps its
  // seconds. For example, 10:00 + 89 + 60 is 12:29, which gives 12:00, while 90 minutes gives
  // 12:30 and so 13:00. A result past 17:xx becomes 08:00 on the next day.
  const struct {
    clockReading start;
    int missionMinutes;
    clockReading after;
    int minutesToMove;
  } cases[] = {
      {{1941, 7, 10, 10, 0, 0}, 89, {1941, 7, 10, 12, 0, 0}, 120},
      {{1941, 7, 10, 10, 0, 0}, 90, {1941, 7, 10, 13, 0, 0}, 180},
      {{1941, 7, 10, 16, 0, 0}, 30, {1941, 7, 11, 8, 0, 0}, 0},
      {{1941, 7, 10, 15, 0, 0}, 0, {1941, 7, 10, 16, 0, 0}, 60},
      {{1941, 7, 10, 14, 0, 0}, 60, {1941, 7, 10, 16, 0, 0}, 120},
      {{1941, 7, 10, 17, 0, 0}, 360, {1941, 7, 11, 8, 0, 0}, 0},
      {{1941, 7, 10, 13, 0, 0}, 540, {1941, 7, 11, 8, 0, 0}, 120},
      {{1941, 7, 10, 16, 29, 0}, 0, {1941, 7, 10, 17, 0, 0}, 120},
      {{1941, 7, 10, 17, 29, 0}, 0, {1941, 7, 11, 8, 0, 0}, 0},
      {{1941, 7, 10, 9, 40, 17}, 0, {1941, 7, 10, 11, 0, 17}, 120},
      {{1941, 7, 10, 9, 0, 0}, 29, {1941, 7, 10, 10, 0, 0}, 60},
      {{1941, 7, 10, 12, 0, 0}, -180, {1941, 7, 10, 10, 0, 0}, -120},
      {{1941, 7, 10, 9, 0, 0}, -150, {1941, 7, 10, 8, 0, 0}, 0},
      // Month, leap-day and year ends.
      {{1941, 7, 31, 17, 0, 0}, 0, {1941, 8, 1, 8, 0, 0}, 0},
      {{1992, 2, 28, 17, 0, 0}, 45, {1992, 2, 29, 8, 0, 0}, 0},
      {{1940, 12, 31, 17, 0, 0}, 0, {1941, 1, 1, 8, 0, 0}, 0},
      {{1940, 12, 31, 10, 0, 0}, 3000, {1941, 1, 2, 13, 0, 0}, 120},
      // Summer time begins in Europe on 29 March 1992 and in America on 5 April.
      {{1992, 3, 29, 9, 0, 0}, 60, {1992, 3, 29, 11, 0, 0}, 120},
      {{1992, 10, 25, 9, 0, 0}, 60, {1992, 10, 25, 11, 0, 0}, 120},
  };
  for (const char* zone : testedTimeZones) {
    const timeZoneSetting setting(zone);
    for (const auto& c : cases) {
      // Each case gets a new folder, so the campaignDate reads only that case's file.
      tempFolder folder;
      writeClock(folder, c.start);
      const std::string label =
          std::string(zone) + " " + readingText(c.start) + " + " + formatInt(c.missionMinutes);
      campaignDate date;
      date.missionDuration = c.missionMinutes;
      // The snapshot is taken before the advance, so it records the starting hour and day that
      // minutesToMove measures from.
      date.snapshot();
      date.advance(date.missionMinutes() + 60);
      date.write();
      EXPECT_EQ(readingText(date.current), readingText(c.after)) << label;
      EXPECT_EQ(date.toTime(), secondsAt(c.after)) << label;

      // The file holds the advanced clock and the clock from before the advance.
      calendarTime before;
      before.year = c.start.year - 1900;
      before.month = c.start.month - 1;
      before.monthDay = c.start.day;
      // The return value is dropped; only the yearDay that the call leaves in before is used
      // below.
      secondsOf(before);
      EXPECT_EQ(folder.read("campaignTime"),
                formatInt64(secondsAt(c.after)) + "\n0\n0\n" + formatInt(c.start.hour) + "\n" +
                    formatInt(before.yearDay) + "\n" + formatInt(c.start.year - 1900) + "\n")
          << label;
      EXPECT_EQ(date.minutesToMove(), c.minutesToMove) << label;
    }
  }
}

TEST(campaignDateAdvance, theColumnsMoveByWholeDaysOrHoursSinceTheSnapshot) {
  const struct {
    clockReading now;
    int missionMinutes;
    const char* snapshot;  // hour, day of the year, year from 1900
    int minutes;
    // A snapshot from another year reads back as day 0.
    int snapshotYearDayAfter;
  } cases[] = {
      // 12 July 1941 is day 192 of its year.
      {{1941, 7, 12, 10, 0, 0}, 0, "9\n190\n41\n", 2880, 190},
      {{1941, 7, 12, 10, 0, 0}, 0, "16\n191\n41\n", -360, 191},
      {{1941, 7, 12, 10, 0, 0}, 0, "9\n192\n41\n", 60, 192},
      {{1941, 7, 12, 10, 0, 0}, 0, "12\n195\n41\n", -120, 195},
      {{1941, 7, 12, 10, 0, 0}, 419, "9\n100\n41\n", 132480, 100},
      {{1941, 7, 12, 10, 0, 0}, 420, "9\n100\n41\n", 120, 100},
      {{1941, 7, 12, 8, 0, 0}, 0, "9\n100\n41\n", 0, 100},
      // A snapshot of another year counts from 1 January.
      {{1941, 1, 1, 10, 0, 0}, 0, "16\n364\n40\n", -360, 0},
      {{1941, 1, 3, 10, 0, 0}, 0, "16\n364\n40\n", 2880, 0},
      // Numbers a hand-edited file may hold do not overflow.
      {{1941, 7, 12, 10, 0, 0}, 0, "-2147483648\n192\n41\n", INT_MAX, 192},
      {{1941, 7, 12, 10, 0, 0}, 0, "9\n-2147483648\n41\n", INT_MAX, INT_MIN},
  };
  // Here snapshot() is never called, so minutesToMove uses the snapshot lines exactly as read from
  // the file.
  for (const auto& c : cases) {
    tempFolder folder;
    writeClock(folder, c.now, c.snapshot);
    campaignDate date;
    date.missionDuration = c.missionMinutes;
    EXPECT_EQ(date.minutesToMove(), c.minutes) << readingText(c.now) << " " << c.snapshot;
    EXPECT_EQ(date.snapshotYearDay, c.snapshotYearDayAfter)
        << readingText(c.now) << " " << c.snapshot;
  }
}

TEST(campaignDateAdvance, aHugeDurationNeitherOverflowsNorLeavesTheCalendar) {
  // The minutes go past longestMission in both directions. After each advance the clock must still
  // sit on a whole hour from 8 to 17.
  for (int minutes : {campaignDate::longestMission + 60, INT_MAX, INT_MIN}) {
    tempFolder folder;
    writeClock(folder, {1941, 7, 10, 10, 0, 0});
    campaignDate date;
    date.advance(minutes);
    EXPECT_EQ(date.current.minute, 0) << minutes;
    EXPECT_GE(date.current.hour, 8) << minutes;
    EXPECT_LE(date.current.hour, 17) << minutes;
    // Only the positive durations carry the clock past 1941.
    EXPECT_EQ(minutes > 0, date.current.year > 41) << minutes;
  }
}
