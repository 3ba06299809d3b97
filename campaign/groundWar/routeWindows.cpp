/*
 * Copies a window of each column's road from the shared chief store into its first unit's route.
 * Columns are looked up by name, and the window starts where the column stands and runs toward its
 * end of travel, with forwardWindow or backwardWindow chosen by the column's `backward` flag.
 */
#include "campaign/groundWar/routeWindows.h"

#include <string>
#include <unordered_map>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"

namespace {

constexpr int landWindow = 10;
constexpr int shipWindow = 2;

// The store entry of each column name; a later entry of a name already seen is ignored.
std::unordered_map<std::string, int> firstEntries(const chiefStore& store) {
  std::unordered_map<std::string, int> entries;
  // emplace leaves an existing key alone, so the first entry of a name wins.
  for (int c = 0; c < store.chiefCount(); ++c) entries.emplace(store.names.at(c), c);
  return entries;
}

void forwardWindow(const road& points, int last, int window, road& route) {
  const std::string firstTail = points[0].tail;
  if (points[last].passed) {
    // Example, window 10 and last point 14, all passed: start is 5, and points 5 to 14 fill route
    // points 0 to 9.
    const int start = last <= window - 1 ? 0 : last - window + 1;
    for (int j = start; j <= last; ++j) route[j - start] = points[j];
    route[0].tail = firstTail;
    return;
  }
  // The search below stops at point `last` at the latest, as that point is not passed in this
  // branch.
  int firstOpen = 0;
  while (points[firstOpen].passed) ++firstOpen;
  int start = 0;
  // Example, window 10, last 14: with point 3 first open, 14 − 3 = 11 ≥ 10, so the window starts
  // at 3; with point 8 first open, 6 < 10, so it starts at 4 and holds points 4 to 14.
  if (last > window - 1) start = last - firstOpen >= window ? firstOpen : last - window;
  route[0] = points[start];
  route[0].tail = firstTail;
  for (int j = start + 1; j <= last; ++j) route[j - start] = points[j];
}

void backwardWindow(const road& points, int last, int window, road& route) {
  const std::string firstTail = points[0].tail;
  if (points[0].passed) {
    const int end = last <= window - 1 ? last : window - 1;
    for (int j = end; j >= 0; --j) route[end - j] = points[j];
    route[end].tail = noString;
    route[0].tail = firstTail;
    return;
  }
  int highestOpen = last;
  while (points[highestOpen].passed) --highestOpen;
  int start = last;
  if (last > window - 1) start = highestOpen >= window - 1 ? highestOpen : window - 1;
  route[0] = points[start];
  route[0].tail = firstTail;
  for (int m = 1; m <= start; ++m) route[m] = points[start - m];
  route[start].tail = noString;
}

template <typename unitKind, int step>
void refreshList(ptrList<unitKind, step>& units, int window, const std::string& fallback) {
  if (units.count() == 0) return;
  const auto storeKept = chiefStore::shared(fallback);
  const chiefStore& store = *storeKept;
  const std::unordered_map<std::string, int> entries = firstEntries(store);
  for (int i = 0; i < units.count(); ++i) {
    unitKind& unit = *units.get(i);
    // Only the first of a run of consecutive units with the same chief name is given a window; the
    // rest keep their routes.
    if (i > 0 && unit.chiefName == units.at(i - 1).chiefName) continue;
    const auto found = entries.find(unit.chiefName);
    if (found == entries.end()) continue;
    const int entry = found->second;
    const road& points = store.roads.at(entry);
    const int last = lastRoadPoint(points);
    if (last < 0) continue;
    // A window shorter than the last one must not leave that one's points behind it.
    unit.route = road();
    if (store.backward.copyAt(entry)) {
      backwardWindow(points, last, window, unit.route);
    } else {
      forwardWindow(points, last, window, unit.route);
    }
  }
}

}  // namespace

void refreshRoutes(campaignWorld& world, const missionText& text) {
  const std::string fallback = text.fileName();
  refreshList(world.redVehiclects, landWindow, fallback);
  refreshList(world.redTanks, landWindow, fallback);
  refreshList(world.redTrains, landWindow, fallback);
  refreshList(world.redShips, shipWindow, fallback);
  refreshList(world.blueVehiclects, landWindow, fallback);
  refreshList(world.blueTanks, landWindow, fallback);
  refreshList(world.blueTrains, landWindow, fallback);
  refreshList(world.blueShips, shipWindow, fallback);
}
