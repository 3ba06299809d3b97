#include "campaign/groundWar/airfieldAvailability.h"

#include <string>
#include <unordered_set>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "world/map/distances.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"

namespace {

constexpr double baseRange = 1000;  // metres, exclusive

using groupNames = std::unordered_set<std::string>;

template <typename planeKind, int step>
void ground(ptrList<planeKind, step>& planes, const groupNames& grounded) {
  if (grounded.empty()) return;
  for (int i = 0; i < planes.count(); ++i) {
    planeKind& aircraft = *planes.get(i);
    if (grounded.count(aircraft.groupName) != 0) aircraft.available = false;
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
  const auto facilitiesKept = facilityStore::shared(text.fileName());
  const facilityStore& facilities = *facilitiesKept;
  const auto groupsKept = airGroupStore::shared(text.fileName());
  const airGroupStore& groups = *groupsKept;
  // The names are gathered first, so that each plane list is walked once.
  groupNames groundedRed;
  groupNames groundedBlue;
  for (int a = 0; a < facilities.airfields.count(); ++a) {
    const airfield& base = facilities.airfields.at(a);
    const std::string side = groundedSide(base);
    if (side.empty()) continue;
    groupNames& grounded = side == "red" ? groundedRed : groundedBlue;
    const position where = base.getPosition();
    for (int g = 0; g < groups.groupCount(); ++g) {
      if (groups.destroyed.copyAt(g)) continue;
      if (planarDistance(groups.startPosition(g), where) < baseRange) grounded.insert(groups.names.copyAt(g));
    }
  }
  ground(world.redFighters, groundedRed);
  ground(world.redBombers, groundedRed);
  ground(world.redJabos, groundedRed);
  ground(world.blueFighters, groundedBlue);
  ground(world.blueBombers, groundedBlue);
  ground(world.blueJabos, groundedBlue);
}
