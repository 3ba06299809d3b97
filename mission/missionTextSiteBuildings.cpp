#include "mission/missionText.h"

#include <unordered_set>

#include "platform/fileCache.h"
#include "world/facilityStore.h"
#include "world/industryStore.h"

namespace {

using buildingNames = std::unordered_set<std::string>;

template <typename site, int step>
void addBuildingsOf(ptrList<site, step>& sites, buildingNames& names) {
  for (int i = 0; i < sites.count(); ++i) {
    for (const std::string& building : sites.get(i)->buildingNames) names.insert(building);
  }
}

}  // namespace

bool missionText::isSiteBuilding(const std::string& objectName) const {
  // The stores as they stand: built again only when one of the files they were
  // read or built from has changed, or when building them asked at the console
  // (the answers are in their file by the next call).
  static builtFromFiles<buildingNames> kept;
  const auto names = kept.get("siteBuildings\n" + path, [this] {
    buildingNames found;
    industryStore production;
    production.read(path);
    facilityStore facilities;
    facilities.read(path);
    addBuildingsOf(production.factories, found);
    addBuildingsOf(production.subcontractors, found);
    addBuildingsOf(facilities.airfields, found);
    addBuildingsOf(facilities.ports, found);
    return found;
  });
  return names->count(objectName) != 0;
}
