#include "mission/missionText.h"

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

// An indented line from its third character on.
std::string restOfLine(const std::string& line) {
  if (line.size() <= 2) return noString;
  return line.substr(2);
}

bool isWaypointKindLine(const std::string& line) {
  return lineContains(line, "AATTACK") || lineContains(line, "HUNTING") || lineContains(line, "FOLLOW") ||
         lineContains(line, "ESCORT");
}

}  // namespace

missionText::missionText(const std::string& path) : path(path) { index(); }

void missionText::record(int line, const std::string& tag, bool starts, bool single) {
  entryLine.addCopy(line);
  entryTag.addCopy(tag);
  entryStarts.addCopy(starts);
  entrySingle.addCopy(single);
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
}

void missionText::indexAirGroups(int listHeader) {
  const int first = listHeader + 1;
  if (first > lastLine()) return;
  textList<2> groups;
  groups.addCopy(restOfLine(lines.at(first)));

  // The list runs up to the first group's section header.
  int last = first;
  for (int k = first + 1; k <= lastLine(); ++k) {
    if (lineContains(lines.at(k), groups.copyAt(0))) {
      last = k - 1;
      break;
    }
  }
  for (int m = first + 1; m <= last; ++m) groups.addCopy(restOfLine(lines.at(m)));
  for (int m = first; m <= last; ++m) record(m, restOfLine(lines.at(m)), true, true);

  // The air-group area ends before the first column, stationary or building
  // section; a mission without them has its air groups up to its last line.
  const int areaStart = lastRecordedLine();
  int areaEnd = lastLine();
  for (int n = last; n <= lastLine(); ++n) {
    const std::string& line = lines.at(n);
    if (lineContains(line, "Chiefs") || lineContains(line, "Stationary") || lineContains(line, "Building")) {
      areaEnd = n - 1;
      break;
    }
  }

  // Each line that names a group (other than a waypoint that names it as its
  // target or leader) opens a block up to the next line that names it or the next group.
  for (int g = 0; g < groups.count() - 1; ++g) {
    const std::string name = groups.copyAt(g);
    const std::string nextName = groups.copyAt(g + 1);
    for (int j = areaStart; j <= areaEnd; ++j) {
      const std::string& line = lines.at(j);
      if (isWaypointKindLine(line) || !lineContains(line, name)) continue;
      const int begin = j + 1;
      if (begin > areaEnd) continue;
      int end = areaEnd;
      for (int k = begin + 1; k <= areaEnd; ++k) {
        const std::string& candidate = lines.at(k);
        if (!isWaypointKindLine(candidate) &&
            (lineContains(candidate, name) || lineContains(candidate, nextName))) {
          end = k - 1;
          break;
        }
      }
      recordBlock(begin, end, name);
    }
  }

  // The last group: its key lines follow its section header, its waypoint lines
  // its waypoint-section header, up to the end of the area.
  const std::string lastName = groups.copyAt(groups.count() - 1);
  const int keysBegin = lastRecordedLine() + 2;
  if (keysBegin > areaEnd) return;
  const int waypointHeader = findLine(keysBegin + 1, areaEnd, lastName.c_str());
  if (waypointHeader < 0) {
    recordBlock(keysBegin, areaEnd, lastName);
    return;
  }
  recordBlock(keysBegin, waypointHeader - 1, lastName);
  if (waypointHeader + 1 <= areaEnd) recordBlock(waypointHeader + 1, areaEnd, lastName);
}

void missionText::indexColumns(int chiefsHeader) {
  const int first = chiefsHeader + 1;
  if (first > lastLine() || lineContains(lines.at(first), "_Road")) return;
  const int firstRoad = findLine(first + 1, lastLine(), "_Road");
  if (firstRoad < 0) return;  // columns without roads cannot be indexed

  textList<5> columns;
  for (int m = first; m < firstRoad; ++m) {
    const std::string name = nameOfLine(lines.at(m));
    columns.addCopy(name);
    record(m, name, true, true);
  }

  const int roadsBegin = lastRecordedLine() + 1;
  int roadsEnd = lastLine();
  for (int n = roadsBegin; n <= lastLine(); ++n) {
    const std::string& line = lines.at(n);
    if (lineContains(line, "Stationary") || lineContains(line, "Buildings")) {
      roadsEnd = n - 1;
      break;
    }
  }

  for (int c = 0; c < columns.count() - 1; ++c) {
    const std::string name = columns.copyAt(c);
    const std::string nextName = columns.copyAt(c + 1);
    int header = -1;
    for (int m = roadsBegin; m <= roadsEnd && header < 0; ++m) {
      const std::string& line = lines.at(m);
      if (lineContains(line, name) && lineContains(line, "_Road")) header = m;
    }
    if (header < 0 || header + 1 > roadsEnd) continue;
    const int begin = header + 1;
    int end = roadsEnd;
    for (int k = begin + 1; k <= roadsEnd - 1; ++k) {
      const std::string& line = lines.at(k);
      if (lineContains(line, nextName) && lineContains(line, "_Road")) {
        end = k - 1;
        break;
      }
    }
    recordBlock(begin, end, name);
  }

  const int lastBegin = lastRecordedLine() + 2;
  if (lastBegin <= roadsEnd) recordBlock(lastBegin, roadsEnd, columns.copyAt(columns.count() - 1));
}

void missionText::indexStationary(int stationaryHeader) {
  const int first = stationaryHeader + 1;
  const int buildings = findLine(first, lastLine(), "Buildings");
  const int last = buildings < 0 ? lastLine() : buildings - 1;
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
