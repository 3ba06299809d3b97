#pragma once
// The sections of a mission file as the simulator's mission builder writes them:
// a line that begins with '[' is a section header ("[Chiefs]", "[G_RAF_1.01_Way]"),
// and a section's lines run from the line after its header to the line before the
// next header. Named sections are found by their whole header line, never by a
// part of it, so that "2_Chief" does not take the road of "12_Chief".
#include <string>
#include <unordered_map>

#include "world/core/ptrList.h"

inline bool isSectionHeader(const std::string& line) { return !line.empty() && line[0] == '['; }

// "[" + name + suffix + "]": "[G_RAF_1.01]", "[G_RAF_1.01_Way]", "[0_Chief_Road]".
inline std::string sectionHeader(const std::string& name, const char* suffix = "") {
  return "[" + name + suffix + "]";
}

// The first section header at or after line `from`; the line count when there is none.
template <typename lineList>
int nextSectionHeader(const lineList& lines, int from) {
  for (int i = from < 0 ? 0 : from; i < lines.count(); ++i) {
    if (isSectionHeader(lines.at(i))) return i;
  }
  return lines.count();
}

// The line of every section header at or after line `from` (the first, when a
// header stands twice), found in one pass, so that finding each of many sections
// does not walk the file again.
class sectionHeaders {
 public:
  template <typename lineList>
  sectionHeaders(const lineList& lines, int from) {
    for (int i = from < 0 ? 0 : from; i < lines.count(); ++i) {
      if (isSectionHeader(lines.at(i))) firstLines.emplace(lines.at(i), i);
    }
  }
  // The line of the header; -1 when it does not stand there.
  int find(const std::string& header) const {
    const auto found = firstLines.find(header);
    return found == firstLines.end() ? -1 : found->second;
  }

 private:
  std::unordered_map<std::string, int> firstLines;
};

// The group named by a line of the air-group list: the line from its third
// character on, without surrounding white space; empty when it names none.
std::string groupNameOfListLine(const std::string& line);

// Whether a line of the "[Chiefs]" section names a column: it holds a name and a
// category word ("  0_Chief Armor.Tank gb"); blank lines and a lone word do not.
bool isColumnLine(const std::string& line);

// The lines of the air-group list that follows the line `listHeader` (the line
// holding "AirGroups"): from the next line up to the line before the first section
// header, the first line after the first one that names the first group again or
// holds its section header (a later group's name may begin with the first one's),
// or the first line holding "Chiefs", "Stationary" or "Building". `first` > `last`
// when the list is empty. Lines among them may name no group.
struct airGroupList {
  int first = 0;
  int last = -1;
};

template <typename lineList>
airGroupList findAirGroupList(const lineList& lines, int listHeader) {
  airGroupList list;
  list.first = listHeader + 1;
  list.last = listHeader;
  std::string firstName;
  for (int i = list.first; i < lines.count(); ++i) {
    const std::string& line = lines.at(i);
    if (isSectionHeader(line) || line.find("Chiefs") != std::string::npos ||
        line.find("Stationary") != std::string::npos || line.find("Building") != std::string::npos ||
        (!firstName.empty() && (groupNameOfListLine(line) == firstName ||
                                line.find(sectionHeader(firstName)) != std::string::npos))) {
      break;
    }
    list.last = i;
    if (firstName.empty()) firstName = groupNameOfListLine(line);
  }
  return list;
}
