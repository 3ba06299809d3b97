#include "mission/stateDamage.h"

#include <unordered_set>

#include "platform/damagedFileReport.h"
#include "platform/textFile.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionSections.h"
#include "world/missionFile/playerLine.h"

namespace {

using nameSet = std::unordered_set<std::string>;

// What one pass finds of a mission file's sections.
struct sectionOutline {
  nameSet headers;  // without trailing blanks, which an editor may leave
  nameSet groups;   // named by the lines of "[AirGroups]"
  nameSet columns;  // named by the lines of "[Chiefs]"
  bool playerLine = false;
  std::string playerGroup;  // as the first "player" line names it
  bool mapLine = false;
};

std::string withoutTrailingBlanks(const std::string& line) {
  std::size_t end = line.size();
  while (end > 0 && isWhiteSpace(line[end - 1])) --end;
  return line.substr(0, end);
}

// False when the file is missing.
bool outlineOf(const std::string& file, sectionOutline& outline) {
  const textView lines(cachedTextLines(file));
  std::string section;
  wordViews words;
  for (int i = 0; i < lines.count(); ++i) {
    const std::string& line = lines.at(i);
    if (!outline.playerLine && lineContains(line, "player")) {
      outline.playerLine = true;
      outline.playerGroup = playerGroupOfLine(line);
    }
    if (!outline.mapLine) outline.mapLine = lineContains(line, "MAP");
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

bool namesOneOf(const std::string& playerGroup, const nameSet& groups) {
  for (const std::string& group : groups) {
    if (playerTextNamesGroup(playerGroup, group)) return true;
  }
  return false;
}

}  // namespace

bool isDamagedState(const std::string& stateFile, const std::string& backupFile) {
  sectionOutline state;
  outlineOf(stateFile, state);
  sectionOutline backup;
  const bool withBackup = outlineOf(backupFile, backup);
  // A pilot without planes flies under the backup's player line, whose group the
  // state may have lost.
  if (!namesOneOf(state.playerGroup, state.groups) && !(withBackup && namesOneOf(state.playerGroup, backup.groups))) {
    return true;
  }
  if (!withBackup) return false;
  if (backup.mapLine && !state.mapLine) return true;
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
