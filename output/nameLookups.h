#pragma once
// The name tables of one write. The lines and sections of a mission text each
// look their object up by name: in the text's entries, in the world's lists and
// in the stores. Walking a whole list for every entry would make a write grow
// with the square of the text, so each list is walked once, the first time it
// is asked, into a table that then answers every name at once. A table gives
// exactly what the walk would: the first and the last element that carries the
// name whole, and how many do. The world, the text and the stores are read only,
// and must not change while the tables live (one write).
#include <string>
#include <unordered_map>
#include <vector>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "output/storeSnapshot.h"

// The elements of one list that carry a name.
struct nameSpan {
  int first = -1;  // -1 when none does
  int last = -1;
  int count = 0;
};

// The buildings of one list of sites that carry a name.
struct buildingMatch {
  int site = -1;  // the first in the scan: sites in list order, buildings 0 to 3 of each; -1 when none
  int building = -1;
  bool anyStanding = false;  // whether one of them is not destroyed
};

class nameLookups {
 public:
  nameLookups(const campaignWorld& world, const missionText& text) : world(world), text(text), kept(text.fileName()) {}
  nameLookups(const nameLookups&) = delete;
  nameLookups& operator=(const nameLookups&) = delete;

  // The stores, each read once for the whole write.
  storeSnapshot& stores() { return kept; }

  // The entries of the text whose tag is the name.
  nameSpan entriesTagged(const std::string& name);
  // The last entry whose line number is `line`; -1 when none is.
  int lastEntryAtLine(int line);
  // The groups of the air-group store with the name.
  nameSpan storeGroupsNamed(const std::string& name);
  // What the "player" entries' lines hold from their tenth character on, less
  // their last two characters, in entry order; a line too short to leave one
  // character gives none.
  const std::vector<std::string>& playerTexts();

  // The planes of a list of the world with the name as their group's name.
  template <typename list>
  nameSpan planesNamed(const list& planes, const std::string& name) {
    return spanOf(planes, &plane::groupName, name);
  }
  // The units of a list of the world with the name as their column's name.
  template <typename list>
  nameSpan unitsNamed(const list& units, const std::string& name) {
    return spanOf(units, &vehicle::chiefName, name);
  }
  // The objects of a static list of the world with the name.
  template <typename list>
  nameSpan objectsNamed(const list& objects, const std::string& name) {
    return spanOf(objects, &staticObject::objectName, name);
  }
  // The buildings of a list of sites of a store with the name.
  template <typename list>
  buildingMatch buildingsNamed(const list& sites, const std::string& name);

  const campaignWorld& world;
  const missionText& text;

 private:
  using spanTable = std::unordered_map<std::string, nameSpan>;

  static void note(spanTable& table, const std::string& name, int index) {
    nameSpan& span = table[name];
    if (span.first < 0) span.first = index;
    span.last = index;
    ++span.count;
  }
  static nameSpan find(const spanTable& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nameSpan() : found->second;
  }

  // Each list is searched by one field only, so its address alone keys its table.
  template <typename list, typename base>
  nameSpan spanOf(const list& items, std::string base::*field, const std::string& name) {
    auto built = listTables.find(&items);
    if (built == listTables.end()) {
      built = listTables.emplace(&items, spanTable()).first;
      for (int i = 0; i < items.count(); ++i) note(built->second, items.at(i).*field, i);
    }
    return find(built->second, name);
  }

  storeSnapshot kept;
  bool entriesIndexed = false;
  spanTable entryTags;
  std::unordered_map<int, int> lastEntryOfLine;
  bool storeGroupsIndexed = false;
  spanTable storeGroups;
  bool playersRead = false;
  std::vector<std::string> players;
  std::unordered_map<const void*, spanTable> listTables;
  std::unordered_map<const void*, std::unordered_map<std::string, buildingMatch>> siteTables;

  void indexEntries();
};

template <typename list>
buildingMatch nameLookups::buildingsNamed(const list& sites, const std::string& name) {
  auto built = siteTables.find(&sites);
  if (built == siteTables.end()) {
    built = siteTables.emplace(&sites, std::unordered_map<std::string, buildingMatch>()).first;
    for (int i = 0; i < sites.count(); ++i) {
      const auto& site = sites.at(i);
      for (int b = 0; b < site.buildingCount; ++b) {
        buildingMatch& match = built->second[site.buildingNames[b]];
        if (match.site < 0) {
          match.site = i;
          match.building = b;
        }
        if (!site.buildingDestroyed[b]) match.anyStanding = true;
      }
    }
  }
  const auto found = built->second.find(name);
  return found == built->second.end() ? buildingMatch() : found->second;
}
