#include "mission/missionText.h"

#include "world/facilityStore.h"
#include "world/industryStore.h"

namespace {

template <typename site, int step>
bool namesABuildingOf(ptrList<site, step>& sites, const std::string& objectName) {
  for (int i = 0; i < sites.count(); ++i) {
    for (const std::string& building : sites.get(i)->buildingNames) {
      if (building == objectName) return true;
    }
  }
  return false;
}

}  // namespace

bool missionText::isSiteBuilding(const std::string& objectName) const {
  // Read anew for every line, so the answer follows the files as they stand.
  industryStore production;
  production.read(path);
  facilityStore facilities;
  facilities.read(path);
  return namesABuildingOf(production.factories, objectName) ||
         namesABuildingOf(production.subcontractors, objectName) ||
         namesABuildingOf(facilities.airfields, objectName) ||
         namesABuildingOf(facilities.ports, objectName);
}
