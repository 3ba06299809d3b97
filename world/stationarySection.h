#pragma once
// The stationary section of a mission as the site builders read it: the lines
// after the first line containing "Stationary" and before the first line
// containing "Buildings" (both searched from the top, case-sensitively, anywhere
// in a line) or the next section header, and the texts taken from such a line.
#include <string>

#include "world/noString.h"
#include "world/position.h"
#include "world/ptrList.h"
#include "world/textLines.h"

using missionLineList = textList<50>;

// Line indexes [begin, end); empty (end <= begin) without a "Stationary" line,
// without a "Buildings" line, or with the first "Buildings" line not after it.
struct lineRange {
  int begin = 0;
  int end = 0;
};

lineRange stationaryRange(const missionLineList& lines);

// "red" for "gb" and "us", "blue" for "de" and "it", "NoString" for any other country.
std::string sideOfCountry(const std::string& country);

// Word `index` (from 0) of the line split at white space; `missing` ("NoString"
// unless given) when the line has no such word, so that no field taken from a
// mission line is ever empty.
std::string wordOf(const std::string& line, int index, const std::string& missing = noString);
// The same on the line with every '.' turned into a blank ("Stationary.Bicycle"
// gives two words), as markers give their model and country.
std::string dottedWordOf(const std::string& line, int index);
// The number of words of the line split at white space.
int wordCount(const std::string& line);

// Fills building `building` of a site (a factory, subcontractor, airfield or port)
// from its marker line: the name, model and country words and the position.
template <typename site>
void placeBuilding(site& record, int building, const std::string& line, const position& where) {
  record.buildingNames[building] = dottedWordOf(line, 0);
  record.buildingModels[building] = dottedWordOf(line, 2);
  record.buildingCountries[building] = dottedWordOf(line, 3);
  record.buildingX[building] = where.x;
  record.buildingY[building] = where.y;
  record.buildingZ[building] = where.z;
}
