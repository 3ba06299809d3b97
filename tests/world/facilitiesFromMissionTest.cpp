/*
 * Tests that a facility store built from a mission groups stationary objects into four-building
 * airfields, placed near air group start points, and ports, placed near a port crane. It also
 * checks that the facilities.dat the store writes is reproduced by reading it back. The mission is
 * read with a scripted console that answers the questions asked while the air groups are read, and
 * that read also leaves planes.dat. A second check removes the air groups and finds that no
 * airfields are made. A third check counts how many ports a row of markers beside one crane gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/facilityStore.h"

namespace {

// Two air groups start at (50000, 50000) and (50100, 50000). Static1 lies just
// under 2000 m from the first start point and becomes building 0 of Airfield_0;
// Static0 lies exactly 2000 m from it, and Static2 exactly 2000 m from Static1.
// The second group takes the next free group, Static6 to Static9 (Airfield_1).
// Static11 to Static14 have a crane just under 2000 m away (Port_0), Static21 to
// Static24 one exactly 2000 m away (no port), Static31 to Static33 are only three.
// Static41 to Static44 lack their model and country words (Port_1 at the origin).
const std::string mission = windowsLines({
    "[PARTS]",
    "  core.100",
    "[MAIN]",
    "  MAP Land$English_Channel_1940",
    "  BattleArea 0 0 350000 300000 10000",
    "  player BoB_RAF_F_1Sqn.010",
    "[AirGroups]",
    "  BoB_RAF_F_1Sqn.01",
    "  BoB_LW_JG26.01",
    "[BoB_RAF_F_1Sqn.01]",
    "  Flight0  1 2",
    "  Class Aircraft.HurricaneMkI",
    "  Formation VIC3",
    "  CallSign 23",
    "  Fuel 100",
    "  Weapons 1",
    "  Skill 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3",
    "[BoB_RAF_F_1Sqn.01_Way]",
    "  TAKEOFF 50000.00 50000.00 0.00 0.00",
    "  NORMFLY 60000.00 60000.00 500.00 300.00",
    "[BoB_LW_JG26.01]",
    "  Flight0  1",
    "  Class Aircraft.Bf-109E-4",
    "  Formation FINGERFOUR",
    "  CallSign 26",
    "  Fuel 100",
    "  Weapons 1 1",
    "  Skill 1 1 1 1 1 1 1 1",
    "[BoB_LW_JG26.01_Way]",
    "  TAKEOFF 50100.00 50000.00 0.00 0.00",
    "  NORMFLY 70000.00 60000.00 500.00 300.00",
    "[Stationary]",
    "  Static0 Stationary.Fordson_N gb 50000.00 52000.00 0.00",
    "  Static1 Stationary.Fordson_N gb 51999.99 50000.00 0.00",
    "  Static2 Stationary.Fordson_N gb 53999.99 50000.00 0.00",
    "  Static3 Stationary.Unic_P107 gb 52000.00 50500.00 1.50",
    "  Static4 Stationary.Fordson_N gb 51500.00 50000.00 0.00",
    "  Static5 Stationary.Unic_P107 gb 52500.00 51000.00 0.00",
    "  Static6 Stationary.Fordson_N de 48500.00 50000.00 0.00",
    "  Static7 Stationary.Fordson_N de 48400.00 50000.00 0.00",
    "  Static8 Stationary.Fordson_N de 48300.00 50000.00 0.00",
    "  Static9 Stationary.Fordson_N de 48200.00 50000.00 0.00",
    "  Static11 Stationary.Unic_P107 de 150000.00 150000.00 0.00",
    "  Static12 Stationary.Unic_P107 de 150010.00 150000.00 0.00",
    "  Static13 Stationary.Unic_P107 de 150020.00 150000.00 0.00",
    "  Static14 Stationary.Unic_P107 de 150030.00 150000.00 0.00",
    "  Static15 Stationary.Environment.PortCrane de 151999.00 150000.00 0.00",
    "  Static21 Stationary.Fordson_N it 250000.00 150000.00 0.00",
    "  Static22 Stationary.Fordson_N it 250010.00 150000.00 0.00",
    "  Static23 Stationary.Fordson_N it 250020.00 150000.00 0.00",
    "  Static24 Stationary.Fordson_N it 250030.00 150000.00 0.00",
    "  Static25 Stationary.Environment.PortCrane it 252000.00 150000.00 0.00",
    "  Static31 Stationary.Fordson_N gb 10000.00 10000.00 0.00",
    "  Static32 Stationary.Fordson_N gb 10010.00 10000.00 0.00",
    "  Static33 Stationary.Fordson_N gb 10020.00 10000.00 0.00",
    "  Static34 Stationary.Environment.PortCrane gb 10000.00 10000.00 0.00",
    "  Static41 Fordson_N",
    "  Static42 Fordson_N",
    "  Static43 Fordson_N",
    "  Static44 Fordson_N",
    "  Static45 Environment.PortCrane",
    "[Buildings]",
    "  0_bld buildings.House$Shed 1 150000.00 150000.00 0.00",
});

// Each site is a header (kind, side, grid square, name) followed by names, models, countries, x,
// y, z, destroyed flags and destruction times, then 20 asterisks. The models lose their
// "Stationary." prefix. Sides follow the country: gb gives red and de gives blue. Port_1 has no
// country word, so its side is NoString. Its buildings have no coordinates, so every value is 0.
const std::string expectedFacilities =
    "airfield red AF-6,_num_pad_1 Airfield_0 $##@@!\n"
    "Static1 Static3 Static4 Static5 $##@@!\n"
    "Fordson_N Unic_P107 Fordson_N Unic_P107 $##@@!\n"
    "gb gb gb gb $##@@!\n"
    "51999.990000 52000.000000 51500.000000 52500.000000 $##@@!\n"
    "50000.000000 50500.000000 50000.000000 51000.000000 $##@@!\n"
    "0.000000 1.500000 0.000000 0.000000 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "********************\n"
    "airfield blue AE-6,_num_pad_3 Airfield_1 $##@@!\n"
    "Static6 Static7 Static8 Static9 $##@@!\n"
    "Fordson_N Fordson_N Fordson_N Fordson_N $##@@!\n"
    "de de de de $##@@!\n"
    "48500.000000 48400.000000 48300.000000 48200.000000 $##@@!\n"
    "50000.000000 50000.000000 50000.000000 50000.000000 $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "********************\n"
    "port blue AP-16,_num_pad_1 Port_0 $##@@!\n"
    "Static11 Static12 Static13 Static14 $##@@!\n"
    "Unic_P107 Unic_P107 Unic_P107 Unic_P107 $##@@!\n"
    "de de de de $##@@!\n"
    "150000.000000 150010.000000 150020.000000 150030.000000 $##@@!\n"
    "150000.000000 150000.000000 150000.000000 150000.000000 $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "********************\n"
    "port NoString AA-1,_num_pad_1 Port_1 $##@@!\n"
    "Static41 Static42 Static43 Static44 $##@@!\n"
    "NoString NoString NoString NoString $##@@!\n"
    "NoString NoString NoString NoString $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "********************\n";

}  // namespace

// The answers are used up while the air groups are read. The second half empties the mission, so
// the second store comes only from facilities.dat.
TEST(facilitiesFromMission, findsAirfieldsByStartPointsAndPortsByCranesAndWritesTheExpectedFile) {
  tempFolder folder;
  folder.write("template.mis", mission);
  {
    scriptedConsole script("9000\n800000\n1\n10000\n600000\n1\n");
    facilityStore store;
    store.read("template.mis");
    // Unlike the chief store, read alone does not write facilities.dat.
    EXPECT_FALSE(folder.exists("facilities.dat"));
    // The air groups read for the start points keep the answers given for them.
    EXPECT_TRUE(folder.exists("planes.dat"));
    ASSERT_EQ(store.airfields.count(), 2);
    ASSERT_EQ(store.ports.count(), 2);
    EXPECT_EQ(store.airfields.get(0)->typeTag, "airfield");
    EXPECT_EQ(store.ports.get(1)->typeTag, "port");
    store.write();
  }
  EXPECT_EQ(folder.read("facilities.dat"), expectedFacilities);

  // The mission is emptied, so nothing can be found in it again.
  folder.write("template.mis", "");
  facilityStore store;
  store.read("template.mis");
  ASSERT_EQ(store.airfields.count(), 2);
  ASSERT_EQ(store.ports.count(), 2);
  // Static3's z of 1.5 survives the round trip through the file.
  EXPECT_EQ(store.airfields.get(0)->buildingZ[1], 1.5);
  EXPECT_EQ(store.ports.get(1)->side, "NoString");
  // The file is blanked, so the comparison below proves write rebuilt it from memory.
  folder.write("facilities.dat", "");
  store.write();
  EXPECT_EQ(folder.read("facilities.dat"), expectedFacilities);
}

// The first block shows that the unchanged mission gives two airfields, as the baseline for the
// cut below.
TEST(facilitiesFromMission, withoutAirGroupsMarkerGroupsCanOnlyBePorts) {
  {
    tempFolder folder;
    folder.write("template.mis", mission);
    scriptedConsole script("9000\n800000\n1\n10000\n600000\n1\n");
    facilityStore store;
    store.read("template.mis");
    EXPECT_EQ(store.airfields.count(), 2);
  }
  // Without air groups the same markers give no airfield; the crane-less groups
  // near the start points are no port either.
  const std::string withoutGroups = mission.substr(0, mission.find("[AirGroups]")) +
                                    mission.substr(mission.find("[Stationary]"));
  tempFolder folder;
  folder.write("template.mis", withoutGroups);
  scriptedConsole script;
  facilityStore store;
  store.read("template.mis");
  // Without air groups nothing is asked.
  EXPECT_EQ(script.printed(), "");
  EXPECT_EQ(store.airfields.count(), 0);
  // Port_0 (Static11 to Static14) and the port at the origin for Static41 to Static44 remain. The
  // three Static31 to Static33 still make none.
  ASSERT_EQ(store.ports.count(), 2);
  EXPECT_EQ(store.ports.get(0)->name, "Port_0");
  EXPECT_EQ(store.ports.get(0)->buildingNames[0], "Static11");
}

// Markers M0, M1 and so on are 10 m apart next to a crane at the origin, with no air groups. Four
// to seven markers give one port made of M0 to M3. Eight give a second port starting at M4.
TEST(facilitiesFromMission, fiveToSevenMarkersMakeOneSiteAndEightMakeTwo) {
  for (int markers = 4; markers <= 8; ++markers) {
    // Written with "\r\n" directly, the same line ending the other missions get from windowsLines.
    std::string stationary = "[Stationary]\r\n  Crane Stationary.Environment.PortCrane gb 0.00 0.00 0.00\r\n";
    for (int i = 0; i < markers; ++i) {
      stationary += "  M" + std::to_string(i) + " Stationary.Fordson_N gb " + std::to_string(10 * i) +
                    ".00 0.00 0.00\r\n";
    }
    tempFolder folder;
    folder.write("template.mis", stationary + "[Buildings]\r\n");
    facilityStore store;
    store.read("template.mis");
    ASSERT_EQ(store.ports.count(), markers == 8 ? 2 : 1) << markers;
    EXPECT_EQ(store.ports.get(0)->buildingNames[3], "M3");
    if (markers == 8) {
      EXPECT_EQ(store.ports.get(1)->buildingNames[0], "M4");
      EXPECT_EQ(store.ports.get(1)->name, "Port_1");
    }
  }
}
