#include "nextmission/evaluateKillLog.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "mission/missionText.h"
#include "nextmission/columnsReadBackwards.h"
#include "nextmission/killLogLine.h"
#include "nextmission/landedActors.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// Names in the order of their first report, each once.
struct distinctNames {
  textList<10> inOrder;
  std::unordered_set<std::string> held;

  bool holds(const std::string& name) const { return held.count(name) != 0; }
  void add(const std::string& name) {
    if (held.insert(name).second) inOrder.addCopy(name);
  }
};

struct reportedLosses {
  distinctNames units;
  distinctNames statics;
  distinctNames aircraft;
};

void sortLine(const std::string& line, const landedActors& landed, reportedLosses& losses) {
  for (const char* skipped : {"duration", "DeadPilot", "KilledByPilot", "NONAME", "Landed"}) {
    if (lineContains(line, skipped)) return;
  }
  const std::string name = actorNameOf(line);
  if (name.empty()) return;
  const bool chief = lineContains(line, "Chief");
  const bool isStatic = lineContains(line, "Static");
  // One flag for both lists: a name that is both a unit and a static object
  // becomes a static loss only when neither list held it.
  bool known = false;
  if (chief) {
    known = losses.units.holds(name);
    if (!known) losses.units.add(name);
  }
  if (isStatic) {
    known = known || losses.statics.holds(name);
    if (!known) losses.statics.add(name);
  }
  if (!chief && !isStatic && !lineContains(line, "human")) {
    if (!losses.aircraft.holds(name) && !landed.contains(name)) losses.aircraft.add(name);
  }
}

struct columnCharge {
  int lost = 0;
  int lastUnit = -1;  // the unit counted last, so that a name holding the column twice counts once
};

// The columns that lost units, each with the number of lost units whose names
// contain the column's name anywhere. A column is the unit name up to its first
// 'f' ("0_Chief1" belongs to "0_Chief"), so its name holds one 'f', its last
// character: wherever it stands in a unit name it ends at an 'f' of that name and
// reaches back no further than the 'f' before. A walk back from each 'f' through
// the columns' names read backwards therefore passes each character of a unit
// name once, so the time grows with the names' length alone, however many
// columns there are and however long their names: a long name compared with
// every column of a shorter length in turn would cost the square of its length.
std::unordered_map<std::string, int> columnLosses(const textList<10>& units) {
  std::unordered_map<std::string, int> columns;  // the index of each column's charge until the end
  std::vector<columnCharge> charges;
  columnsReadBackwards trie;
  for (int u = 0; u < units.count(); ++u) {
    const std::string& unit = units.at(u);
    const std::size_t f = unit.find('f');
    if (f == std::string::npos) continue;
    const auto added = columns.emplace(unit.substr(0, f + 1), static_cast<int>(charges.size()));
    if (!added.second) continue;
    // The map's keys stay in place while the trie reads them. The charges lie
    // side by side, since a long name can meet every column.
    trie.add(added.first->first, added.first->second);
    charges.emplace_back();
  }
  for (int u = 0; u < units.count(); ++u) {
    const std::string& unit = units.at(u);
    for (std::size_t f = unit.find('f'); f != std::string::npos; f = unit.find('f', f + 1)) {
      trie.forEachEndingAt(unit, f, [&charges, u](int index) {
        columnCharge& column = charges[static_cast<std::size_t>(index)];
        if (column.lastUnit == u) return;
        column.lastUnit = u;
        ++column.lost;
      });
    }
  }
  for (auto& [name, index] : columns) index = charges[static_cast<std::size_t>(index)].lost;
  return columns;
}

// Every entry named like a column loses that column's count, to no less than 0.
void chargeColumns(const textList<10>& units) {
  chiefStore chiefs;
  chiefs.read(stateFileName);
  const auto columns = columnLosses(units);
  // An entry is lowered only by the column of its own name, and only once, so the
  // entries may be taken in store order rather than column by column.
  for (int c = 0; c < chiefs.chiefCount(); ++c) {
    const auto column = columns.find(chiefs.names.at(c));
    if (column == columns.end()) continue;
    int& left = *chiefs.unitsLeft.get(c);
    left = static_cast<int>(std::max(0LL, static_cast<long long>(left) - column->second));
  }
  chiefs.write();
}

// The first building of the site that bears the name; -1 when none does.
template <typename site>
int buildingNamed(const site& record, const std::string& name) {
  for (int b = 0; b < static_cast<int>(record.buildingNames.size()); ++b) {
    if (record.buildingNames[b] == name) return b;
  }
  return -1;
}

// Every site of the list loses its first building of that name.
template <typename site, int step>
bool destroyBuildings(ptrList<site, step>& sites, const std::string& name, long long stamp) {
  bool found = false;
  for (int i = 0; i < sites.count(); ++i) {
    site& record = *sites.get(i);
    const int b = buildingNamed(record, name);
    if (b < 0) continue;
    found = true;
    record.buildingDestroyed[b] = true;
    if constexpr (std::is_base_of_v<facility, site>) record.destroyedAt[b] = stamp;
  }
  return found;
}

