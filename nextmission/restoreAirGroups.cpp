#include "nextmission/restoreAirGroups.h"

#include "campaign/clock/campaignDate.h"
#include "campaign/groundWar/factoryStock.h"
#include "campaign/restoring/stateSections.h"
#include "mission/missionText.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/industryStore.h"

namespace {

const char* const listHeaderText = "[AirGroups]";
const char* const playerTag = "player";

// A list or section line from its third character on: the group's name.
std::string nameInLine(const std::string& line) { return line.size() > 2 ? line.substr(2) : std::string(); }

bool isComplete(airGroupStore& groups, int g) { return groups.aircraftCounts.at(g) == groups.aircraftLeft(g); }

// Clears destroyed slots, flight by flight, while the stock lasts.
void refillSlots(airGroupRoster& roster, int& stock) {
  for (int flight = 0; flight < airGroupRoster::flightCapacity; ++flight) {
    for (int s = 0; s <= roster.lastSlot(flight) && stock > 0; ++s) {
      if (!roster.destroyed[flight][s]) continue;
      roster.destroyed[flight][s] = false;
      --stock;
    }
  }
}

// Takes stock of the group's model from the standing factories of its side, in
// store order, until the group is complete. The group's flag is cleared only
// when a product with stock completed it.
void refill(airGroupStore& groups, int g, industryStore& industry) {
  const std::string model = groups.models.at(g);
  const std::string side = groups.sides.at(g);
  for (int f = 0; f < industry.factories.count(); ++f) {
    factory& site = *industry.factories.get(f);
    if (!(site.intactFraction() > 0) || site.side != side) continue;
    for (int p = 0; p <= site.lastProduct(); ++p) {
      if (site.products[p] != model || site.productStock[p] <= 0) continue;
      refillSlots(*groups.rosters.get(g), site.productStock[p]);
      if (isComplete(groups, g)) {
        groups.updateDestroyed(g);
        return;
      }
    }
    if (isComplete(groups, g)) return;
  }
}

// The lines of the state's list: (header, end]; an empty range without a header.
struct listRange {
  int header = -1;
  int end = -1;
};

listRange airGroupList(const stateLines& state, const std::string& headerText) {
  listRange list;
  list.header = firstLineWith(state, 0, headerText);
  if (list.header >= 0) list.end = sectionEnd(state, list.header);
  return list;
}

bool listHolds(const stateLines& state, const listRange& list, const std::string& name) {
  for (int i = list.header + 1; i <= list.end; ++i) {
    if (nameInLine(state.at(i)) == name) return true;
  }
  return false;
}

// The backup's section block of the group: the first block from its list
// entry on whose tag contains its name; -1 when there is none.
int sectionBlockOf(const missionText& backup, int listEntry, const std::string& name) {
  for (int j = listEntry; j < backup.entryTag.count(); ++j) {
    if (backup.entryStarts.at(j) && !backup.entrySingle.at(j) && lineContains(backup.entryTag.at(j), name)) {
      return j;
    }
  }
  return -1;
}

// After the nearest group before it in the backup's list that still stands in
// the state's list; right after the header for the backup's first group or
// when none stands.
int listInsertionPoint(const stateLines& state, const listRange& list, const missionText& backup, int entry) {
  for (int j = entry - 1; j >= 0 && backup.entryTag.at(j) != playerTag; --j) {
    const std::string& neighbour = backup.entryTag.at(j);
    for (int i = list.end; i > list.header; --i) {
      if (lineContains(state.at(i), neighbour)) return i;
    }
  }
  return list.header;
}

// After the list when the group is listed first or the group before it has no
// "_Way" section in the state; else after that "_Way" section.
int sectionInsertionPoint(const stateLines& state, const listRange& list, int anchor, const std::string& name) {
  int listed = -1;
  for (int i = list.header + 1; i <= list.end && listed < 0; ++i) {
    if (lineContains(state.at(i), name)) listed = i;
  }
  if (listed == list.header + 1) return list.end;
  const std::string previous = nameInLine(state.at(anchor));
  for (int i = list.end + 1; i < state.count(); ++i) {
    const std::string& line = state.at(i);
    if (lineContains(line, previous) && lineContains(line, "Way")) return sectionEnd(state, i);
  }
  return list.end;
}

void putBackGroup(stateLines& state, const missionText& backup, int entry, int block, airGroupStore& groups,
                  int g) {
  const std::string name = groups.names.at(g);
  listRange list = airGroupList(state, listHeaderText);
  const int anchor = listInsertionPoint(state, list, backup, entry);
  lineInserter listLine(state, anchor);
  listLine.insert(backup.lines.at(backup.entryLine.at(entry)));
  if (!listLine.inserted()) return;

  list.end = sectionEnd(state, list.header);
  lineInserter section(state, sectionInsertionPoint(state, list, anchor, name));
  section.insert("[" + name + "]");
  const int first = backup.entryLine.at(block);
  const int last = block + 1 < backup.entryLine.count() ? backup.entryLine.at(block + 1) : first;
  for (int line = first; line <= last; ++line) section.insert(backup.lines.at(line));
  section.insert("[" + name + "_Way]");
  section.insert("  TAKEOFF " + formatDouble(groups.startX.at(g)) + " " + formatDouble(groups.startY.at(g)) +
                 " 0 0");
}

// Puts the group back from the first list entry of the backup that names it.
void restoreGroup(stateLines& state, const missionText& backup, airGroupStore& groups, int g) {
  const std::string name = groups.names.at(g);
  for (int e = 0; e < backup.entryTag.count(); ++e) {
    if (!backup.entryStarts.at(e) || !backup.entrySingle.at(e) || backup.entryTag.at(e) != name) continue;
    const listRange list = airGroupList(state, listHeaderText);
    const int block = sectionBlockOf(backup, e, name);
    if (list.header < 0 || block < 0 || listHolds(state, list, name)) return;
    putBackGroup(state, backup, e, block, groups, g);
    return;
  }
}

// A group whose name stands in no line of the state's list has no aircraft in
// the campaign, whatever its roster says.
void markUnlistedGroups(const stateLines& state, airGroupStore& groups) {
  const listRange list = airGroupList(state, "AirGroups");
  for (int g = 0; g < groups.groupCount(); ++g) {
    bool listed = false;
    for (int i = list.header + 1; i <= list.end && list.header >= 0 && !listed; ++i) {
      listed = lineContains(state.at(i), groups.names.at(g));
    }
    if (!listed) *groups.destroyed.get(g) = true;
  }
}

}  // namespace

void restoreAirGroups(missionText& state, campaignDate& date) {
  industryStore industry;
  if (!readMorningStock(industry, state, date)) return;
  airGroupStore groups;
  groups.read(state.fileName());
  const missionText backup(backupStateFileName);
  stateLines lines;
  appendCopies(lines, state.lines);

  for (int g = 0; g < groups.groupCount(); ++g) {
    if (!groups.destroyed.at(g)) continue;
    refill(groups, g, industry);
    if (!groups.destroyed.at(g)) restoreGroup(lines, backup, groups, g);
  }
  markUnlistedGroups(lines, groups);

  groups.write();
  industry.write();
  writeStateFile(lines);
}
