#pragma once
// The campaign clock, kept in "campaignTime": the war's current date and time,
// the moment the campaign started, and the snapshot that Vornhold takes of the
// clock before each advance. Every operation that needs the date builds its own
// record, which reads the file at construction (or, when the file is missing,
// asks the start date on the console and writes it).
//
// "campaignTime" holds six lines, each ended by '\n': the current time and the
// start time in seconds, the pre-1970 shift flag, the snapshot hour, snapshot
// day of the year and snapshot year. Times are those of platform/calendar.h (one
// fixed zone), so the same campaign gives the same file on every machine.
//
// Start years of 1969 and earlier are kept 52 years later (a multiple of 4, so
// leap years and seasons stay those of the campaign year), and `preEpochShift`
// records it; only the date text takes the 52 years off again.
#include <string>

#include "platform/calendar.h"

class campaignDate {
 public:
  // Reads "campaignTime" or asks the start date (see `read`).
  campaignDate();

  // From "campaignTime" when it opens, the current time then kept in the flying
  // day (`clampToDaytime`). A file that has not exactly six lines, or a line that
  // is not a whole decimal number (within 64 bits for the two times, within an
  // int's range for the snapshot), is a damaged file: "campaignTime file corrupt!"
  // is reported and the program ends with exit code 1. A missing file starts the
  // start-date dialogue, which writes the file at its end; when the console input
  // ends during it the program ends with exit code 1 and nothing is written.
  void read();
  // Rewrites "campaignTime"; normalises `current` in place.
  void write();

  // Whether the file at `path` opens and `read` would take it: a check of a
  // clock file that is not the campaign's own (a backup's) before it becomes so.
  static bool isReadableFile(const std::string& path);

  // The set-up's step for the clock: a date that is not kept is constructed, so
  // the start date is asked and "campaignTime" written only when the file is
  // missing; an existing file is read (a damaged one ends the program).
  static void askStartDateWhenMissing();

  // `current` in seconds, normalised in place.
  long long toTime();
  // Whole days from `startTime` to `current`, cut toward zero.
  int daysElapsed();
  // An hour from 18 on becomes 08:00 of the next day, one before 8 becomes 08:00
  // of the same day (seconds unchanged); then normalises. Returns the seconds.
  long long clampToDaytime();
  // The date as "Sat Sep  7 08:00:00 1940\n", with the campaign's own year and weekday.
  std::string text() const;
  int hour() const { return current.hour; }
  // The hour of a day's first mission; the daily passes of supply, production and
  // replenishment act only then.
  static constexpr int firstMissionHour = 8;
  bool isFirstMissionOfDay() const { return current.hour == firstMissionHour; }
  // "spring" (21 March to 21 June), "summer" (22 June to 22 September), "autumn"
  // (23 September to 21 December) or "winter" (22 December to 20 March).
  std::string season() const;

  // The flown mission's duration from "kill.log": the number between the first
  // '[' and the first ']' of the first line that contains "duration". Without
  // "kill.log", or without such a line, the minutes stay as they are; a line
  // without a '[' followed by a ']', or with no number between them, gives 0.
  // The value is held within 0 to `longestMission`: the clock never goes back,
  // the pilot's flight hours never decrease, and adding it to the clock cannot
  // overflow.
  void readMissionDuration();
  int missionMinutes() const { return missionDuration; }

  // Vornhold's advance after a flown mission: `snapshot` remembers the hour, day
  // of the year and year; `advance` moves the clock on by the minutes, rounds it
  // to the full hour (30 minutes and more round up) and keeps it in the flying
  // day, the seconds unchanged; `minutesToMove` then gives how long the ground
  // columns move: 120 when the clock's hour plus the mission's whole hours
  // passes 16, 0 at 08:00, else whole days since the snapshot (1440 minutes
  // each) from two days on, or the hours since it. A snapshot of another year
  // counts from 1 January: its day of the year is set to 0.
  void snapshot();
  void advance(int minutes);
  int minutesToMove();

  static void copyTm(calendarTime& destination, const calendarTime& source) {
    destination = source;
  }

  static constexpr int longestMission = 1000000000;  // minutes, about 1,900 years

  calendarTime current;
  long long startTime = 0;
  bool preEpochShift = false;
  int snapshotHour = 0;
  int snapshotYearDay = 0;
  int snapshotYear = 0;  // counted from 1900, shift included
  int missionDuration = 0;  // minutes

 private:
  void askStartDate();
};
