#include "output/objectStillExists.h"

#include "output/storeSnapshot.h"
#include "output/worldLookups.h"
#include "world/textLines.h"

namespace {

template <typename site, int step>
bool anyStandingBuildingNamed(const ptrList<site, step>& sites, const std::string& name) {
  for (int i = 0; i < sites.count(); ++i) {
    const site& candidate = sites.at(i);
    for (int b = 0; b < site::buildingCount; ++b) {
      if (candidate.buildingNames[b] == name && !candidate.buildingDestroyed[b]) return true;
    }
  }
  return false;
}

bool staticObjectExists(const std::string& name, const campaignWorld& world) {
  return firstIndexNamed(world.redArtillery, &staticObject::objectName, name) >= 0 ||
         firstIndexNamed(world.blueArtillery, &staticObject::objectName, name) >= 0 ||
         firstIndexNamed(world.redRadars, &staticObject::objectName, name) >= 0 ||
         firstIndexNamed(world.blueRadars, &staticObject::objectName, name) >= 0;
}

}  // namespace

bool objectStillExists(const std::string& name, const campaignWorld& world, const missionText& text) {
  storeSnapshot stores(text.fileName());
  return objectStillExists(name, world, text, stores);
}

bool objectStillExists(const std::string& name, const campaignWorld& world, const missionText& text,
                       storeSnapshot& stores) {
  const std::string line = lineOfFirstEntry(text, name, text.lines.copyAt(0));

  if ((lineContains(line, "Artillery") || lineContains(line, "Radar")) && staticObjectExists(name, world)) {
    return true;
  }
  if (lineContains(line, "Bicycle")) {
    industryStore& production = stores.production();
    if (anyStandingBuildingNamed(production.factories, name) ||
        anyStandingBuildingNamed(production.subcontractors, name)) {
      return true;
    }
  }
  if (lineContains(line, "Fordson_N") || lineContains(line, "Unic_P107")) {
    facilityStore& facilities = stores.facilities();
    if (anyStandingBuildingNamed(facilities.airfields, name) ||
        anyStandingBuildingNamed(facilities.ports, name)) {
      return true;
    }
  }

  bool found = false;
  if (lineContains(line, "Chief")) {
    forEachVehicleList(world, [&](const auto& units) {
      found = found || firstIndexNamed(units, &vehicle::chiefName, name) >= 0;
    });
    return found;
  }
  forEachPlaneList(world, [&](const auto& planes) {
    found = found || firstIndexNamed(planes, &plane::groupName, name) >= 0;
  });
  return found;
}
