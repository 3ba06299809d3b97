/*
 * Tests the calendar conversions between calendarTime fields and seconds. secondsOf normalizes the
 * fields in place and fills week day and year day, timeAt goes from seconds back to fields, and
 * dateText prints the fields. The tests check known dates, mktime-like carrying of out-of-range
 * fields, a day-by-day walk over about five thousand years, holding at the supported year limits,
 * and the asctime layout.
 */
#include "platform/calendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Takes a calendar year and a month counted from 1, and stores year − 1900 and month − 1, as the
// fields hold them.
calendarTime dateOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  calendarTime time;
  time.year = year - 1900;
  time.month = month - 1;
  time.monthDay = day;
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return time;
}

}  // namespace

TEST(calendar, knownDatesGiveTheirSecondsWeekDayAndYearDay) {
  // Week days count from Sunday as 0 and year days from 0. For example, 1940-09-07 is day
  // 31+29+31+30+31+30+31+31+6 = 250 of a leap year. Seconds carry no time zone: 1970-01-01 00:00
  // is 0, and 1992-09-07 08:00 is 8285 days plus 8 hours, 715852800.
  const struct {
    int year, month, day, hour;
    long long seconds;
    int weekDay, yearDay;
  } cases[] = {
      {1970, 1, 1, 0, 0, 4, 0},
      {1940, 9, 7, 8, -925142400, 6, 250},
      {1992, 9, 7, 8, 715852800, 1, 250},
      {2000, 2, 29, 23, 951865200, 2, 59},
      {1900, 1, 1, 0, -2208988800LL, 1, 0},
      {1918, 11, 11, 11, -1613826000LL, 1, 314},
      {1601, 1, 1, 0, -11644473600LL, 1, 0},
      {1, 1, 1, 0, -62135596800LL, 1, 0},
      {9999, 12, 31, 23, 253402297200LL, 5, 364},
  };
  for (const auto& c : cases) {
    // secondsOf runs before the next two checks because it is what fills weekDay and yearDay in
    // time.
    calendarTime time = dateOf(c.year, c.month, c.day, c.hour);
    EXPECT_EQ(secondsOf(time), c.seconds) << c.year;
    EXPECT_EQ(time.weekDay, c.weekDay) << c.year;
    EXPECT_EQ(time.yearDay, c.yearDay) << c.year;
    const calendarTime back = timeAt(c.seconds);
    EXPECT_EQ(back.year, c.year - 1900);
    EXPECT_EQ(back.month, c.month - 1);
    EXPECT_EQ(back.monthDay, c.day);
    EXPECT_EQ(back.hour, c.hour);
    EXPECT_EQ(back.weekDay, c.weekDay);
    EXPECT_EQ(back.yearDay, c.yearDay);
  }
}

TEST(calendar, fieldsOutOfRangeCarryAsMktimeCarriesThem) {
  // April 31 becomes May 1, and March 0 becomes the last day of February, the 29th in leap 1940.
  // February 29 of 1900 moves to March 1 because 1900 is not leap. A second of −1 borrows back
  // into the previous year, and 2 * 1440 + 30 minutes on 08:00 lands two days and half an hour
  // later.
  const struct {
    calendarTime given;
    calendarTime expected;
  } cases[] = {
      {dateOf(1941, 4, 31, 8), dateOf(1941, 5, 1, 8)},
      {dateOf(1941, 3, 0, 8), dateOf(1941, 2, 28, 8)},
      {dateOf(1940, 3, 0, 8), dateOf(1940, 2, 29, 8)},
      {dateOf(1900, 2, 29, 8), dateOf(1900, 3, 1, 8)},
      {dateOf(2000, 2, 29, 8), dateOf(2000, 2, 29, 8)},
      {dateOf(1940, 12, 32, 8), dateOf(1941, 1, 1, 8)},
      {dateOf(1940, 13, 1, 8), dateOf(1941, 1, 1, 8)},
      {dateOf(1940, 0, 15, 8), dateOf(1939, 12, 15, 8)},
      {dateOf(1940, 6, 30, 17, 75), dateOf(1940, 6, 30, 18, 15)},
      {dateOf(1940, 12, 31, 24, 0), dateOf(1941, 1, 1, 0, 0)},
      {dateOf(1940, 1, 1, 8, -1, 5), dateOf(1940, 1, 1, 7, 59, 5)},
      {dateOf(1940, 1, 1, 0, 0, -1), dateOf(1939, 12, 31, 23, 59, 59)},
      {dateOf(1940, 1, 1, 8, 2 * 1440 + 30), dateOf(1940, 1, 3, 8, 30)},
  };
  for (const auto& c : cases) {
    calendarTime time = c.given;
    calendarTime expected = c.expected;
    // Both sides go through secondsOf, so expected also gets its week day and year day before they
    // are compared.
    EXPECT_EQ(secondsOf(time), secondsOf(expected));
    EXPECT_EQ(time.year, expected.year);
    EXPECT_EQ(time.month, expected.month);
    EXPECT_EQ(time.monthDay, expected.monthDay);
    EXPECT_EQ(time.hour, expected.hour);
    EXPECT_EQ(time.minute, expected.minute);
    EXPECT_EQ(time.second, expected.second);
    EXPECT_EQ(time.yearDay, expected.yearDay);
    EXPECT_EQ(time.weekDay, expected.weekDay);
  }
}

