#include "mission/stateDamage.h"

#include <unordered_set>

#include "platform/damagedFileReport.h"
#include "platform/textFile.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionSections.h"

namespace {

using nameSet = std::unordered_set<std::string>;

// What one pass finds of a mission file's sections.
struct sectionOutline {
  nameSet headers;  // without trailing blanks, which an editor may leave
  nameSet groups;   // named by the lines of "[AirGroups]"
  nameSet columns;  // named by the lines of "[Chiefs]"
  bool holdsIndexWord = false;
};

std::string withoutTrailingBlanks(const std::string& line) {
  std::size_t end = line.size();
  while (end > 0 && isWhiteSpace(line[end - 1])) --end;
  return line.substr(0, end);
}

// Every entry of the index stands on a line that holds one of these words, or
// inside a section whose header holds one.
bool holdsIndexWord(const std::string& line) {
  for (const char* word : {"MAP", "TIME ", "WeatherIndex", "player", "AirGroups", "[Chiefs]", "[Stationary]"}) {
    if (lineContains(line, word)) return true;
  }
  return false;
}

// False when the file does not open.
bool outlineOf(const std::string& file, sectionOutline& outline) {
  const textView lines(cachedTextLines(file));
  std::string section;
  wordViews words;
  for (int i = 0; i < lines.count(); ++i) {
    const std::string& line = lines.at(i);
    if (!outline.holdsIndexWord) outline.holdsIndexWord = holdsIndexWord(line);
    if (isSectionHeader(line)) {
      section = withoutTrailingBlanks(line);
      outline.headers.insert(section);
    } else if (section == "[AirGroups]") {
      const std::string group = groupNameOfListLine(line);
      if (!group.empty()) outline.groups.insert(group);
    } else if (section == "[Chiefs]" && isColumnLine(line)) {
      words.split(line);
      outline.columns.insert(words.copyAt(0));
    }
  }
  return lines.opened();
}

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Named in the backup's list and no longer in the state's.
bool isGone(const std::string& name, const nameSet& initially, const nameSet& now) {
  return initially.count(name) != 0 && now.count(name) == 0;
}

// Whether the header is that of a section the writer drops with what it belongs to.
bool isSectionOfLoss(const std::string& header, const sectionOutline& state, const sectionOutline& backup) {
  if (header.size() < 2 || header.back() != ']') return false;
  const std::string name = header.substr(1, header.size() - 2);
  const auto without = [&name](const std::string& ending) { return name.substr(0, name.size() - ending.size()); };
  if (isGone(name, backup.groups, state.groups)) return true;
  if (endsWith(name, "_Way") && isGone(without("_Way"), backup.groups, state.groups)) return true;
  return endsWith(name, "_Road") && isGone(without("_Road"), backup.columns, state.columns);
}

}  // namespace

bool isDamagedState(const std::string& stateFile, const std::string& backupFile) {
  sectionOutline state;
  outlineOf(stateFile, state);
  if (!state.holdsIndexWord) return true;
  sectionOutline backup;
  if (!outlineOf(backupFile, backup)) return false;
  for (const std::string& header : backup.headers) {
    if (state.headers.count(header) == 0 && !isSectionOfLoss(header, state, backup)) return true;
  }
  return false;
}

void requireSoundState(const std::string& stateFile, const std::string& backupFile) {
  if (!isDamagedState(stateFile, backupFile)) return;
  const std::string message = stateFile + " file corrupt!";
  if (!fileOpensForReading(backupFile)) reportDamagedFile(message);
  reportDamagedFile(message, "A copy of the campaign's start is in the \"DataBackup\" folder.");
}
