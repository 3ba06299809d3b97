/*
 * Keeps the hand-over flag in "mode". Construction only creates a missing file; `read` must be
 * called to load it.
 */
#include "campaign/files/modeFlag.h"

#include <string>

#include "campaign/files/oneValueFile.h"
#include "platform/damagedFileReport.h"
#include "world/core/campaignFileNames.h"

modeFlag::modeFlag() { createIfMissing(); }

void modeFlag::createIfMissing() {
  std::string line;
  if (!readFirstLine(modeFileName, line)) write();
}

void modeFlag::read() {
  std::string line;
  // A missing file keeps the flag in memory, clear after construction.
  if (!readFirstLine(modeFileName, line)) return;
  const auto digit = firstDigitOf(line);
  if (!digit) reportDamagedFile(std::string(modeFileName) + " file corrupt!");
  flag = *digit != 0;
}

void modeFlag::write() const { writeOneValue(modeFileName, flag ? 1 : 0); }
