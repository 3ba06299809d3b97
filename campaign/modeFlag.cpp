/*
 * Keeps one on/off flag in the mode file as 0 or 1. Construction only creates a missing file from
 * the current flag, and `read` turns any nonzero first digit into on.
 */
#include "campaign/modeFlag.h"

#include <string>

#include "campaign/oneValueFile.h"
#include "platform/damagedFileReport.h"

namespace {
const char* const modeFile = "mode";
}

modeFlag::modeFlag() { createIfMissing(); }

void modeFlag::createIfMissing() {
  std::string line;
  if (!readFirstLine(modeFile, line)) write();
}

void modeFlag::read() {
  std::string line;
  // A missing file leaves the flag as it is.
  if (!readFirstLine(modeFile, line)) return;
  const auto digit = firstDigitOf(line);
  if (!digit) reportDamagedFile("mode file corrupt!");
  flag = *digit != 0;
}

void modeFlag::write() const { writeOneValue(modeFile, flag ? 1 : 0); }
