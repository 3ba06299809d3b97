#pragma once
// The campaign's calendar, computed by our own code instead of the C library's
// local-time functions: the proleptic Gregorian calendar in one fixed zone (UTC,
// no daylight saving), so that the same date gives the same seconds on every
// machine whatever its time zone, and no result depends on the wall clock.
// Seconds count from 1 January 1970 00:00; earlier dates have negative seconds.
//
// Supported are the years -100,000,000 to 100,000,000; a date or a number of
// seconds beyond them is held at the nearest limit, so no input can overflow.
#include <string>

// A broken-down date and time with the nine fields of the C library's `tm`, in
// its conventions: month 0 to 11, year counted from 1900, week day 0 = Sunday,
// year day 0 = 1 January. The daylight-saving field is always 0.
struct calendarTime {
  int second = 0;
  int minute = 0;
  int hour = 0;
  int monthDay = 1;
  int month = 0;
  int year = 70;
  int weekDay = 4;
  int yearDay = 0;
  int daylightSaving = 0;
};

// The seconds of `time`, after normalising it in place as mktime does: fields
// out of their range (a minute of 75, a day 31 in April, day 0, a month of 12 or
// -1) carry into the next larger field, and the week day and year day are set.
// The week day and year day given are ignored.
long long secondsOf(calendarTime& time);

// The date and time of a number of seconds, all nine fields set.
calendarTime timeAt(long long seconds);

// The date text in the layout of the C library's asctime, from the fields as they
// stand (the week day is not recomputed): "Mon Sep  7 08:00:00 1940\n", the day of
// the month padded with a blank.
std::string dateText(const calendarTime& time);

constexpr long long secondsPerDay = 86400;
constexpr long long earliestCalendarYear = -100000000;
constexpr long long latestCalendarYear = 100000000;