TEST(calendar, everyDayFollowsTheDayBeforeOverFiveThousandYears) {
  // Noon keeps every step away from day boundaries. The walk is about 1.8 million days long, so
  // ASSERT stops at the first failure instead of reporting every later day.
  const long long noon = 12 * 3600;
  calendarTime previous = timeAt(-2000LL * 365 * secondsPerDay + noon);
  for (long long day = -2000LL * 365 + 1; day <= 3000LL * 365; ++day) {
    const long long seconds = day * secondsPerDay + noon;
    calendarTime time = timeAt(seconds);
    ASSERT_EQ(secondsOf(time), seconds);
    ASSERT_EQ(time.hour, 12);
    ASSERT_EQ(time.weekDay, (previous.weekDay + 1) % 7);
    if (time.monthDay == 1) {
      ASSERT_EQ(time.month, (previous.month + 1) % 12) << day;
      if (time.month == 0) {
        ASSERT_EQ(time.year, previous.year + 1);
        ASSERT_EQ(time.yearDay, 0);
        // The Gregorian rule holds for every year of the walk, years 0 and below included, where %
        // of a negative multiple is still 0. So December 31 is year day 365 in a leap year and 364
        // otherwise.
        const bool leap = (previous.year + 1900) % 4 == 0 &&
                          ((previous.year + 1900) % 100 != 0 || (previous.year + 1900) % 400 == 0);
        ASSERT_EQ(previous.yearDay, leap ? 365 : 364) << previous.year;
      }
    } else {
      ASSERT_EQ(time.monthDay, previous.monthDay + 1);
      ASSERT_EQ(time.month, previous.month);
      ASSERT_EQ(time.yearDay, previous.yearDay + 1);
    }
    previous = time;
  }
}

// Seconds beyond the range, and fields of all INT_MAX or all INT_MIN, are held at the years
// 100000000 and −100000000.
TEST(calendar, extremeInputsAreHeldAtTheLimitsOfTheSupportedYears) {
  const calendarTime latest = timeAt(LLONG_MAX);
  EXPECT_EQ(latest.year + 1900, 100000000);
  EXPECT_EQ(latest.month, 11);
  EXPECT_EQ(latest.monthDay, 31);
  EXPECT_EQ(latest.hour, 23);
  const calendarTime earliest = timeAt(LLONG_MIN);
  EXPECT_EQ(earliest.year + 1900, -100000000);
  EXPECT_EQ(earliest.month, 0);
  EXPECT_EQ(earliest.monthDay, 1);

  calendarTime huge{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, 0};
  // latest is const and secondsOf changes the fields it is given, so a copy is passed.
  calendarTime latestCopy = latest;
  EXPECT_EQ(secondsOf(huge), secondsOf(latestCopy));
  calendarTime tiny{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0, 0, 0};
  calendarTime earliestCopy = earliest;
  EXPECT_EQ(secondsOf(tiny), secondsOf(earliestCopy));

  // A year far beyond a limit stays beyond it whatever the other fields add:
  // INT_MAX days are fewer than six million years.
  calendarTime farPastManyDaysLater{0, 0, 0, INT_MAX, 0, INT_MIN, 0, 0, 0};
  // INT_MIN as a year offset is about −2.1 billion, far below −100000000, so even INT_MAX days
  // later the date is still held at the limit.
  EXPECT_EQ(secondsOf(farPastManyDaysLater), secondsOf(earliestCopy));
  EXPECT_EQ(farPastManyDaysLater.year + 1900, earliestCalendarYear);
  calendarTime farFutureManyDaysEarlier{0, 0, 0, INT_MIN, 0, INT_MAX, 0, 0, 0};
  EXPECT_EQ(secondsOf(farFutureManyDaysEarlier), secondsOf(latestCopy));
  EXPECT_EQ(farFutureManyDaysEarlier.year + 1900, latestCalendarYear);
}

TEST(calendar, dateTextHasTheAsctimeLayoutWithTheDayPaddedByABlank) {
  EXPECT_EQ(dateText(timeAt(715852800)), "Mon Sep  7 08:00:00 1992\n");
  calendarTime time = dateOf(1941, 12, 17, 9, 5, 3);
  // Called only for its effect: it fills the week day, Wednesday, that the text shows.
  secondsOf(time);
  EXPECT_EQ(dateText(time), "Wed Dec 17 09:05:03 1941\n");
  // The fields are shown as they stand: a year changed afterwards keeps the old week day.
  calendarTime shifted = timeAt(715852800);
  shifted.year -= 52;
  // The table above gives 1940-09-07 week day 6, yet the text still reads Mon.
  EXPECT_EQ(dateText(shifted), "Mon Sep  7 08:00:00 1940\n");
}
