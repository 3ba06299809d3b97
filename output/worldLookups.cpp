#include "output/worldLookups.h"

// Returns the line of the first or last entry tagged with the name, scanning tags from the front
// or back; with duplicate tags, the end scanned from wins.
std::string lineOfFirstEntry(const missionText& text, const std::string& name, const std::string& none) {
  for (int k = 0; k < text.entryTag.count(); ++k) {
    if (text.entryTag.at(k) == name) return text.lines.copyAt(text.entryLine.copyAt(k));
  }
  return none;
}

std::string lineOfLastEntry(const missionText& text, const std::string& name, const std::string& none) {
  for (int k = text.entryTag.count() - 1; k >= 0; --k) {
    if (text.entryTag.at(k) == name) return text.lines.copyAt(text.entryLine.copyAt(k));
  }
  return none;
}
