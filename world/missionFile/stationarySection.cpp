#include "world/missionFile/stationarySection.h"

#include <algorithm>

#include "world/core/noString.h"
#include "world/core/substitutions.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionSections.h"

namespace {
int firstLineWith(const missionLineList& lines, const char* word) {
  for (int i = 0; i < lines.count(); ++i) {
    if (lineContains(lines.at(i), word)) return i;
  }
  return -1;
}
}  // namespace

lineRange stationaryRange(const missionLineList& lines) {
  lineRange range;
  const int stationary = firstLineWith(lines, "Stationary");
  const int buildings = firstLineWith(lines, "Buildings");
  if (stationary < 0) return range;
  range.begin = stationary + 1;
  // The objects end at the next section too: roads may follow "[Stationary]",
  // the mission builder writes no "[Buildings]" for a mission without any, so
  // "[Stationary]" may be the last section, and a "[Buildings]" placed before it
  // ends nothing.
  const int next = nextSectionHeader(lines, range.begin);
  range.end = buildings < range.begin ? next : std::min(buildings, next);
  return range;
}

std::string sideOfCountry(const std::string& country) {
  if (country == "gb" || country == "us") return "red";
  if (country == "de" || country == "it") return "blue";
  return noString;
}

std::string wordAt(const lineWordList& words, int index, const std::string& missing) {
  if (index < 0 || index >= words.count()) return missing;
  return words.copyAt(index);
}

void splitDottedWords(const std::string& line, lineWordList& words) {
  splitWords(dotsToBlanks(line), words);
}

std::string dottedWordOf(const std::string& line, int index) {
  lineWordList words;
  splitDottedWords(line, words);
  return wordAt(words, index);
}
