#include "campaign/clock/campaignDate.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/console.h"
#include "platform/damagedFileReport.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

namespace {

// Start years up to this one are kept `preEpochShift` years later.
constexpr int lastShiftedYear = 1969;
constexpr int shiftYears = 52;

// The six fields of "campaignTime" as the file holds them.
struct clockFields {
  long long currentSeconds = 0;
  long long start = 0;
  bool shifted = false;
  int hour = 0;
  int yearDay = 0;
  int year = 0;
};

// False when the lines are not those of a clock file: not exactly six, or one
// that is not its number.
bool readClockFields(const textList<2>& lines, clockFields& fields) {
  if (lines.count() != 6) return false;
  const std::optional<long long> currentSeconds = int64Field(lines.at(0));
  const std::optional<long long> start = int64Field(lines.at(1));
  const std::optional<bool> shifted = flagField(lines.at(2));
  const std::optional<int> hour = intField(lines.at(3));
  const std::optional<int> yearDay = intField(lines.at(4));
  const std::optional<int> year = intField(lines.at(5));
  if (!currentSeconds || !start || !shifted || !hour || !yearDay || !year) return false;
  fields = {*currentSeconds, *start, *shifted, *hour, *yearDay, *year};
  return true;
}

}  // namespace

campaignDate::campaignDate() { read(); }

bool campaignDate::isReadableFile(const std::string& path) {
  textList<2> lines;
  clockFields fields;
  return readTextLines(path, lines) && readClockFields(lines, fields);
}

void campaignDate::askStartDateWhenMissing() { const campaignDate date; }

void campaignDate::read() {
  textList<2> lines;
  if (!readTextLines(campaignTimeFileName, lines)) {
    askStartDate();
    return;
  }
  clockFields fields;
  if (!readClockFields(lines, fields)) reportDamagedFile(std::string(campaignTimeFileName) + " file corrupt!");

  startTime = fields.start;
  preEpochShift = fields.shifted;
  snapshotHour = fields.hour;
  snapshotYearDay = fields.yearDay;
  snapshotYear = fields.year;
  current = timeAt(fields.currentSeconds);
  clampToDaytime();
}

void campaignDate::askStartDate() {
  console& dialogue = console::active();
  dialogue.print("\n\nWhen will this Vornhold start?\n");
  dialogue.print("Type the year: ");
  const int year = dialogue.readInt();
  dialogue.print("\nType month (1 - 12): ");
  int month = dialogue.readInt();
  if (month < 1 || month > 12) {
    dialogue.print("\n\nNot a month of a year, setting the value to January!\n\n");
    month = 1;
  }
  dialogue.print("\nType the day of the month (1 - 31): ");
  int day = dialogue.readInt();
  if (day < 1 || day > 31) {
    dialogue.print("\n\nToo many days for a month, setting the value to the 1st!\n\n");
    day = 1;
  }

  preEpochShift = year <= lastShiftedYear;
  // Years beyond the calendar's range are held inside it, a year short of its
  // ends, so that the start day still has its 08:00.
  const long long storedYear = std::clamp<long long>(
      preEpochShift ? static_cast<long long>(year) + shiftYears : year, earliestCalendarYear + 1,
      latestCalendarYear - 1);
  calendarTime start;
  start.year = static_cast<int>(storedYear - 1900);
  start.month = month - 1;
  start.monthDay = day;
  start.hour = firstMissionHour;
  start.minute = 0;
  start.second = 0;
  startTime = secondsOf(start);
  copyTm(current, start);
  clampToDaytime();
  snapshotYearDay = current.yearDay;
  snapshotYear = current.year;

  dialogue.print("\n\nThis Vornhold will start on: " + text() + "\n\n\n");
  write();
}

void campaignDate::write() {
  const long long now = toTime();
  const std::string content = formatInt64(now) + "\n" + formatInt64(startTime) + "\n" +
                              (preEpochShift ? "1" : "0") + "\n" + formatInt(snapshotHour) +
                              "\n" + formatInt(snapshotYearDay) + "\n" +
                              formatInt(snapshotYear) + "\n";
  writeWholeFile(campaignTimeFileName, std::move(content));
}

long long campaignDate::toTime() { return secondsOf(current); }

int campaignDate::daysElapsed() {
  // A start time from a hand-edited file may lie anywhere; held within 2^60 the
  // difference cannot overflow.
  constexpr long long limit = 1LL << 60;
  const long long start = std::clamp(startTime, -limit, limit);
  const long long days = (toTime() - start) / secondsPerDay;
  return static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
}

long long campaignDate::clampToDaytime() {
  if (current.hour >= 18 && current.hour <= 24) {
    current.hour = firstMissionHour;
    current.minute = 0;
    current.monthDay += 1;
  } else if (current.hour >= 0 && current.hour <= 7) {
    current.hour = firstMissionHour;
    current.minute = 0;
  }
  return secondsOf(current);
}

std::string campaignDate::text() const {
  calendarTime shown = current;
  if (preEpochShift) {
    // The stored year is 52 years later; the weekday shown is the campaign year's
    // own. Only the weekday is taken over, so that a day the campaign year lacks
    // (29 February of a century year) is still shown as stored.
    shown.year -= shiftYears;
    calendarTime campaignDay = shown;
    secondsOf(campaignDay);
    shown.weekDay = campaignDay.weekDay;
  }
  return dateText(shown);
}

std::string campaignDate::season() const {
  const int month = current.month + 1;
  const int day = current.monthDay;
  if ((month == 3 && day >= 21) || month == 4 || month == 5 || (month == 6 && day <= 21)) {
    return "spring";
  }
  if ((month == 6 && day >= 22) || month == 7 || month == 8 || (month == 9 && day <= 22)) {
    return "summer";
  }
  if ((month == 9 && day >= 23) || month == 10 || month == 11 || (month == 12 && day <= 21)) {
    return "autumn";
  }
  return "winter";
}

void campaignDate::readMissionDuration() {
  bool found = false;
  std::string durationLine;
  const bool opened = forEachTextLine(killLogFileName, [&](std::string& line) {
    if (!found && line.find("duration") != std::string::npos) {
      found = true;
      durationLine = line;
    }
  });
  if (!opened || !found) return;
  const std::size_t open = durationLine.find('[');
  const std::size_t close = durationLine.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    missionDuration = 0;
    return;
  }
  const int minutes = parseInt(durationLine.substr(open + 1, close - open - 1));
  // A flown mission takes time: a negative duration would turn the clock back
  // and take flight hours from the pilot.
  missionDuration = std::clamp(minutes, 0, longestMission);
}
