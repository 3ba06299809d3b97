#include "mission/missionText.h"

#include <algorithm>

#include "world/missionSections.h"
#include "world/noString.h"
#include "world/textLines.h"

namespace {

// The first word of an indented key or object line: from the third character to
// the next blank. A line too short to hold one has no name.
std::string nameOfLine(const std::string& line) {
  if (line.size() <= 2) return noString;
  const std::size_t blank = line.find(' ', 2);
  return line.substr(2, blank == std::string::npos ? std::string::npos : blank - 2);
}

}  // namespace

missionText::missionText(const std::string& path) : path(path) { index(); }

void missionText::record(int line, const std::string& tag, bool starts, bool single) {
  pending.push_back({line, tag, starts, single});
}

void missionText::recordBlock(int first, int last, const std::string& tag) {
  record(first, tag, true, false);
  record(last, tag, false, false);
}

int missionText::findLine(int from, int to, const char* word) const {
  for (int i = from < 0 ? 0 : from; i <= to && i <= lastLine(); ++i) {
    if (lineContains(lines.at(i), word)) return i;
  }
  return -1;
}

void missionText::index() {
  readTextLines(path, lines);
  for (int i = 0; i <= lastLine(); ++i) {
    const std::string& line = lines.at(i);
    if (lineContains(line, "MAP")) record(i, "MAP", true, true);
    if (lineContains(line, "TIME ")) record(i, "TIME", true, true);
    if (lineContains(line, "WeatherIndex")) {
      // Without its closing key the block is the one line, so that nothing after
      // it is taken for weather.
      const int end = findLine(i, lastLine(), "ThermalActivity");
      recordBlock(i, end < 0 ? i : end, "Weather");
    }
    if (lineContains(line, "player")) record(i, "player", true, true);
    if (lineContains(line, "AirGroups")) {
      const std::string& next = lines.at(i + 1);
      if (!lineContains(next, "Chiefs") && !lineContains(next, "Stationary") && !lineContains(next, "Building")) {
        indexAirGroups(i);
      }
    }
    if (lineContains(line, "[Chiefs]")) indexColumns(i);
    if (lineContains(line, "[Stationary]")) indexStationary(i);
  }
  putInLineOrder();
  // Into the lists in one go, each with the room it would have grown to.
  const int entries = static_cast<int>(pending.size());
  entryLine.reserveMore(entries);
  entryTag.reserveMore(entries);
  entryStarts.reserveMore(entries);
  entrySingle.reserveMore(entries);
  for (const pendingEntry& entry : pending) {
    entryLine.addCopy(entry.line);
    entryTag.addCopy(entry.tag);
    entryStarts.addCopy(entry.starts);
    entrySingle.addCopy(entry.single);
  }
  pending.clear();
  pending.shrink_to_fit();
}

void missionText::putInLineOrder() {
  // A block's two entries stay together; entries found in line order keep theirs.
  std::vector<std::vector<pendingEntry>> units;
  for (std::size_t k = 0; k < pending.size(); ++k) {
    const bool blockStart = pending[k].starts && !pending[k].single && k + 1 < pending.size();
    units.push_back({pending[k]});
    if (blockStart) units.back().push_back(pending[++k]);
  }
  std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a[0].line < b[0].line; });
  pending.clear();
  for (const auto& unit : units) pending.insert(pending.end(), unit.begin(), unit.end());
}

void missionText::indexAirGroups(int listHeader) {
  const airGroupList list = findAirGroupList(lines, listHeader);
  textList<2> groups;
  for (int m = list.first; m <= list.last; ++m) {
    const std::string name = groupNameOfListLine(lines.at(m));
    if (name.empty()) continue;
    groups.addCopy(name);
    record(m, name, true, true);
  }
  // Each group's own section and its waypoint section, found by their header lines.
  const sectionHeaders headers(lines, list.last + 1);
  for (int g = 0; g < groups.count(); ++g) {
    const std::string& name = groups.at(g);
    recordSection(headers.find(sectionHeader(name)), name);
    recordSection(headers.find(sectionHeader(name, "_Way")), name);
  }
}

void missionText::recordSection(int header, const std::string& tag) {
  if (header < 0 || header + 1 > lastLine()) return;
  // A section without lines is still a block, from the line after its header to
  // the header itself, so that its writer still finds it.
  recordBlock(header + 1, nextSectionHeader(lines, header + 1) - 1, tag);
}

void missionText::indexColumns(int chiefsHeader) {
  const int first = chiefsHeader + 1;
  if (findLine(first, lastLine(), "_Road") < 0) return;  // columns without roads cannot be indexed
  const int end = nextSectionHeader(lines, first);

  textList<5> columns;
  for (int m = first; m < end; ++m) {
    const std::string& line = lines.at(m);
    if (!isColumnLine(line)) continue;
    const std::string name = nameOfLine(line);
    columns.addCopy(name);
    record(m, name, true, true);
  }
  const sectionHeaders headers(lines, end);
  for (int c = 0; c < columns.count(); ++c) {
    const std::string& name = columns.at(c);
    recordSection(headers.find(sectionHeader(name, "_Road")), name);
  }
}

void missionText::indexStationary(int stationaryHeader) {
  const int first = stationaryHeader + 1;
  const int buildings = findLine(first, lastLine(), "Buildings");
  const int nextSection = nextSectionHeader(lines, first);
  const int last = (buildings < 0 || nextSection < buildings ? nextSection : buildings) - 1;
  for (int m = first; m <= last; ++m) {
    const std::string& line = lines.at(m);
    const std::string name = nameOfLine(line);
    if (lineContains(line, "Artillery")) record(m, name, true, true);
    if (lineContains(line, "Radar")) record(m, name, true, true);
    for (const char* marker : {"Bicycle", "Fordson_N", "Unic_P107"}) {
      if (lineContains(line, marker) && isSiteBuilding(name)) record(m, name, true, true);
    }
  }
}
