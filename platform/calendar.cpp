#include "platform/calendar.h"

#include "platform/numberText.h"

namespace {

constexpr long long earliestYear = earliestCalendarYear;
constexpr long long latestYear = latestCalendarYear;

long long floorDivide(long long value, long long divisor) {
  const long long quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

long long floorModulo(long long value, long long divisor) {
  return value - floorDivide(value, divisor) * divisor;
}

// Days from 1 January 1970 to the given day (month 1 to 12, day 1 to 31); the
// Gregorian rules run in 400-year cycles of 146097 days, with the year taken to
// begin on 1 March so that the leap day falls at its end.
long long daysFromCivil(long long year, long long month, long long day) {
  year -= month <= 2 ? 1 : 0;
  const long long era = floorDivide(year, 400);
  const long long yearOfEra = year - era * 400;
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct civilDate {
  long long year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};

civilDate civilFromDays(long long days) {
  days += 719468;
  const long long era = floorDivide(days, 146097);
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

long long earliestSeconds() { return daysFromCivil(earliestYear, 1, 1) * secondsPerDay; }

long long latestSeconds() { return (daysFromCivil(latestYear + 1, 1, 1) * secondsPerDay) - 1; }

std::string twoDigits(int value) {
  std::string text = formatInt(value);
  return text.size() < 2 ? "0" + text : text;
}

long long heldInRange(long long seconds) {
  if (seconds < earliestSeconds()) return earliestSeconds();
  if (seconds > latestSeconds()) return latestSeconds();
  return seconds;
}

}  // namespace

long long secondsOf(calendarTime& time) {
  // The int fields are summed in 64 bits: even fields at the limits of int stay
  // far inside the range of the sum. The other fields move a date by fewer than
  // `yearsFieldsCanMove` years, so a year held that far beyond a limit stays
  // beyond it and the result is still held at that limit.
  constexpr long long yearsFieldsCanMove = 10000000;
  long long year = 1900LL + time.year + floorDivide(time.month, 12);
  if (year < earliestYear - yearsFieldsCanMove) year = earliestYear - yearsFieldsCanMove;
  if (year > latestYear + yearsFieldsCanMove) year = latestYear + yearsFieldsCanMove;
  const long long month = floorModulo(time.month, 12) + 1;
  const long long days = daysFromCivil(year, month, 1) + (static_cast<long long>(time.monthDay) - 1);
  const long long seconds = days * secondsPerDay + static_cast<long long>(time.hour) * 3600 +
                            static_cast<long long>(time.minute) * 60 + time.second;
  time = timeAt(seconds);
  return heldInRange(seconds);
}

calendarTime timeAt(long long seconds) {
  seconds = heldInRange(seconds);
  const long long days = floorDivide(seconds, secondsPerDay);
  const long long secondOfDay = seconds - days * secondsPerDay;
  const civilDate date = civilFromDays(days);
  calendarTime time;
  time.second = static_cast<int>(secondOfDay % 60);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.monthDay = date.day;
  time.month = date.month - 1;
  time.year = static_cast<int>(date.year - 1900);
  time.weekDay = static_cast<int>(floorModulo(days + 4, 7));  // 1 January 1970 was a Thursday
  time.yearDay = static_cast<int>(days - daysFromCivil(date.year, 1, 1));
  time.daylightSaving = 0;
  return time;
}

std::string dateText(const calendarTime& time) {
  static const char* const weekDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string day = formatInt(time.monthDay);
  return std::string(weekDays[floorModulo(time.weekDay, 7)]) + " " +
         months[floorModulo(time.month, 12)] + " " + (day.size() < 2 ? " " : "") + day + " " +
         twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second) + " " +
         formatInt64(1900LL + time.year) + "\n";
}
