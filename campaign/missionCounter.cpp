#include "campaign/missionCounter.h"

#include <climits>
#include <string>

#include "campaign/oneValueFile.h"
#include "platform/numberText.h"

namespace {
const char* const counterFile = "MissionCount";
}

missionCounter::missionCounter() { read(); }

void missionCounter::read() {
  std::string line;
  if (readFirstLine(counterFile, line)) {
    count = parseInt(line);
  } else {
    write();
  }
}

void missionCounter::write() const { writeOneValue(counterFile, count); }

void missionCounter::increment() {
  if (count < INT_MAX) ++count;
}
