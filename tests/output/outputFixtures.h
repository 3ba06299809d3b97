#pragma once
// Small worlds and texts for the writers' tests: an empty world filled by hand,
// site stores written from records, and a mission text read from lines.
#include <string>
#include <vector>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

// A world loaded in a folder without stores from a mission file that does not
// exist holds nothing; tests fill its lists by hand.
inline const char* const absentMission = "absent.mis";

template <typename kind>
kind unitOf(const std::string& column, const std::string& model, const std::string& country,
            const std::string& parameters) {
  kind unit;
  unit.chiefName = column;
  unit.model = model;
  unit.country = country;
  unit.parameters = parameters;
  return unit;
}

template <typename kind>
kind planeOf(const std::string& group, const std::string& name) {
  kind aircraft;
  aircraft.groupName = group;
  aircraft.aircraftName = name;
  return aircraft;
}

template <typename site>
void setBuilding(site& record, int b, const std::string& name, const std::string& model, double x,
                 bool destroyed = false) {
  record.buildingNames[b] = name;
  record.buildingModels[b] = model;
  record.buildingCountries[b] = "gb";
  record.buildingX[b] = x;
  record.buildingY[b] = 2000;
  record.buildingZ[b] = 5;
  record.buildingDestroyed[b] = destroyed;
}

// Writes a mission file with Windows line ends.
inline void writeFixture(const tempFolder& folder, const std::string& name, const std::vector<std::string>& lines) {
  folder.write(name, windowsLines(lines));
}
