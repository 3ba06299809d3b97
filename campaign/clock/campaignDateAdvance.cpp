// Vornhold's advance of the campaign clock after a flown mission.
#include "campaign/clock/campaignDate.h"

#include <algorithm>
#include <climits>

namespace {

int heldInInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

void campaignDate::snapshot() {
  snapshotHour = current.hour;
  snapshotYearDay = current.yearDay;
  snapshotYear = current.year;
}

void campaignDate::advance(int minutes) {
  // Moving the seconds is adding to the minute field and normalising, without
  // the minute field's limit; the calendar has no summer time to shift the hour.
  current = timeAt(toTime() + static_cast<long long>(minutes) * 60);
  if (current.minute >= 30) current.hour += 1;
  current.minute = 0;
  clampToDaytime();
}

int campaignDate::minutesToMove() {
  const int wholeHours = missionDuration / 60;
  if (static_cast<long long>(current.hour) + wholeHours > 16) return 120;
  if (isFirstMissionOfDay()) return 0;
  if (current.year != snapshotYear) snapshotYearDay = 0;
  // The snapshot comes from "campaignTime", where any number may stand.
  const long long days = static_cast<long long>(current.yearDay) - snapshotYearDay;
  if (days >= 2) return heldInInt(days * 1440);
  return heldInInt((static_cast<long long>(current.hour) - snapshotHour) * 60);
}
