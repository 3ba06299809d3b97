/*
 * Tests the site summary records and their static intactBuilding lookups. A lookup names the first
 * standing building of a site found by kind and name in the written store files, or, when no such
 * files exist, in a VORNMission.state file. The helpers write small stores into a temporary
 * folder.
 */
#include "world/stores/siteSummaries.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tempFolder.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"

namespace {

// Builds a site of any kind with buildings prefix0 to prefix3 and the given destroyed flags. For
// example, Hangar with 1, 1, 0, 0 leaves Hangar2 as the first standing building.
template <typename kind>
kind siteNamed(const std::string& name, const std::string& prefix, bool b0, bool b1, bool b2,
               bool b3) {
  kind site;
  site.name = name;
  site.buildingNames = {prefix + "0", prefix + "1", prefix + "2", prefix + "3"};
  site.buildingDestroyed = {b0, b1, b2, b3};
  return site;
}

// Each call writes a store of one airfield and one port, and a later call's file is what the next
// lookups read.
void writeFacilities(const airfield& field, const port& harbour) {
  facilityStore store;
  store.airfields.addCopy(field);
  store.ports.addCopy(harbour);
  store.write();
}

}  // namespace

TEST(siteSummaries, aNewSummaryIsEmptyAndACopyCarriesItsCounters) {
  const portSite fresh;
  EXPECT_EQ(fresh.kind, "NoString");
  EXPECT_EQ(fresh.gridSquare, "NoString");
  EXPECT_EQ(fresh.name, "NoString");
  EXPECT_EQ(fresh.location.x, 0);
  EXPECT_EQ(fresh.location.z, 0);
  EXPECT_EQ(fresh.timesTargeted, 0);
  EXPECT_FALSE(fresh.covered);

  factorySite site;
  site.kind = "factory";
  site.location = position(1, 2, 3);
  site.timesTargeted = 4;
  site.covered = true;
  const factorySite copy = site;
  site.timesTargeted = 0;
  EXPECT_EQ(copy.kind, "factory");
  EXPECT_EQ(copy.location.y, 2);
  EXPECT_EQ(copy.timesTargeted, 4);
  EXPECT_TRUE(copy.covered);
}

TEST(siteSummaries, anAirfieldOrPortLookupNamesTheFirstStandingBuildingAsTheFileHoldsIt) {
  tempFolder folder;
  writeFacilities(siteNamed<airfield>("Airfield_0", "Hangar", 1, 1, 0, 0),
                  siteNamed<port>("Airfield_0", "Crane", 0, 0, 0, 0));
  // Hangar0 and Hangar1 are destroyed, so Hangar2 answers. The port lookup searches ports only,
  // and names must match in case.
  EXPECT_EQ(airfieldSite::intactBuilding("Airfield_0"), "Hangar2");
  EXPECT_EQ(portSite::intactBuilding("Airfield_0"), "Crane0");
  EXPECT_EQ(airfieldSite().intactBuilding("airfield_0"), "");
  EXPECT_EQ(portSite::intactBuilding("Port_0"), "");

  // Each call reads the file as it stands.
  writeFacilities(siteNamed<airfield>("Airfield_0", "Hangar", 1, 1, 1, 1),
                  siteNamed<port>("Port_0", "Crane", 1, 1, 1, 0));
  EXPECT_EQ(airfieldSite::intactBuilding("Airfield_0"), "");
  EXPECT_EQ(portSite::intactBuilding("Port_0"), "Crane3");

  // A ruined site lets a later one of the same name answer.
  facilityStore store;
  // Two airfields share a name. The first is wholly ruined, so the lookup goes on to the second
  // and finds New1.
  store.airfields.addCopy(siteNamed<airfield>("Airfield_0", "Old", 1, 1, 1, 1));
  store.airfields.addCopy(siteNamed<airfield>("Airfield_0", "New", 1, 0, 0, 0));
  store.write();
  EXPECT_EQ(airfieldSite::intactBuilding("Airfield_0"), "New1");
}

TEST(siteSummaries, aFactoryOrSubcontractorLookupSearchesOnlyItsOwnKind) {
  tempFolder folder;
  {
    industryStore store;
    store.factories.addCopy(siteNamed<factory>("Site_1", "Works", 0, 1, 0, 0));
    store.subcontractors.addCopy(siteNamed<subcontractor>("Site_1", "Shop", 1, 1, 1, 0));
    store.write();
  }
  EXPECT_EQ(factorySite::intactBuilding("Site_1"), "Works0");
  EXPECT_EQ(subcontractorSite::intactBuilding("Site_1"), "Shop3");
  EXPECT_EQ(factorySite::intactBuilding("Site_2"), "");

  // This store writes factories only, and its ruined Site_1 makes the factory lookup empty.
  industryStore store;
  store.factories.addCopy(siteNamed<factory>("Site_1", "Works", 1, 1, 1, 1));
  store.write();
  EXPECT_EQ(factorySite::intactBuilding("Site_1"), "");
}

TEST(siteSummaries, withoutStoreFilesTheLookupsBuildFromTheStateAndWriteNothing) {
  tempFolder folder;
  folder.write("VORNMission.state",
               "[Stationary]\r\n"
               "  Crane Stationary.Environment.PortCrane gb 0.00 0.00 0.00\r\n"
               "  M0 Stationary.Fordson_N gb 0.00 0.00 0.00\r\n"
               "  M1 Stationary.Fordson_N gb 10.00 0.00 0.00\r\n"
               "  M2 Stationary.Fordson_N gb 20.00 0.00 0.00\r\n"
               "  M3 Stationary.Fordson_N gb 30.00 0.00 0.00\r\n"
               "[Buildings]\r\n");
  // With no facilities.dat or factories.dat, the port lookup answers M0 from the state's
  // Stationary section, the other lookups find nothing, and no store file is created.
  EXPECT_EQ(portSite::intactBuilding("Port_0"), "M0");
  EXPECT_EQ(airfieldSite::intactBuilding("Port_0"), "");
  EXPECT_EQ(factorySite::intactBuilding("Factory_0"), "");
  EXPECT_FALSE(folder.exists("facilities.dat"));
  EXPECT_FALSE(folder.exists("factories.dat"));
}
