#pragma once
// The stores that the writers consult while they write one file: the production
// sites, the airfields and ports, and the air groups. Each is read on first use
// (from its ".dat" file, or built from the mission file when that is missing)
// and then kept, so that a walk over a whole text reads each store once rather
// than once per object line or section. Nothing here writes a store but what a
// store's read keeps of the user's answers (`airGroupStore::read`).
#include <memory>
#include <string>

#include "world/airGroupStore.h"
#include "world/facilityStore.h"
#include "world/industryStore.h"

class storeSnapshot {
 public:
  explicit storeSnapshot(std::string missionFile) : missionFile(std::move(missionFile)) {}
  storeSnapshot(const storeSnapshot&) = delete;
  storeSnapshot& operator=(const storeSnapshot&) = delete;

  industryStore& production() { return readOnce(productionStore); }
  facilityStore& facilities() { return readOnce(facilityStores); }
  airGroupStore& airGroups() { return readOnce(airGroupStores); }

 private:
  template <typename store>
  store& readOnce(std::unique_ptr<store>& kept) {
    if (!kept) {
      kept = std::make_unique<store>();
      kept->read(missionFile);
    }
    return *kept;
  }

  std::string missionFile;
  std::unique_ptr<industryStore> productionStore;
  std::unique_ptr<facilityStore> facilityStores;
  std::unique_ptr<airGroupStore> airGroupStores;
};
