#include "output/objectStillExists.h"

#include "output/nameLookups.h"
#include "output/worldLookups.h"
#include "world/core/textLines.h"

namespace {

bool staticObjectExists(const std::string& name, nameLookups& lookups) {
  const campaignWorld& world = lookups.world;
  // All four lists are searched whichever of the two words matched.
  return lookups.objectsNamed(world.redArtillery, name).first >= 0 ||
         lookups.objectsNamed(world.blueArtillery, name).first >= 0 ||
         lookups.objectsNamed(world.redRadars, name).first >= 0 ||
         lookups.objectsNamed(world.blueRadars, name).first >= 0;
}

}  // namespace

bool objectStillExists(const std::string& name, const campaignWorld& world, const missionText& text) {
  nameLookups lookups(world, text);
  return objectStillExists(name, lookups);
}

bool objectStillExists(const std::string& name, nameLookups& lookups) {
  const missionText& text = lookups.text;
  const int entry = lookups.entriesTagged(name).first;
  const std::string line = text.lines.copyAt(entry >= 0 ? text.entryLine.copyAt(entry) : 0);

  if ((lineContains(line, "Artillery") || lineContains(line, "Radar")) && staticObjectExists(name, lookups)) {
    return true;
  }
  if (lineContains(line, "Bicycle")) {
    const industryStore& production = lookups.stores().production();
    if (lookups.buildingsNamed(production.factories, name).anyStanding ||
        lookups.buildingsNamed(production.subcontractors, name).anyStanding) {
      return true;
    }
  }
  if (lineContains(line, "Fordson_N") || lineContains(line, "Unic_P107")) {
    const facilityStore& facilities = lookups.stores().facilities();
    if (lookups.buildingsNamed(facilities.airfields, name).anyStanding ||
        lookups.buildingsNamed(facilities.ports, name).anyStanding) {
      return true;
    }
  }

  bool found = false;
  // A Chief line returns here even when no unit is found, so columns never reach the plane lists;
  // a static or building line that failed above does.
  if (lineContains(line, "Chief")) {
    forEachVehicleList(lookups.world, [&](const auto& units) {
      found = found || lookups.unitsNamed(units, name).first >= 0;
    });
    return found;
  }
  forEachPlaneList(lookups.world, [&](const auto& planes) {
    found = found || lookups.planesNamed(planes, name).first >= 0;
  });
  return found;
}
