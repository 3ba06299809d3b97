/*
 * Finds lines and section bounds in the state text, and inserts lines at a checked position.
 */
#include "campaign/restoring/stateSections.h"

#include "mission/simulatorFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

int firstLineWith(const stateLines& lines, int from, const std::string& word) {
  for (int i = from < 0 ? 0 : from; i < lines.count(); ++i) {
    if (lineContains(lines.at(i), word)) return i;
  }
  return -1;
}

int sectionEnd(const stateLines& lines, int header) {
  const int next = firstLineWith(lines, header + 1, "[");
  // For example, with a header at 3 and the next '[' at 9, the section ends at 8.
  return next < 0 ? lines.count() - 1 : next - 1;
}

void lineInserter::insert(const std::string& line) {
  if (after_ < 0 || after_ >= lines_.count()) return;
  lines_.insertAfter(after_, line);
  // Advancing keeps the inserted lines in the order they were given.
  ++after_;
  inserted_ = true;
}

void writeStateFile(const stateLines& lines) { writeSimulatorFile(stateFileName, lines); }