// Only the first object of that name is destroyed.
template <typename object, int step>
bool destroyObject(ptrList<object, step>& objects, const std::string& name) {
  for (int i = 0; i < objects.count(); ++i) {
    if (objects.at(i).objectName == name) {
      objects.get(i)->destroyed = true;
      return true;
    }
  }
  return false;
}

void destroyStatics(const textList<10>& statics, campaignDate& date) {
  industryStore industry;
  industry.read(stateFileName);
  facilityStore facilities;
  facilities.read(stateFileName);
  staticStore objects;
  objects.read(stateFileName);
  const long long now = date.toTime();
  for (int i = 0; i < statics.count(); ++i) {
    const std::string& name = statics.at(i);
    // The kinds are searched in this order; the first kind that knows the name ends the search.
    if (destroyBuildings(industry.factories, name, now)) continue;
    if (destroyBuildings(industry.subcontractors, name, now)) continue;
    if (destroyBuildings(facilities.airfields, name, now)) continue;
    if (destroyBuildings(facilities.ports, name, now)) continue;
    if (destroyObject(objects.artillery, name)) continue;
    destroyObject(objects.radars, name);
  }
  industry.write();
  facilities.write();
  objects.write();
}

// The name of slot `slot` on the line: the text after the (slot + 1)-th blank
// from position 2, up to the next blank. Empty when the line has too few blanks.
std::string slotName(const std::string& line, int slot) {
  std::size_t from = 2;
  std::size_t blank = std::string::npos;
  for (int k = 0; k <= slot; ++k) {
    blank = line.find(' ', from);
    if (blank == std::string::npos) return "";
    from = blank + 1;
  }
  const std::size_t end = line.find(' ', from);
  return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The aircraft's name from the flight line of its group's section in the mission;
// empty when no section of the group part has the flight or the line lacks the slot.
std::string aircraftNameInMission(const missionText& mission, const aircraftActor& actor) {
  const std::string flightKey = "Flight" + formatInt(actor.flight);
  for (int e = 0; e < mission.entryLine.count(); ++e) {
    if (!mission.entryStarts.at(e) || mission.entrySingle.at(e)) continue;
    if (!lineContains(mission.entryTag.at(e), actor.groupPart)) continue;
    const int first = mission.entryLine.at(e);
    if (first < 0 || first >= mission.lines.count() || lineContains(mission.lines.at(first), "Way")) {
      continue;
    }
    const int last = std::min(first + 4, mission.lines.count() - 1);
    for (int l = first; l <= last; ++l) {
      if (lineContains(mission.lines.at(l), flightKey))
        return slotName(mission.lines.at(l), actor.slot);
    }
  }
  return "";
}

void markAircraft(airGroupStore& groups, const std::string& groupPart,
                  const std::string& aircraftName) {
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (!lineContains(groups.names.at(g), groupPart)) continue;
    airGroupRoster& roster = *groups.rosters.get(g);
    for (int f = 0; f < airGroupRoster::flightCapacity; ++f) {
      for (int s = 0; s <= roster.lastSlot(f); ++s) {
        if (roster.aircraft[f][s] == aircraftName) roster.destroyed[f][s] = true;
      }
    }
  }
}

void destroyAircraft(const textList<10>& aircraft) {
  airGroupStore groups;
  groups.read(stateFileName);
  // The log names an aircraft by its place in the mission that was flown. The
  // state's flight lines can differ from that mission's (the day's refills reach
  // the state only with the next mission), so they stand in only without it. The
  // mission does not change while the losses are marked: one reading serves them all.
  const bool flownMissionOpens = fileOpensForReading(missionFileName);
  const missionText flown(flownMissionOpens ? missionFileName : stateFileName);
  for (int i = 0; i < aircraft.count(); ++i) {
    aircraftActor actor;
    if (splitAircraftActor(aircraft.at(i), actor)) {
      const std::string aircraftName = aircraftNameInMission(flown, actor);
      if (!aircraftName.empty()) markAircraft(groups, actor.groupPart, aircraftName);
    }
    // Judged after every loss: a group whose count reaches 0 is destroyed then,
    // even when later losses take the count below 0. One already marked stays so.
    for (int g = 0; g < groups.groupCount(); ++g) {
      if (!groups.destroyed.at(g)) groups.updateDestroyed(g);
    }
  }
  groups.write();
}

}  // namespace

void evaluateKillLog(campaignDate& date) {
  textList<20> lines;
  if (!readTextLines(killLogFileName, lines)) return;
  const landedActors landed;
  reportedLosses losses;
  for (int i = 0; i < lines.count(); ++i) sortLine(lines.at(i), landed, losses);

  if (losses.units.inOrder.count() > 0) chargeColumns(losses.units.inOrder);
  if (losses.statics.inOrder.count() > 0) destroyStatics(losses.statics.inOrder, date);
  if (losses.aircraft.inOrder.count() > 0) destroyAircraft(losses.aircraft.inOrder);
}
