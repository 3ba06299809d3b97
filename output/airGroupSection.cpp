/*
 * Builds the lines of one air group's section in the mission. The group is the tag of the last
 * entry at the section's line. The flight packing comes from the air-group store, or from a spread
 * of the planes when the store gives no flight size. For each plane list of the world that holds
 * planes of that group, it appends the Flight lines first, then the leader's shared settings, then
 * the per-aircraft Skill, Aging, Skin and Serial keys.
 */
#include "output/airGroupSection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "output/nameLookups.h"
#include "output/sectionLines.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"

namespace {

// Packing stops after flight 3, so aircraft that would fill a fifth flight get no line.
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
  // An empty flight's last slot is -1, so four empty flights give a size of 0, and then the
  // fallback packing is used.
  return last + 1;
}

int firstFlightOf(const airGroupRoster& roster) {
  const bool empty0 = roster.lastSlotFlight0() == -1;
  const bool empty1 = roster.lastSlotFlight1() == -1;
  const bool empty2 = roster.lastSlotFlight2() == -1;
  // Flight 1, 2 or 3 counts as the first flight only when every flight before it has no slots and
  // its own alive flag is 1; otherwise packing starts at 0.
  if (empty0 && roster.flightAlive1() == 1) return 1;
  if (empty0 && empty1 && roster.flightAlive2() == 1) return 2;
  if (empty0 && empty1 && empty2 && roster.flightAlive3() == 1) return 3;
  return 0;
}

// The size of the fullest flight comes from the store's last entry of the group,
// the first flight from its first.
packing packingOf(const airGroupStore& store, const nameSpan& entries) {
  packing result;
  // A group that the store does not name keeps flight size 0, which also selects the fallback.
  if (entries.first < 0) return result;
  result.flightSize = fullestFlight(store.rosters.at(entries.last));
  result.firstFlight = firstFlightOf(store.rosters.at(entries.first));
  return result;
}

// Without a usable roster the planes are spread over at most four flights from
// flight 0, so that the packing always ends.
packing fallbackPacking(int planes) {
  packing result;
  // With 9 planes, (9+3)/4 gives 3 per flight over flights 0 to 2. The size stays between 1 and
  // 10.
  result.flightSize = std::min(10, std::max(1, (planes + 3) / 4));
  result.firstFlight = 0;
  return result;
}

// An aircraft in its packed flight, with the digits of its per-aircraft keys.
struct placed {
  const plane* aircraft = nullptr;
  std::string key;
};

template <typename list>
void appendGroupLines(const list& planes, int first, int last, const std::string& group, const packing& pack,
                      const std::vector<std::string>& players, sectionLines& section) {
  const plane& leader = planes.at(first);
  const int planeCount = last - first + 1;

  // The packed aircraft and their key digits; flights past the last one are left out.
  ptrList<placed, 10> aircraft;
  // With flight size 4, 6 planes and first flight 1, this writes Flight1 with four aircraft and
  // Flight2 with two.
  for (int b = 0; b * pack.flightSize < planeCount; ++b) {
    const int flight = pack.firstFlight + b;
    if (flight > highestFlight) break;
    std::string flightLine = "  Flight" + formatInt(flight);
    for (int a = 0; a < pack.flightSize && b * pack.flightSize + a < planeCount; ++a) {
      const plane& one = planes.at(first + b * pack.flightSize + a);
      flightLine += ' ' + one.aircraftName;
      // Keys in flight 0 are the slot digit alone ("0" to "3"); in other flights they are the
      // flight digit then the slot digit, so flight 2 gives "20", "21".
      aircraft.addCopy({&one, flight == 0 ? formatInt(a) : formatInt(flight) + formatInt(a)});
    }
    section.lines.addCopy(flightLine);
  }

  section.lines.addCopy("  Class Aircraft." + leader.aircraftType);
  section.lines.addCopy(leader.formation);
  section.lines.addCopy(leader.callSign);
  section.lines.addCopy("  Fuel 100");
  section.lines.addCopy(leader.weapons);
  // The counts are capped at each array's capacity, so an overstated count never reads past the
  // lines.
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
    // Each player text found in the group name adds both Person lines again.
    for (const std::string& player : players) {
      if (!lineContains(group, player)) continue;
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
  nameLookups lookups(world, text);
  buildAirGroupSection(section, lookups);
}

void buildAirGroupSection(sectionLines& section, nameLookups& lookups) {
  const missionText& text = lookups.text;
  const airGroupStore& store = lookups.stores().airGroups();

  const int entry = lookups.lastEntryAtLine(section.entryLine);
  const std::string group = entry >= 0 ? text.entryTag.copyAt(entry) : std::string();
  const packing fromStore = packingOf(store, lookups.storeGroupsNamed(group));

  forEachPlaneList(lookups.world, [&](const auto& planes) {
    const nameSpan aircraft = lookups.planesNamed(planes, group);
    if (aircraft.first < 0) return;
    // The fallback is sized from this list's own plane count, so two lists of the same group can
    // be packed differently.
    const packing pack = fromStore.flightSize > 0 ? fromStore : fallbackPacking(aircraft.last - aircraft.first + 1);
    appendGroupLines(planes, aircraft.first, aircraft.last, group, pack, lookups.playerTexts(), section);
  });
}
