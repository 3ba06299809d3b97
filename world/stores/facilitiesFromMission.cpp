// Finding the airfields and ports in a mission's stationary section: groups of
// four "Fordson_N" or "Unic_P107" markers, an airfield when its first marker
// lies near an air group's start point, a port when a port crane stands near it.
#include <vector>

#include "world/core/textLines.h"
#include "world/map/distances.h"
#include "world/map/gridName.h"
#include "world/missionFile/missionLines.h"
#include "world/missionFile/stationarySection.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"

namespace {

constexpr double siteReach = 2000;  // strictly under, for every test of this file

bool isMarker(const std::string& line) {
  return lineContains(line, "Fordson_N") || lineContains(line, "Unic_P107");
}

// A marker line of the stationary section and the place it stands.
struct marker {
  int line;
  position where;
};

class facilityFinder {
 public:
  // The markers and cranes are collected in one pass, in line order.
  facilityFinder(const missionLineList& lines, const std::string& missionFile, facilityStore& store)
      : lines(lines), missionFile(missionFile), store(store) {
    const lineRange range = stationaryRange(lines);
    for (int i = range.begin; i < range.end; ++i) {
      const std::string& line = lines.at(i);
      if (isMarker(line)) markers.push_back({i, linePosition(line)});
      if (lineContains(line, "Environment.PortCrane")) cranes.push_back(linePosition(line));
    }
  }

  void findAirfields(const airGroupStore& groups) {
    for (int g = 0; g < groups.groupCount(); ++g) {
      const position start = groups.startPosition(g);
      for (std::size_t m = 0; m < markers.size(); ++m) {
        const position& where = markers[m].where;
        if (planarDistance(start, where) >= siteReach || isAirfieldBuilding(where)) continue;
        airfield site;
        if (!collect(m, site)) continue;
        finish(site, "Airfield_", store.airfields.count());
        store.airfields.addCopy(site);
        break;
      }
    }
  }

  void findPorts() {
    for (std::size_t m = 0; m < markers.size(); ++m) {
      if (isFacilityBuilding(markers[m].where)) continue;
      port site;
      if (!collect(m, site) || !craneNear(site)) continue;
      finish(site, "Port_", store.ports.count());
      store.ports.addCopy(site);
    }
  }

 private:
  // Fills the four buildings from marker `first` and the free markers after it
  // within reach of it; false when the section ends before four are found.
  bool collect(std::size_t first, facility& site) {
    const position reference = markers[first].where;
    placeBuilding(site, 0, lines.at(markers[first].line), reference);
    int filled = 1;
    for (std::size_t m = first + 1; m < markers.size() && filled < facility::buildingCount; ++m) {
      const position& where = markers[m].where;
      if (planarDistance(reference, where) < siteReach && !isFacilityBuilding(where)) {
        placeBuilding(site, filled++, lines.at(markers[m].line), where);
      }
    }
    return filled == facility::buildingCount;
  }

  bool craneNear(const facility& site) const {
    for (const position& crane : cranes) {
      if (planarDistanceXY(site.buildingX[0], site.buildingY[0], crane.x, crane.y) < siteReach) return true;
    }
    return false;
  }

  void finish(facility& site, const char* namePrefix, int made) const {
    site.side = sideOfCountry(site.buildingCountries[0]);
    site.gridSquare = gridName(site.buildingX[0], site.buildingY[0], missionFile);
    site.name = namePrefix + formatInt(made);
  }

  bool isAirfieldBuilding(const position& where) {
    for (int a = 0; a < store.airfields.count(); ++a) {
      if (store.airfields.get(a)->hasBuildingAt(where)) return true;
    }
    return false;
  }

  bool isFacilityBuilding(const position& where) {
    if (isAirfieldBuilding(where)) return true;
    for (int p = 0; p < store.ports.count(); ++p) {
      if (store.ports.get(p)->hasBuildingAt(where)) return true;
    }
    return false;
  }

  const missionLineList& lines;
  const std::string& missionFile;
  facilityStore& store;
  std::vector<marker> markers;
  std::vector<position> cranes;
};

}  // namespace

void facilityStore::buildFromMission(const std::string& missionFile) {
  const missionLineList lines(cachedTextLines(missionFile));
  const auto groupsKept = airGroupStore::shared(missionFile);
  const airGroupStore& groups = *groupsKept;
  facilityFinder finder(lines, missionFile, *this);
  finder.findAirfields(groups);
  finder.findPorts();
}
