#pragma once
// The stationary section of a mission as the site builders read it: the lines
// after the first line containing "Stationary" and before the first line
// containing "Buildings" (both searched from the top, case-sensitively, anywhere
// in a line; one before the "Stationary" line ends nothing), the next section
// header or the end of the file, and the texts taken from such a line.
#include <string>

#include "world/core/noString.h"
#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/map/position.h"

using missionLineList = textView;

// Line indexes [begin, end); empty (end <= begin) without a "Stationary" line.
struct lineRange {
  int begin = 0;
  int end = 0;
};

lineRange stationaryRange(const missionLineList& lines);

// "red" for "gb" and "us", "blue" for "de" and "it", "NoString" for any other country.
std::string sideOfCountry(const std::string& country);

// The words of a line split at white space, split once for every text taken
// from the line.
using lineWordList = textList<15>;

// Word `index` (from 0) of the words; `missing` ("NoString" unless given) when
// the line has no such word, so that no field taken from a mission line is ever
// empty.
std::string wordAt(const lineWordList& words, int index, const std::string& missing = noString);
// The words of the line with every '.' turned into a blank ("Stationary.Bicycle"
// gives two words), as markers give their model and country.
void splitDottedWords(const std::string& line, lineWordList& words);
// Word `index` of those, for a line from which only one text is taken.
std::string dottedWordOf(const std::string& line, int index);

// Fills building `building` of a site (a factory, subcontractor, airfield or port)
// from its marker line: the name, model and country words and the position.
template <typename site>
void placeBuilding(site& record, int building, const std::string& line, const position& where) {
  lineWordList words;
  splitDottedWords(line, words);
  record.buildingNames[building] = wordAt(words, 0);
  record.buildingModels[building] = wordAt(words, 2);
  record.buildingCountries[building] = wordAt(words, 3);
  record.buildingX[building] = where.x;
  record.buildingY[building] = where.y;
  record.buildingZ[building] = where.z;
}
