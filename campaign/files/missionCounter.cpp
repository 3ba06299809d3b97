/*
 * Keeps the mission count in "MissionCount". Reading a missing file creates it; a damaged one ends
 * the run.
 */
#include "campaign/files/missionCounter.h"

#include <climits>
#include <string>

#include "campaign/files/oneValueFile.h"
#include "platform/damagedFileReport.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"

std::optional<int> countedMissions() {
  std::string line;
  if (!readFirstLine(missionCountFileName, line)) return std::nullopt;
  // Never writes anything, so a run that only looks leaves a missing file missing.
  return intField(line);
}

missionCounter::missionCounter() { read(); }

void missionCounter::read() {
  std::string line;
  if (!readFirstLine(missionCountFileName, line)) {
    // The constructor's 0 is what gets written here.
    write();
    return;
  }
  const auto value = intField(line);
  if (!value) reportDamagedFile(std::string(missionCountFileName) + " file corrupt!");
  count = *value;
}

void missionCounter::write() const { writeOneValue(missionCountFileName, count); }

void missionCounter::increment() {
  // Saturates: at INT_MAX the count stays put instead of wrapping to negative.
  if (count < INT_MAX) ++count;
}
