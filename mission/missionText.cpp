#include "mission/missionText.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/fileCache.h"

#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionSections.h"

namespace {

// The first word of an indented key or object line: from the third character to
// the next blank. A line too short to hold one has no name.
std::string nameOfLine(const std::string& line) {
  if (line.size() <= 2) return noString;
  const std::size_t blank = line.find(' ', 2);
  return line.substr(2, blank == std::string::npos ? std::string::npos : blank - 2);
}

}  // namespace

struct missionTextIndex {
  textView lines;
  ptrList<int, 5> entryLine;
  textList<50> entryTag;
  ptrList<bool, 5> entryStarts;
  ptrList<bool, 5> entrySingle;
  // The entries of stationary objects that count only when they are a site's
  // building, in entry order; whether they are depends on the stores, not on the
  // file, so they are sorted out per version of both (`siteEntriesOf`).
  std::vector<int> siteCandidates;
};

namespace {

// Makes the index of one version of a file.
class textIndexer {
 public:
  textIndexer(const std::string& path, missionTextIndex& made) : path(path), made(made), lines(made.lines) {}
  void index();

 private:
  struct pendingEntry {
    int line;
    std::string tag;
    bool starts;
    bool single;
    bool siteCandidate;
  };

  // Sections may stand in another order than their lists; the entries are put in
  // the order of their lines, as the file is copied from one entry to the next.
  void putInLineOrder();
  void record(int line, const std::string& tag, bool starts, bool single, bool siteCandidate = false);
  void recordBlock(int first, int last, const std::string& tag);
  // The block of the section whose header stands at line `header` (nothing for -1).
  void recordSection(int header, const std::string& tag);
  // The first line in [from, to] that contains the word; -1 when there is none.
  int findLine(int from, int to, const char* word) const;
  void indexAirGroups(int listHeader);
  void indexColumns(int chiefsHeader);
  void indexStationary(int stationaryHeader);
  int lastLine() const { return lines.count() - 1; }

  const std::string& path;
  missionTextIndex& made;
  textView& lines;
  std::vector<pendingEntry> pending;  // the entries found while indexing
};

// The file's lines and entries, its site candidates among them.
std::shared_ptr<const missionTextIndex> indexOf(const std::string& path) {
  static builtFromFiles<missionTextIndex> kept;
  return kept.keep(path, [&path] {
    auto made = std::make_shared<missionTextIndex>();
    textIndexer(path, *made).index();
    return made;
  });
}

// The entries of `index` without the site candidates that are no site's
// building; the stores are consulted only when there are candidates.
std::shared_ptr<const missionTextIndex> siteEntriesOf(const std::string& path,
                                                       const std::shared_ptr<const missionTextIndex>& index) {
  if (index->siteCandidates.empty()) return index;
  const std::shared_ptr<const siteBuildingNames> buildings = siteBuildingNamesOf(path);
  struct sorted {
    std::shared_ptr<const missionTextIndex> from;
    std::shared_ptr<const siteBuildingNames> buildings;
    std::shared_ptr<const missionTextIndex> entries;
  };
  static std::map<std::string, sorted> kept;
  sorted& last = kept[cacheKeyOf(path)];
  if (last.from == index && last.buildings == buildings) return last.entries;

  auto entries = std::make_shared<missionTextIndex>();
  std::size_t candidate = 0;
  for (int e = 0; e < index->entryLine.count(); ++e) {
    const bool isCandidate = candidate < index->siteCandidates.size() && index->siteCandidates[candidate] == e;
    if (isCandidate) ++candidate;
    if (isCandidate && buildings->count(index->entryTag.at(e)) == 0) continue;
    entries->entryLine.addCopy(index->entryLine.at(e));
    entries->entryTag.addCopy(index->entryTag.at(e));
    entries->entryStarts.addCopy(index->entryStarts.at(e));
    entries->entrySingle.addCopy(index->entrySingle.at(e));
  }
  last = {index, buildings, entries};
  return entries;
}

}  // namespace

missionText::missionText(const std::string& path) : missionText(path, indexOf(path)) {}

missionText::missionText(const std::string& path, const std::shared_ptr<const missionTextIndex>& index)
    : missionText(path, index, siteEntriesOf(path, index)) {}

missionText::missionText(const std::string& path, std::shared_ptr<const missionTextIndex> index,
                         std::shared_ptr<const missionTextIndex> entries)
    : index(std::move(index)),
      entries(std::move(entries)),
      path(path),
      lines(this->index->lines),
      entryLine(this->entries->entryLine),
      entryTag(this->entries->entryTag),
      entryStarts(this->entries->entryStarts),
      entrySingle(this->entries->entrySingle) {}

bool missionText::isSiteBuilding(const std::string& objectName) const {
  return siteBuildingNamesOf(path)->count(objectName) != 0;
}

void textIndexer::record(int line, const std::string& tag, bool starts, bool single, bool siteCandidate) {
  pending.push_back({line, tag, starts, single, siteCandidate});
}

void textIndexer::recordBlock(int first, int last, const std::string& tag) {
  record(first, tag, true, false);
  record(last, tag, false, false);
}

int textIndexer::findLine(int from, int to, const char* word) const {
  for (int i = from < 0 ? 0 : from; i <= to && i <= lastLine(); ++i) {
    if (lineContains(lines.at(i), word)) return i;
  }
  return -1;
}

void textIndexer::index() {
  lines = textView(cachedTextLines(path));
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
  made.entryLine.reserveMore(entries);
  made.entryTag.reserveMore(entries);
  made.entryStarts.reserveMore(entries);
  made.entrySingle.reserveMore(entries);
  for (const pendingEntry& entry : pending) {
    if (entry.siteCandidate) made.siteCandidates.push_back(made.entryLine.count());
    made.entryLine.addCopy(entry.line);
    made.entryTag.addCopy(entry.tag);
    made.entryStarts.addCopy(entry.starts);
    made.entrySingle.addCopy(entry.single);
  }
  pending.clear();
  pending.shrink_to_fit();
}

void textIndexer::putInLineOrder() {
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

void textIndexer::indexAirGroups(int listHeader) {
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

void textIndexer::recordSection(int header, const std::string& tag) {
  if (header < 0 || header + 1 > lastLine()) return;
  // A section without lines is still a block, from the line after its header to
  // the header itself, so that its writer still finds it.
  recordBlock(header + 1, nextSectionHeader(lines, header + 1) - 1, tag);
}

void textIndexer::indexColumns(int chiefsHeader) {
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

void textIndexer::indexStationary(int stationaryHeader) {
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
      if (lineContains(line, marker)) record(m, name, true, true, true);
    }
  }
}
