/*
 * Fills the tables of entry tags, entry lines, store group names and player texts lazily; the
 * first query of each walks its list once and sets its flag, and later queries only look up.
 */
#include "output/nameLookups.h"

void nameLookups::indexEntries() {
  if (entriesIndexed) return;
  entriesIndexed = true;
  for (int k = 0; k < text.entryTag.count(); ++k) note(entryTags, text.entryTag.at(k), k);
  // Later entries overwrite earlier ones, so a line shared by several entries maps to the last of
  // them.
  for (int k = 0; k < text.entryLine.count(); ++k) lastEntryOfLine[text.entryLine.at(k)] = k;
}

nameSpan nameLookups::entriesTagged(const std::string& name) {
  indexEntries();
  return find(entryTags, name);
}

int nameLookups::lastEntryAtLine(int line) {
  indexEntries();
  const auto found = lastEntryOfLine.find(line);
  return found == lastEntryOfLine.end() ? -1 : found->second;
}

nameSpan nameLookups::storeGroupsNamed(const std::string& name) {
  if (!storeGroupsIndexed) {
    storeGroupsIndexed = true;
    const airGroupStore& store = kept.airGroups();
    for (int g = 0; g < store.names.count(); ++g) note(storeGroups, store.names.at(g), g);
  }
  return find(storeGroups, name);
}

const std::vector<std::string>& nameLookups::playerTexts() {
  if (!playersRead) {
    playersRead = true;
    for (int k = 0; k < text.entryTag.count(); ++k) {
      if (text.entryTag.at(k) != "player") continue;
      const std::string line = text.lines.copyAt(text.entryLine.copyAt(k));
      // A 12-character line gives substr(9, 1), one character; an 11-character line would give
      // none, so shorter lines are skipped.
      if (line.size() < 12) continue;
      players.push_back(line.substr(9, line.size() - 11));
    }
  }
  return players;
}
