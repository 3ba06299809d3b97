/*
 * Answers which building of a named site still stands. Every call builds a new store, reads it
 * from the lookup mission file, and searches one of its site lists. The first site with that name
 * that still has a standing building supplies the answer, namely its lowest-numbered standing
 * building. The four specializations differ only in the store and list they search.
 */
#include "world/siteSummaries.h"

#include "world/facilityStore.h"
#include "world/industryStore.h"

const char* const lookupMissionFile = "VORNMission.state";

namespace {

template <typename site, int step>
std::string firstStandingBuilding(ptrList<site, step>& sites, const std::string& siteName) {
  for (int i = 0; i < sites.count(); ++i) {
    const site& candidate = *sites.get(i);
    if (candidate.name != siteName) continue;
    for (int b = 0; b < site::buildingCount; ++b) {
      if (!candidate.buildingDestroyed[b]) return candidate.buildingNames[b];
    }
    // All four destroyed: a later site of the same name may still answer.
  }
  // An empty string, not "NoString", means there is no site of that name or none of its buildings
  // stands.
  return "";
}

}  // namespace

template <>
std::string factorySite::intactBuilding(const std::string& siteName) {
  industryStore store;
  store.read(lookupMissionFile);
  return firstStandingBuilding(store.factories, siteName);
}

template <>
std::string subcontractorSite::intactBuilding(const std::string& siteName) {
  industryStore store;
  store.read(lookupMissionFile);
  return firstStandingBuilding(store.subcontractors, siteName);
}

template <>
std::string airfieldSite::intactBuilding(const std::string& siteName) {
  facilityStore store;
  store.read(lookupMissionFile);
  return firstStandingBuilding(store.airfields, siteName);
}

template <>
std::string portSite::intactBuilding(const std::string& siteName) {
  facilityStore store;
  store.read(lookupMissionFile);
  return firstStandingBuilding(store.ports, siteName);
}
