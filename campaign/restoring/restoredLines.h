#pragma once
// Putting the line of a rebuilt column, artillery piece, radar or repaired
// building back into its section of the state, taken from the campaign's
// initial state: after the nearest object that precedes it there and still
// stands in the state, else right after the section's header. A state without
// the section's header takes no line, so nothing lands in a wrong section.
#include <string>

#include "campaign/restoring/stateSections.h"
#include "mission/missionText.h"

struct lineSection {
  const char* header;         // "[Chiefs]" or "[Stationary]"
  const char* neighbourMark;  // what the tag of an object of the section holds: "Chief" or "Static"
  // What follows a neighbour's name in its line ("" or " "), so that "Static5"
  // is not found in "Static50".
  const char* neighbourEnd;
};

struct restoredLine {
  bool inserted = false;
  std::string neighbour;  // the tag of the object it follows; empty after the header
};

// Inserts the backup's line of entry `entry` into the state.
restoredLine putBackLine(stateLines& state, const missionText& backup, int entry, const lineSection& section);

// The index of every single-line entry of the backup tagged `name`, in order.
template <typename action>
void forEachBackupLineOf(const missionText& backup, const std::string& name, action act) {
  for (int e = 0; e < backup.entryTag.count(); ++e) {
    if (backup.entryStarts.at(e) && backup.entrySingle.at(e) && backup.entryTag.at(e) == name) act(e);
  }
}
