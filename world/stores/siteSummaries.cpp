#include "world/stores/siteSummaries.h"

#include <utility>
#include <vector>

#include "platform/fileCache.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

namespace {

// Each site's name and the object name of its first standing building (empty when
// all four are destroyed), in store order.
using standingBuildings = std::vector<std::pair<std::string, std::string>>;

template <typename site, int step>
standingBuildings firstStandingBuildings(const ptrList<site, step>& sites) {
  standingBuildings found;
  for (int i = 0; i < sites.count(); ++i) {
    const site& candidate = sites.at(i);
    std::string standing;
    for (int b = 0; b < site::buildingCount && standing.empty(); ++b) {
      if (!candidate.buildingDestroyed[b]) standing = candidate.buildingNames[b];
    }
    found.emplace_back(candidate.name, standing);
  }
  return found;
}

// The first site of the name with a standing building; a later site of the same
// name may answer for one whose four buildings are all destroyed.
std::string lookUp(const standingBuildings& sites, const std::string& siteName) {
  for (const auto& site : sites) {
    if (site.first == siteName && !site.second.empty()) return site.second;
  }
  return "";
}

// The stores are read once per version of the files they come from.
template <typename store, typename sitesOf>
std::string intactBuildingIn(const char* kind, const std::string& siteName, sitesOf sites) {
  static builtFromFiles<standingBuildings> kept;
  const auto found = kept.get(std::string(kind) + '\n' + stateFileName, [&sites] {
    return firstStandingBuildings(sites(*store::shared(stateFileName)));
  });
  return lookUp(*found, siteName);
}

}  // namespace

template <>
std::string factorySite::intactBuilding(const std::string& siteName) {
  return intactBuildingIn<industryStore>("factories", siteName,
                                         [](const industryStore& read) -> auto& { return read.factories; });
}

template <>
std::string subcontractorSite::intactBuilding(const std::string& siteName) {
  return intactBuildingIn<industryStore>("subcontractors", siteName,
                                         [](const industryStore& read) -> auto& { return read.subcontractors; });
}

template <>
std::string airfieldSite::intactBuilding(const std::string& siteName) {
  return intactBuildingIn<facilityStore>("airfields", siteName,
                                         [](const facilityStore& read) -> auto& { return read.airfields; });
}

template <>
std::string portSite::intactBuilding(const std::string& siteName) {
  return intactBuildingIn<facilityStore>("ports", siteName,
                                         [](const facilityStore& read) -> auto& { return read.ports; });
}
