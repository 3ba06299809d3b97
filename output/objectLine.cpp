/*
 * Builds the line that replaces a single entry of a mission text. A name holding "Chief" is sought
 * in the vehicle lists and gives a column line from its first unit, with the count of units that
 * list holds. A name holding "Static" is sorted by the kind words on its entry's line into the
 * world's artillery and radar lists or the stores' buildings. A name that matches nothing is
 * written indented alone, except MAP, TIME and player, which give noString.
 */
#include "output/objectLine.h"

#include "output/nameLookups.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"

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
  // Trains end with a blank and drop count and parameters; ships keep parameters but never a
  // count; other kinds add "/num_units n" only for more than one unit, so 3 units with parameters
  // "x" give "  name Armor.model country /num_units 3 x".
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
bool findColumnLine(const list& units, const std::string& name, nameLookups& lookups, std::string& line) {
  const nameSpan column = lookups.unitsNamed(units, name);
  if (column.first < 0) return false;
  // Every unit of the column stands at or after its first.
  line = columnLine(name, units.at(column.first), categoryOf(units.at(column.first)), column.count);
  return true;
}

bool isArtilleryObject(const artillery&) { return true; }
bool isArtilleryObject(const radar&) { return false; }

template <typename list>
bool findStaticLine(const list& objects, const std::string& name, nameLookups& lookups, std::string& line) {
  const int i = lookups.objectsNamed(objects, name).first;
  if (i < 0) return false;
  const staticObject& object = objects.at(i);
  // The kind follows the list's element type through the overloads, not the entry's words.
  const bool isArtillery = isArtilleryObject(objects.at(i));
  line = "  " + name + ' ' + (isArtillery ? "Artillery." : "Stationary.Radar.") + object.model + ' ' +
         object.country + ' ' + positionText(object.x, object.y, object.z);
  // An artillery object without parameter words keeps the joining blank alone.
  if (isArtillery) line += ' ' + (object.parameters == noString ? std::string() : object.parameters);
  return true;
}

template <typename list>
bool findBuildingLine(const list& sites, const std::string& name, nameLookups& lookups, std::string& line) {
  const buildingMatch match = lookups.buildingsNamed(sites, name);
  // The first building in scan order is used even when it is destroyed; whether any is standing is
  // not looked at here.
  if (match.site < 0) return false;
  const auto& site = sites.at(match.site);
  const int b = match.building;
  line = "  " + name + " Stationary." + site.buildingModels[b] + ' ' + site.buildingCountries[b] + ' ' +
         positionText(site.buildingX[b], site.buildingY[b], site.buildingZ[b]);
  return true;
}

bool stationaryLine(const std::string& name, nameLookups& lookups, std::string& line) {
  const campaignWorld& world = lookups.world;
  const missionText& text = lookups.text;
  // A name that no entry carries has no line to tell its kind.
  const int entry = lookups.entriesTagged(name).last;
  const std::string examined = entry >= 0 ? text.lines.copyAt(text.entryLine.copyAt(entry)) : std::string();
  const bool artilleryKind = lineContains(examined, "Artillery");
  const bool radarKind = lineContains(examined, "Radar");
  // For each kind the red list is tried before the blue, so a line holding both words tries red
  // artillery, red radar, blue artillery, then blue radar.
  if (artilleryKind && findStaticLine(world.redArtillery, name, lookups, line)) return true;
  if (radarKind && findStaticLine(world.redRadars, name, lookups, line)) return true;
  if (artilleryKind && findStaticLine(world.blueArtillery, name, lookups, line)) return true;
  if (radarKind && findStaticLine(world.blueRadars, name, lookups, line)) return true;
  // Bicycle lines are sought among production sites, factories before subcontractors; Unic_P107 or
  // Fordson_N lines among airfields, then ports.
  if (lineContains(examined, "Bicycle")) {
    const industryStore& production = lookups.stores().production();
    if (findBuildingLine(production.factories, name, lookups, line) ||
        findBuildingLine(production.subcontractors, name, lookups, line)) {
      return true;
    }
  }
  if (lineContains(examined, "Unic_P107") || lineContains(examined, "Fordson_N")) {
    const facilityStore& facilities = lookups.stores().facilities();
    if (findBuildingLine(facilities.airfields, name, lookups, line) ||
        findBuildingLine(facilities.ports, name, lookups, line)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string buildObjectLine(const std::string& name, const campaignWorld& world, const missionText& text) {
  // This overload builds fresh tables and a fresh store snapshot on each call, so nothing is
  // shared between calls.
  nameLookups lookups(world, text);
  return buildObjectLine(name, lookups);
}

std::string buildObjectLine(const std::string& name, nameLookups& lookups) {
  std::string line;
  if (lineContains(name, "Chief")) {
    bool found = false;
    forEachVehicleList(lookups.world,
                       [&](const auto& units) { found = found || findColumnLine(units, name, lookups, line); });
    if (found) return line;
  }
  if (lineContains(name, "Static") && stationaryLine(name, lookups, line)) return line;
  // A Chief or Static name that no list holds also reaches here and is written as the bare
  // indented name.
  if (name == "MAP" || name == "TIME" || name == "player") return noString;
  return "  " + name;
}
