#pragma once
// The stores that the writers consult while they write one file: the production
// sites, the airfields and ports, and the air groups. Each is read on first use
// (from its ".dat" file, or built from the mission file when that is missing)
// and then kept, so that a walk over a whole text reads each store once rather
// than once per object line or section. Nothing here writes a store but what a
// store's read keeps of the user's answers (`airGroupStore::shared`,
// world/stores/keptStore.h).
#include <memory>
#include <string>

#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

class storeSnapshot {
 public:
  explicit storeSnapshot(std::string missionFile) : missionFile(std::move(missionFile)) {}
  storeSnapshot(const storeSnapshot&) = delete;
  storeSnapshot& operator=(const storeSnapshot&) = delete;

  const industryStore& production() { return readOnce(productionStore); }
  const facilityStore& facilities() { return readOnce(facilityStores); }
  const airGroupStore& airGroups() { return readOnce(airGroupStores); }

 private:
  template <typename store>
  const store& readOnce(std::shared_ptr<const store>& kept) {
    if (!kept) kept = store::shared(missionFile);
    return *kept;
  }

  std::string missionFile;
  std::shared_ptr<const industryStore> productionStore;
  std::shared_ptr<const facilityStore> facilityStores;
  std::shared_ptr<const airGroupStore> airGroupStores;
};
