#include "nextmission/evaluateKillLog.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "campaign/campaignDate.h"
#include "mission/missionText.h"
#include "nextmission/killLogLine.h"
#include "nextmission/landedActors.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/airGroupStore.h"
#include "world/chiefStore.h"
#include "world/facilityStore.h"
#include "world/industryStore.h"
#include "world/staticStore.h"
#include "world/textLines.h"

namespace {

const char* const stateFile = "VORNMission.state";
const char* const flownMissionFile = "VORNMission.mis";

struct reportedLosses {
  textList<10> units;
  textList<10> statics;
  textList<10> aircraft;
};

bool holds(const textList<10>& list, const std::string& name) {
  for (int i = 0; i < list.count(); ++i) {
    if (list.at(i) == name) return true;
  }
  return false;
}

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
    known = holds(losses.units, name);
    if (!known) losses.units.addCopy(name);
  }
  if (isStatic) {
    known = known || holds(losses.statics, name);
    if (!known) losses.statics.addCopy(name);
  }
  if (!chief && !isStatic && !lineContains(line, "human")) {
    if (!holds(losses.aircraft, name) && !landed.contains(name)) losses.aircraft.addCopy(name);
  }
}

// A column is the unit name up to its first 'f' ("0_Chief1" belongs to "0_Chief")
// and loses one unit for every lost unit whose name contains its name.
void chargeColumns(const textList<10>& units) {
  chiefStore chiefs;
  chiefs.read(stateFile);
  textList<10> charged;
  for (int u = 0; u < units.count(); ++u) {
    const std::string& unit = units.at(u);
    const std::size_t f = unit.find('f');
    if (f == std::string::npos) continue;
    const std::string column = unit.substr(0, f + 1);
    if (holds(charged, column)) continue;
    charged.addCopy(column);
    int lost = 0;
    for (int k = 0; k < units.count(); ++k) {
      if (lineContains(units.at(k), column)) ++lost;
    }
    for (int c = 0; c < chiefs.chiefCount(); ++c) {
      if (chiefs.names.at(c) != column) continue;
      int& left = *chiefs.unitsLeft.get(c);
      left = static_cast<int>(std::max(0LL, static_cast<long long>(left) - lost));
    }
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
  industry.read(stateFile);
  facilityStore facilities;
  facilities.read(stateFile);
  staticStore objects;
  objects.read(stateFile);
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
  groups.read(stateFile);
  // The log names an aircraft by its place in the mission that was flown. The
  // state's flight lines can differ from that mission's (the day's refills reach
  // the state only with the next mission), so they stand in only without it. The
  // mission does not change while the losses are marked: one reading serves them all.
  const bool flownMissionOpens = fileOpensForReading(flownMissionFile);
  const missionText flown(flownMissionOpens ? flownMissionFile : stateFile);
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
  if (!readTextLines("kill.log", lines)) return;
  const landedActors landed;
  reportedLosses losses;
  for (int i = 0; i < lines.count(); ++i) sortLine(lines.at(i), landed, losses);

  if (losses.units.count() > 0) chargeColumns(losses.units);
  if (losses.statics.count() > 0) destroyStatics(losses.statics, date);
  if (losses.aircraft.count() > 0) destroyAircraft(losses.aircraft);
}
