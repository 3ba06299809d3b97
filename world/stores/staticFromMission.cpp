// Finding the artillery positions and radar stations in a mission's stationary
// section: every line that contains "Artillery" gives an artillery object and
// every line that contains "Radar" a radar, a line with both words one of each.
#include "world/core/textLines.h"
#include "world/map/gridName.h"
#include "world/missionFile/missionLines.h"
#include "world/missionFile/stationarySection.h"
#include "world/stores/staticStore.h"

namespace {

// The model word less its first `parts` dotted prefixes ("Artillery.Flak37" gives
// "Flak37"); the rest of the word once it has no more dots.
std::string modelOf(std::string word, int parts) {
  for (int i = 0; i < parts; ++i) {
    const std::size_t dot = word.find('.');
    if (dot != std::string::npos) word.erase(0, dot + 1);
  }
  return word.empty() ? noString : word;
}

// Words 6 to 8 of the line joined by blanks, and word 9 when the line has exactly
// ten words. A word the line lacks counts as empty: a line without parameters
// keeps just the two joining blanks, which a mission line written from the object
// carries as trailing blanks rather than as a word of its own.
std::string artilleryParameters(const lineWordList& words) {
  const auto word = [&words](int i) { return wordAt(words, i, ""); };
  std::string parameters = word(6) + ' ' + word(7) + ' ' + word(8);
  if (words.count() == 10) parameters += ' ' + word(9);
  return parameters;
}

void fill(const std::string& line, const lineWordList& words, int dottedParts, const char* namePrefix,
          int made, const battleArea& area, staticObject& object) {
  const position where = linePosition(line);
  object.x = where.x;
  object.y = where.y;
  object.z = where.z;
  object.objectName = wordAt(words, 0);
  object.model = modelOf(wordAt(words, 1, ""), dottedParts);
  object.gridSquare = gridName(where.x, where.y, area);
  object.name = namePrefix + formatInt(made);
  object.country = wordAt(words, 2);
  object.side = sideOfCountry(object.country);
}

}  // namespace

void staticStore::buildFromMission(const std::string& missionFile) {
  const missionLineList lines(cachedTextLines(missionFile));
  const lineRange range = stationaryRange(lines);
  const battleArea area(missionFile);
  for (int i = range.begin; i < range.end; ++i) {
    const std::string& line = lines.at(i);
    const bool isArtillery = lineContains(line, "Artillery");
    const bool isRadar = lineContains(line, "Radar");
    if (!isArtillery && !isRadar) continue;
    lineWordList words;
    splitWords(line, words);
    if (isArtillery) {
      ::artillery object;
      fill(line, words, 1, "Artillery_placename_", artillery.count(), area, object);
      object.parameters = artilleryParameters(words);
      artillery.addCopy(object);
    }
    if (isRadar) {
      radar object;
      fill(line, words, 2, "Radar_placename_", radars.count(), area, object);
      radars.addCopy(object);
    }
  }
}
