#include "output/airGroupSection.h"

#include <algorithm>

#include "output/sectionLines.h"
#include "output/storeSnapshot.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/airGroupStore.h"
#include "world/noString.h"
#include "world/textLines.h"

namespace {

constexpr int highestFlight = 3;

// How the store sees the group: the size of its fullest flight and the number
// of its first flight.
struct packing {
  int flightSize = 0;
  int firstFlight = 0;
};

int fullestFlight(const airGroupRoster& roster) {
  const int last = std::max(std::max(roster.lastSlotFlight0(), roster.lastSlotFlight1()),
                            std::max(roster.lastSlotFlight2(), roster.lastSlotFlight3()));
  return last + 1;
}

int firstFlightOf(const airGroupRoster& roster) {
  const bool empty0 = roster.lastSlotFlight0() == -1;
  const bool empty1 = roster.lastSlotFlight1() == -1;
  const bool empty2 = roster.lastSlotFlight2() == -1;
  if (empty0 && roster.flightAlive1() == 1) return 1;
  if (empty0 && empty1 && roster.flightAlive2() == 1) return 2;
  if (empty0 && empty1 && empty2 && roster.flightAlive3() == 1) return 3;
  return 0;
}

packing packingOf(const airGroupStore& store, const std::string& group) {
  packing result;
  bool firstSeen = false;
  for (int g = 0; g < store.names.count(); ++g) {
    if (store.names.at(g) != group) continue;
    const airGroupRoster& roster = store.rosters.at(g);
    result.flightSize = fullestFlight(roster);  // the last entry of the name counts
    if (!firstSeen) result.firstFlight = firstFlightOf(roster);
    firstSeen = true;
  }
  return result;
}

// Without a usable roster the planes are spread over at most four flights from
// flight 0, so that the packing always ends.
packing fallbackPacking(int planes) {
  packing result;
  result.flightSize = std::min(10, std::max(1, (planes + 3) / 4));
  result.firstFlight = 0;
  return result;
}

// "player" lines from their tenth character on, less their last two characters.
// A line too short to leave one character gives no text, so it matches no group.
void playerTexts(const missionText& text, textList<5>& texts) {
  for (int k = 0; k < text.entryTag.count(); ++k) {
    if (text.entryTag.at(k) != "player") continue;
    const std::string line = text.lines.copyAt(text.entryLine.copyAt(k));
    if (line.size() < 12) continue;
    texts.addCopy(line.substr(9, line.size() - 11));
  }
}

// An aircraft in its packed flight, with the digits of its per-aircraft keys.
struct placed {
  const plane* aircraft = nullptr;
  std::string key;
};

template <typename list>
void appendGroupLines(const list& planes, int first, const std::string& group, const packing& pack,
                      const missionText& text, sectionLines& section) {
  int last = planes.count() - 1;
  while (last > first && planes.at(last).groupName != group) --last;
  const plane& leader = planes.at(first);
  const int planeCount = last - first + 1;

  // The packed aircraft and their key digits; flights past the last one are left out.
  ptrList<placed, 10> aircraft;
  for (int b = 0; b * pack.flightSize < planeCount; ++b) {
    const int flight = pack.firstFlight + b;
    if (flight > highestFlight) break;
    std::string flightLine = "  Flight" + formatInt(flight);
    for (int a = 0; a < pack.flightSize && b * pack.flightSize + a < planeCount; ++a) {
      const plane& one = planes.at(first + b * pack.flightSize + a);
      flightLine += ' ' + one.aircraftName;
      aircraft.addCopy({&one, flight == 0 ? formatInt(a) : formatInt(flight) + formatInt(a)});
    }
    section.lines.addCopy(flightLine);
  }

  section.lines.addCopy("  Class Aircraft." + leader.aircraftType);
  section.lines.addCopy(leader.formation);
  section.lines.addCopy(leader.callSign);
  section.lines.addCopy("  Fuel 100");
  section.lines.addCopy(leader.weapons);
  for (int i = 0; i < leader.belts.count && i < beltLines::capacity; ++i) section.lines.addCopy(leader.belts.lines[i]);
  for (int i = 0; i < leader.detonators.count && i < detonatorLines::capacity; ++i) {
    section.lines.addCopy(leader.detonators.lines[i]);
  }
  section.lines.addCopy("  SetOnPark 1");
  for (int i = 0; i < aircraft.count(); ++i) {
    const placed& one = aircraft.at(i);
    if (one.aircraft->skill != noString) section.lines.addCopy("  Skill" + one.key + ' ' + one.aircraft->skill);
  }
  for (int i = 0; i < aircraft.count(); ++i) {
    const placed& one = aircraft.at(i);
    if (one.aircraft->aging != noString) section.lines.addCopy("  Aging" + one.key + ' ' + one.aircraft->aging);
  }
  if (leader.lastBriefingLine() != -1) {
    section.lines.addCopy("  Briefing " + formatInt(leader.groupOrdinal));
    textList<5> players;
    playerTexts(text, players);
    for (int p = 0; p < players.count(); ++p) {
      if (!lineContains(group, players.at(p))) continue;
      section.lines.addCopy("  Person1_0 1 1 1 1 1 1 1 1 1 2");
      section.lines.addCopy("  Person2_0 2 1 1 1 1 1 1 1 1 3");
    }
  }
  for (int i = 0; i < aircraft.count(); ++i) {
    const placed& one = aircraft.at(i);
    if (one.aircraft->skin != noString) section.lines.addCopy("  Skin" + one.key + ' ' + one.aircraft->skin);
    if (one.aircraft->serial != noString) section.lines.addCopy("  Serial" + one.key + ' ' + one.aircraft->serial);
  }
}

}  // namespace

void buildAirGroupSection(const campaignWorld& world, const missionText& text, sectionLines& section) {
  storeSnapshot stores(text.fileName());
  buildAirGroupSection(world, text, section, stores);
}

void buildAirGroupSection(const campaignWorld& world, const missionText& text, sectionLines& section,
                          storeSnapshot& stores) {
  const airGroupStore& store = stores.airGroups();

  std::string group;
  for (int k = 0; k < text.entryLine.count(); ++k) {
    if (text.entryLine.at(k) == section.entryLine) group = text.entryTag.copyAt(k);
  }
  const packing fromStore = packingOf(store, group);

  forEachPlaneList(world, [&](const auto& planes) {
    const int first = firstIndexNamed(planes, &plane::groupName, group);
    if (first < 0) return;
    int last = planes.count() - 1;
    while (last > first && planes.at(last).groupName != group) --last;
    const packing pack = fromStore.flightSize > 0 ? fromStore : fallbackPacking(last - first + 1);
    appendGroupLines(planes, first, group, pack, text, section);
  });
}
