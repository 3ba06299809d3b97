#pragma once
// The inventory of both sides that every step of both programs works on: the
// aircraft that can still fly, the units left in the ground columns, the
// production sites, airfields and ports that still stand, and the artillery and
// radar positions not destroyed, each sorted by side and class into its own list.
//
// Built in one go from the six campaign databases. A database whose file does not
// exist yet is built from the named mission file (asking at the console for what
// the mission does not say) and its file is written here. The world is a snapshot:
// users change its elements in place, and nothing of it is written back.
#include <string>

#include "world/core/ptrList.h"
#include "world/objects/facility.h"
#include "world/objects/plane.h"
#include "world/objects/staticObject.h"
#include "world/objects/vehicle.h"
#include "world/stores/siteSummaries.h"

class campaignWorld {
 public:
  explicit campaignWorld(const std::string& missionFile);
  campaignWorld(const campaignWorld&) = delete;
  campaignWorld& operator=(const campaignWorld&) = delete;

  // Reads the six stores as building a world from `missionFile` does (building and
  // writing those whose files are missing) and keeps nothing: the set-up's check
  // of the databases the user may have edited, which a damaged file fails with
  // its message and exit code 1.
  static void checkStores(const std::string& missionFile);

  ptrList<fighter, 3> redFighters;
  ptrList<bomber, 3> redBombers;
  ptrList<jabo, 3> redJabos;
  ptrList<fighter, 3> blueFighters;
  ptrList<bomber, 3> blueBombers;
  ptrList<jabo, 3> blueJabos;
  ptrList<vehiclect, 3> redVehiclects;
  ptrList<tank, 3> redTanks;
  ptrList<train, 3> redTrains;
  ptrList<ship, 3> redShips;
  ptrList<vehiclect, 3> blueVehiclects;
  ptrList<tank, 3> blueTanks;
  ptrList<train, 3> blueTrains;
  ptrList<ship, 3> blueShips;
  ptrList<factorySite, 3> redFactories;
  ptrList<subcontractorSite, 3> redSubcontractors;
  ptrList<factorySite, 3> blueFactories;
  ptrList<subcontractorSite, 3> blueSubcontractors;
  ptrList<airfieldSite, 3> redAirfields;
  ptrList<portSite, 3> redPorts;
  ptrList<airfieldSite, 3> blueAirfields;
  ptrList<portSite, 3> bluePorts;
  ptrList<artillery, 3> redArtillery;
  ptrList<radar, 3> redRadars;
  ptrList<artillery, 3> blueArtillery;
  ptrList<radar, 3> blueRadars;

  // The air groups of a plane list: runs of consecutive planes with one group
  // name, counted as the mission generator walks the lists.
  int countRedFighterGroups() const;
  int countBlueFighterGroups() const;
  int countRedBomberGroups() const;
  int countBlueBomberGroups() const;
  int countRedJaboGroups() const;
  int countBlueJaboGroups() const;

 private:
  // The stages run in this order: building the production sites from a mission
  // reads "chiefs.dat" and building the airfields reads "planes.dat", which the
  // first two stages have written by then, so no question is asked twice.
  void load(const std::string& missionFile);
  void loadAirGroups(const std::string& missionFile);
  void loadColumns(const std::string& missionFile);
  void loadProductionSites(const std::string& missionFile);
  void loadFacilities(const std::string& missionFile);
  void loadStaticObjects(const std::string& missionFile);
};
