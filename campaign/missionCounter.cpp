/*
 * Keeps the mission count in memory and in the counter file. Construction reads it, and a file
 * that cannot be read is created from the in-memory count. `increment` changes only memory until
 * `write` is called.
 */
#include "campaign/missionCounter.h"

#include <climits>
#include <string>

#include "campaign/oneValueFile.h"
#include "platform/damagedFileReport.h"
#include "platform/numberText.h"

namespace {
const char* const counterFile = "MissionCount";
}

missionCounter::missionCounter() { read(); }

void missionCounter::read() {
  std::string line;
  if (!readFirstLine(counterFile, line)) {
    write();
    return;
  }
  const auto value = intField(line);
  if (!value) reportDamagedFile("MissionCount file corrupt!");
  count = *value;
}

void missionCounter::write() const { writeOneValue(counterFile, count); }

void missionCounter::increment() {
  // Held at INT_MAX so that a long campaign cannot overflow the signed count.
  if (count < INT_MAX) ++count;
}
