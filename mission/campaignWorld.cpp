/*
 * Fills the world's lists, split by side and class, from shared per-mission stores, one load stage
 * per store. Each stage takes its store for the mission file and writes the store's database file
 * when that file does not open for reading. It then copies what is still alive into the lists.
 * Planes become one element per surviving roster slot, and vehicles one per unit left. Production
 * sites, airfields and ports become summaries, while artillery and radars are copied whole.
 */
#include "mission/campaignWorld.h"

#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// The roster's own value of an aircraft attribute, else the group-wide value kept
// in entry 0, else the plane's default.
template <typename attributes>
void takeAttribute(const attributes& values, int entry, std::string& field) {
  // Flight 0, slot 0 computes entry 0 as well, so that slot reads the group-wide value as its own.
  // When neither value is set, the field keeps what the plane was constructed with.
  if (values[entry] != noString) {
    field = values[entry];
  } else if (values[0] != noString) {
    field = values[0];
  }
}

template <typename planeKind, int step>
void addPlanes(const airGroupStore& store, const std::string& side, const std::string& cls,
               ptrList<planeKind, step>& planes) {
  // A cheap test on the whole store before walking every group of it.
  if (store.anyAlive(cls, side) == 0) return;
  for (int g = 0; g < store.groupCount(); ++g) {
    // Groups of another class or side, and groups marked destroyed as a whole, add nothing.
    if (store.classes.copyAt(g) != cls || store.sides.copyAt(g) != side ||
        store.destroyed.copyAt(g)) {
      continue;
    }
    const airGroupRoster& roster = store.rosters.at(g);
    for (int flight = 0; flight < airGroupRoster::flightCapacity; ++flight) {
      const int lastSlot = roster.lastSlot(flight);
      // A last slot of -1 means the flight has no slots; a zero alive count means every aircraft
      // of it is down.
      if (lastSlot == -1 || roster.flightAlive(flight) == 0) continue;
      for (int slot = 0; slot <= lastSlot; ++slot) {
        // Planes are appended in group, flight and slot order, so all planes of one group stand
        // next to each other; the group counts depend on this.
        if (roster.destroyed[flight][slot]) continue;
        // The roster's attributes are flat per group; for example, flight 1 slot 2 reads entry
        // slotsPerFlight + 2.
        const int entry = airGroupRoster::slotsPerFlight * flight + slot;
        // Made in its place in the list: a plane is large, and a copy costs.
        planeKind& aircraft = *planes.get(planes.add(new planeKind));
        aircraft.typeTag = cls;
        aircraft.groupName = store.names.copyAt(g);
        aircraft.aircraftName = roster.aircraft[flight][slot];
        takeAttribute(roster.skill, entry, aircraft.skill);
        takeAttribute(roster.aging, entry, aircraft.aging);
        takeAttribute(roster.skin, entry, aircraft.skin);
        takeAttribute(roster.serial, entry, aircraft.serial);
        aircraft.formation = store.formations.copyAt(g);
        aircraft.callSign = store.callSigns.copyAt(g);
        aircraft.weapons = store.weapons.copyAt(g);
        aircraft.detonators = store.detonators.copyAt(g);
        aircraft.belts = store.belts.copyAt(g);
        aircraft.aircraftType = store.models.copyAt(g);
        aircraft.actionRadius = store.radii.copyAt(g);
        aircraft.serviceCeiling = store.ceilings.copyAt(g);
        // Only the first waypoint is set here: the takeoff at the group's start position.
        aircraft.waypoints[0] = store.startPosition(g);
        aircraft.waypointKinds[0] = "TAKEOFF";
      }
    }
  }
}

template <typename vehicleKind, int step>
void addVehicles(const chiefStore& store, const std::string& side, const std::string& cls,
                 ptrList<vehicleKind, step>& vehicles) {
  if (!store.anyAlive(cls, side)) return;
  for (int c = 0; c < store.chiefCount(); ++c) {
    if (store.classes.copyAt(c) != cls || store.sides.copyAt(c) != side) continue;
    // One vehicle per unit left; a chief with no units left adds nothing, and unitIndex numbers
    // the units from 0.
    const int units = store.unitsLeft.copyAt(c);
    for (int u = 0; u < units; ++u) {
      vehicleKind& unit = *vehicles.get(vehicles.add(new vehicleKind));
      unit.typeTag = cls;
      unit.model = store.models.copyAt(c);
      unit.chiefName = store.names.copyAt(c);
      unit.country = store.countries.copyAt(c);
      unit.parameters = store.parameters.copyAt(c);
      unit.unitIndex = u;
    }
  }
}

// One summary per site of the side that still has a building standing.
template <typename summary, typename site, int storeStep, int step, typename isStanding>
void addSummaries(const ptrList<site, storeStep>& sites, const std::string& side,
                  ptrList<summary, step>& summaries, isStanding standing) {
  for (int i = 0; i < sites.count(); ++i) {
    const site& candidate = sites.at(i);
    // The store's anyAlive only tells that some site of the side stands, so each site is still
    // tested by the caller's `standing`.
    if (candidate.side != side || !standing(candidate)) continue;
    summary entry;
    entry.kind = candidate.typeTag;
    entry.location = candidate.getPosition();
    entry.gridSquare = candidate.gridSquare;
    entry.name = candidate.name;
    // The summary is a local value added by copy, unlike the planes, which are made in place.
    summaries.addCopy(entry);
  }
}

