#include "campaign/restoring/restoredLines.h"

#include "world/core/textLines.h"

namespace {

// The last line in (header, end] that contains the word, searched from the end; -1 when none does.
int lastLineWith(const stateLines& state, int header, int end, const std::string& word) {
  for (int i = end; i > header; --i) {
    if (lineContains(state.at(i), word)) return i;
  }
  return -1;
}

}  // namespace

restoredLine putBackLine(stateLines& state, const missionText& backup, int entry, const lineSection& section) {
  restoredLine result;
  const int header = firstLineWith(state, 0, section.header);
  if (header < 0) return result;

  int insertionPoint = header;
  const int end = sectionEnd(state, header);
  // Entry 0 has no neighbour; the walk ends at the first entry that is not an
  // object of the section.
  for (int j = entry - 1; j >= 0 && lineContains(backup.entryTag.at(j), section.neighbourMark); --j) {
    const std::string neighbour = backup.entryTag.at(j);
    const int found = lastLineWith(state, header, end, neighbour + section.neighbourEnd);
    if (found >= 0) {
      insertionPoint = found;
      result.neighbour = neighbour;
      break;
    }
  }

  lineInserter inserter(state, insertionPoint);
  inserter.insert(backup.lines.at(backup.entryLine.at(entry)));
  result.inserted = inserter.inserted();
  return result;
}
