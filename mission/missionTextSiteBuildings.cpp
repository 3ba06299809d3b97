#include <map>

#include "mission/missionText.h"
#include "platform/fileCache.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

namespace {

template <typename site, int step>
void addBuildingsOf(const ptrList<site, step>& sites, siteBuildingNames& names) {
  for (int i = 0; i < sites.count(); ++i) {
    for (const std::string& building : sites.at(i).buildingNames) names.insert(building);
  }
}

}  // namespace

std::shared_ptr<const siteBuildingNames> siteBuildingNamesOf(const std::string& path) {
  // The stores as they stand: built again only when one of the files they were
  // read or built from has changed, or when building them asked at the console
  // (the answers are in their file by the next call).
  static builtFromFiles<siteBuildingNames> kept;
  const auto names = kept.get("siteBuildings\n" + path, [&path] {
    siteBuildingNames found;
    const auto production = industryStore::shared(path);
    const auto facilities = facilityStore::shared(path);
    addBuildingsOf(production->factories, found);
    addBuildingsOf(production->subcontractors, found);
    addBuildingsOf(facilities->airfields, found);
    addBuildingsOf(facilities->ports, found);
    return found;
  });
  // Sites keep their buildings while the stores change their flags and sides.
  static std::map<std::string, std::shared_ptr<const siteBuildingNames>> handedOut;
  std::shared_ptr<const siteBuildingNames>& last = handedOut[cacheKeyOf(path)];
  if (!last || (last != names && *last != *names)) last = names;
  return last;
}