// The red and the blue summaries of one kind of site, each side only when the
// store says it has a site of that kind standing.
template <typename store, typename site, int storeStep, typename summary, typename isStanding>
void addSummariesOfBothSides(const store& sites, const ptrList<site, storeStep>& list, const char* kind,
                             ptrList<summary, 3>& red, ptrList<summary, 3>& blue,
                             isStanding standing) {
  // An empty list returns before the store is asked about either side.
  if (list.count() == 0) return;
  if (sites.anyAlive(kind, "red")) addSummaries(list, "red", red, standing);
  if (sites.anyAlive(kind, "blue")) addSummaries(list, "blue", blue, standing);
}

template <typename objectKind, int storeStep, int step>
void addStaticCopies(const ptrList<objectKind, storeStep>& objects, const std::string& side,
                     ptrList<objectKind, step>& copies) {
  for (int i = 0; i < objects.count(); ++i) {
    const objectKind& object = objects.at(i);
    // Destroyed objects are skipped even when the side has others alive, and the kept ones are
    // whole copies of the store's objects.
    if (object.side == side && !object.destroyed) copies.addCopy(object);
  }
}

}  // namespace

campaignWorld::campaignWorld(const std::string& missionFile) { load(missionFile); }

// The world is built and dropped at once; what remains are the files its stages wrote and any
// failure while reading them.
void campaignWorld::checkStores(const std::string& missionFile) { const campaignWorld checked(missionFile); }

void campaignWorld::load(const std::string& missionFile) {
  loadAirGroups(missionFile);
  loadColumns(missionFile);
  loadProductionSites(missionFile);
  loadFacilities(missionFile);
  loadStaticObjects(missionFile);
}

void campaignWorld::loadAirGroups(const std::string& missionFile) {
  // The shared handle keeps the store alive while the reference below is used.
  const auto storeKept = airGroupStore::shared(missionFile);
  const airGroupStore& store = *storeKept;
  // The file is written before the empty test, so a mission without air groups still gets its
  // file.
  if (!fileOpensForReading(planesFileName)) store.write();
  if (store.groupCount() == 0) return;
  addPlanes(store, "red", "fighter", redFighters);
  addPlanes(store, "red", "bomber", redBombers);
  addPlanes(store, "red", "jabo", redJabos);
  addPlanes(store, "blue", "fighter", blueFighters);
  addPlanes(store, "blue", "bomber", blueBombers);
  addPlanes(store, "blue", "jabo", blueJabos);
}

void campaignWorld::loadColumns(const std::string& missionFile) {
  const auto storeKept = chiefStore::shared(missionFile);
  const chiefStore& store = *storeKept;
  if (!fileOpensForReading(chiefsFileName)) store.write();
  if (store.chiefCount() == 0) return;
  addVehicles(store, "red", "vehiclect", redVehiclects);
  addVehicles(store, "red", "tank", redTanks);
  addVehicles(store, "red", "train", redTrains);
  addVehicles(store, "red", "ship", redShips);
  addVehicles(store, "blue", "vehiclect", blueVehiclects);
  addVehicles(store, "blue", "tank", blueTanks);
  addVehicles(store, "blue", "train", blueTrains);
  addVehicles(store, "blue", "ship", blueShips);
}

void campaignWorld::loadProductionSites(const std::string& missionFile) {
  const auto storeKept = industryStore::shared(missionFile);
  const industryStore& store = *storeKept;
  // Only the factories' file decides; a lone missing "subcontractors.dat" stays missing.
  if (!fileOpensForReading(factoriesFileName)) store.write();
  // A generic lambda, so one test serves both the factory and the subcontractor lists; a site
  // counts as standing while its intact fraction is not zero.
  const auto standing = [](const auto& site) { return site.intactFraction() != 0; };
  addSummariesOfBothSides(store, store.factories, "factory", redFactories, blueFactories, standing);
  addSummariesOfBothSides(store, store.subcontractors, "subcontractor", redSubcontractors,
                          blueSubcontractors, standing);
}

void campaignWorld::loadFacilities(const std::string& missionFile) {
  const auto storeKept = facilityStore::shared(missionFile);
  const facilityStore& store = *storeKept;
  if (!fileOpensForReading(facilitiesFileName)) store.write();
  // Airfields and ports are both tested as facilities: standing while not destroyed.
  const auto standing = [](const facility& site) { return !site.isDestroyed(); };
  addSummariesOfBothSides(store, store.airfields, "airfield", redAirfields, blueAirfields, standing);
  addSummariesOfBothSides(store, store.ports, "port", redPorts, bluePorts, standing);
}

void campaignWorld::loadStaticObjects(const std::string& missionFile) {
  const auto storeKept = staticStore::shared(missionFile);
  const staticStore& store = *storeKept;
  if (!fileOpensForReading(staticFileName)) store.write();
  // The same test is made per side, so each side's list is filled only when that side has a living
  // object of the kind.
  if (store.artillery.count() > 0 && store.anyAlive("artillery", "red")) {
    addStaticCopies(store.artillery, "red", redArtillery);
  }
  if (store.radars.count() > 0 && store.anyAlive("radar", "red")) {
    addStaticCopies(store.radars, "red", redRadars);
  }
  if (store.artillery.count() > 0 && store.anyAlive("artillery", "blue")) {
    addStaticCopies(store.artillery, "blue", blueArtillery);
  }
  if (store.radars.count() > 0 && store.anyAlive("radar", "blue")) {
    addStaticCopies(store.radars, "blue", blueRadars);
  }
}
