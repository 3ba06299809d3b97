#include "output/objectLine.h"

#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "output/storeSnapshot.h"
#include "world/noString.h"
#include "world/textLines.h"

namespace {

std::string positionText(double x, double y, double z) {
  return formatDouble(x) + ' ' + formatDouble(y) + ' ' + formatDouble(z);
}

// The category word of a column's line, by the list that holds the column.
const char* categoryOf(const vehiclect&) { return "Vehicle."; }
const char* categoryOf(const tank&) { return "Armor."; }
const char* categoryOf(const train&) { return "Train."; }
const char* categoryOf(const ship&) { return "Ship."; }

// A column's line from its first unit in the list that decides; `units` is how
// many units of the column that list holds.
std::string columnLine(const std::string& name, const vehicle& unit, const std::string& category, int units) {
  const std::string head = "  " + name + ' ' + category;
  const bool hasParameters = unit.parameters != noString;
  if (category == "Train.") return head + unit.model + ' ' + unit.country + ' ';
  if (category == "Ship.") {
    return head + unit.model + ' ' + unit.country + (hasParameters ? ' ' + unit.parameters : "");
  }
  std::string line = head + unit.model + ' ' + unit.country + ' ';
  if (units > 1) {
    line += "/num_units " + formatInt(units);
    // The count and a parameter word must not merge into one word.
    if (hasParameters && !unit.parameters.empty() && unit.parameters[0] != ' ') line += ' ';
  }
  if (hasParameters) line += unit.parameters;
  return line;
}

template <typename list>
bool findColumnLine(const list& units, const std::string& name, std::string& line) {
  const int first = firstIndexNamed(units, &vehicle::chiefName, name);
  if (first < 0) return false;
  int count = 0;
  for (int i = first; i < units.count(); ++i) {
    if (units.at(i).chiefName == name) ++count;
  }
  line = columnLine(name, units.at(first), categoryOf(units.at(first)), count);
  return true;
}

bool isArtilleryObject(const artillery&) { return true; }
bool isArtilleryObject(const radar&) { return false; }

template <typename list>
bool findStaticLine(const list& objects, const std::string& name, std::string& line) {
  const int i = firstIndexNamed(objects, &staticObject::objectName, name);
  if (i < 0) return false;
  const staticObject& object = objects.at(i);
  const bool isArtillery = isArtilleryObject(objects.at(i));
  line = "  " + name + ' ' + (isArtillery ? "Artillery." : "Stationary.Radar.") + object.model + ' ' +
         object.country + ' ' + positionText(object.x, object.y, object.z);
  // An artillery object without parameter words keeps the joining blank alone.
  if (isArtillery) line += ' ' + (object.parameters == noString ? std::string() : object.parameters);
  return true;
}

template <typename site, int step>
bool findBuildingLine(const ptrList<site, step>& sites, const std::string& name, std::string& line) {
  for (int i = 0; i < sites.count(); ++i) {
    const site& candidate = sites.at(i);
    for (int b = 0; b < site::buildingCount; ++b) {
      if (candidate.buildingNames[b] != name) continue;
      line = "  " + name + " Stationary." + candidate.buildingModels[b] + ' ' + candidate.buildingCountries[b] +
             ' ' + positionText(candidate.buildingX[b], candidate.buildingY[b], candidate.buildingZ[b]);
      return true;
    }
  }
  return false;
}

bool stationaryLine(const std::string& name, const campaignWorld& world, const missionText& text,
                    storeSnapshot& stores, std::string& line) {
  // A name that no entry carries has no line to tell its kind.
  const std::string examined = lineOfLastEntry(text, name, std::string());
  const bool artilleryKind = lineContains(examined, "Artillery");
  const bool radarKind = lineContains(examined, "Radar");
  if (artilleryKind && findStaticLine(world.redArtillery, name, line)) return true;
  if (radarKind && findStaticLine(world.redRadars, name, line)) return true;
  if (artilleryKind && findStaticLine(world.blueArtillery, name, line)) return true;
  if (radarKind && findStaticLine(world.blueRadars, name, line)) return true;
  if (lineContains(examined, "Bicycle")) {
    industryStore& production = stores.production();
    if (findBuildingLine(production.factories, name, line) ||
        findBuildingLine(production.subcontractors, name, line)) {
      return true;
    }
  }
  if (lineContains(examined, "Unic_P107") || lineContains(examined, "Fordson_N")) {
    facilityStore& facilities = stores.facilities();
    if (findBuildingLine(facilities.airfields, name, line) || findBuildingLine(facilities.ports, name, line)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string buildObjectLine(const std::string& name, const campaignWorld& world, const missionText& text) {
  storeSnapshot stores(text.fileName());
  return buildObjectLine(name, world, text, stores);
}

std::string buildObjectLine(const std::string& name, const campaignWorld& world, const missionText& text,
                            storeSnapshot& stores) {
  std::string line;
  if (lineContains(name, "Chief")) {
    bool found = false;
    forEachVehicleList(world, [&](const auto& units) { found = found || findColumnLine(units, name, line); });
    if (found) return line;
  }
  if (lineContains(name, "Static") && stationaryLine(name, world, text, stores, line)) return line;
  if (name == "MAP" || name == "TIME" || name == "player") return noString;
  return "  " + name;
}
