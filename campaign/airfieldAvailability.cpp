/*
 * Marks planes unavailable when their air group starts close to an airfield their side cannot use.
 * markUnavailablePlanes reads the airfields and air groups from the file the mission text names,
 * picks the grounded side for each airfield, then for each group within range sets available to
 * false on that side's fighters, bombers and jabos that carry the group's name.
 */
#include "campaign/airfieldAvailability.h"

#include <string>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "world/airGroupStore.h"
#include "world/distances.h"
#include "world/facilityStore.h"

namespace {

// A group whose start lies exactly 1000 m away is left flying, since the test is strictly less
// than.
constexpr double baseRange = 1000;  // metres, exclusive

template <typename planeKind, int step>
void ground(ptrList<planeKind, step>& planes, const std::string& groupName) {
  for (int i = 0; i < planes.count(); ++i) {
    planeKind& aircraft = *planes.get(i);
    // Matching is by exact group name, so planes of other groups keep their flag.
    if (aircraft.groupName == groupName) aircraft.available = false;
  }
}

void groundSide(campaignWorld& world, const std::string& side, const std::string& groupName) {
  if (side == "red") {
    ground(world.redFighters, groupName);
    ground(world.redBombers, groupName);
    ground(world.redJabos, groupName);
  } else if (side == "blue") {
    ground(world.blueFighters, groupName);
    ground(world.blueBombers, groupName);
    ground(world.blueJabos, groupName);
  }
}

// The side whose planes cannot use the airfield: its own when it is destroyed,
// the other one while it stands; none for an airfield of neither side.
std::string groundedSide(const airfield& base) {
  const bool destroyed = base.isDestroyed();
  if (base.side == "red") return destroyed ? "red" : "blue";
  if (base.side == "blue") return destroyed ? "blue" : "red";
  return "";
}

}  // namespace

void markUnavailablePlanes(campaignWorld& world, const missionText& text) {
  facilityStore facilities;
  facilities.read(text.fileName());
  airGroupStore groups;
  groups.read(text.fileName());
  for (int a = 0; a < facilities.airfields.count(); ++a) {
    const airfield& base = facilities.airfields.at(a);
    const std::string side = groundedSide(base);
    if (side.empty()) continue;
    const position where = base.getPosition();
    for (int g = 0; g < groups.groupCount(); ++g) {
      // Destroyed groups are skipped, so their planes keep whatever flag they had.
      if (groups.destroyed.copyAt(g)) continue;
      if (planarDistance(groups.startPosition(g), where) < baseRange)
        groundSide(world, side, groups.names.copyAt(g));
    }
  }
}
