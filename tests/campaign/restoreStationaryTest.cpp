/*
 * Tests two restoring passes run on the state file. restoreStatics, at clock hour 8, rebuilds
 * destroyed artillery and radars from factories of their side and puts their backup lines back
 * into [Stationary]; at other hours it writes nothing. repairFacilities, at any hour, clears
 * airfield buildings lost more than four days ago and port buildings lost more than twenty, and
 * returns their lines. Helpers write the backup and current states, object store, factories and
 * facilities, and the tests read them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/missionText.h"
#include "support/restoringFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

using lines = std::vector<std::string>;

// The [Buildings] section ends the objects and must come through the passes unchanged.
lines stationaryMission(const lines& objects) {
  lines all = {"[PARTS]", "  core.100", "[MAIN]", "  MAP Land$English_Channel_1940", "  TIME 8", "[Stationary]"};
  all.insert(all.end(), objects.begin(), objects.end());
  all.push_back("[Buildings]");
  all.push_back("  0_bld buildings.House$Shed 1 100000.00 100000.00 0.00");
  return all;
}

std::string artilleryLine(const std::string& name, const std::string& country) {
  return "  " + name + " Artillery.Flak37 " + country + " 120000.00 120000.00 0.00 /timeout 0";
}

std::string buildingLine(const std::string& name, const std::string& model) {
  return "  " + name + " Stationary." + model + " gb 50100.00 50000.00 0.00";
}

const std::string radarLine = "  Static52 Stationary.Radar.EnglishRadar1 gb 90000.00 90000.00 0.00";

// Red maps to country gb and any other side to de; every object shares one grid square and place
// name.
void addObject(staticStore& store, bool isRadar, const std::string& name, const std::string& model,
               const std::string& side, bool destroyed) {
  staticObject* object = isRadar ? static_cast<staticObject*>(new radar) : new artillery;
  object->objectName = name;
  object->model = model;
  object->country = side == "red" ? "gb" : "de";
  object->side = side;
  object->destroyed = destroyed;
  object->gridSquare = "AA-1,_num_pad_1";
  object->name = "Artillery_Place_0";
  if (isRadar) {
    store.radars.add(static_cast<radar*>(object));
  } else {
    store.artillery.add(static_cast<artillery*>(object));
  }
}

// Reads the saved store back and lists its flags with artillery first in store order and radars
// after, the order the comparisons expect.
std::vector<bool> destroyedFlags() {
  staticStore store;
  store.read("missing.mis");
  std::vector<bool> flags;
  for (int i = 0; i < store.artillery.count(); ++i) flags.push_back(store.artillery.at(i).destroyed);
  for (int i = 0; i < store.radars.count(); ++i) flags.push_back(store.radars.at(i).destroyed);
  return flags;
}

// An airfield of "Static30" to "Static33" and a port of "Static40" to
// "Static43", each building destroyed at the given time (0: standing).
void writeFacilities(const std::array<long long, 4>& airfieldLosses, const std::array<long long, 4>& portLosses,
                     bool flagUntimedLosses = false) {
  // All eight buildings are hangars of country gb on red sites.
  facilityStore store;
  auto fill = [&](facility& site, const std::string& first, const std::array<long long, 4>& losses) {
    site.side = "red";
    site.gridSquare = "AA-1,_num_pad_1";
    for (int b = 0; b < facility::buildingCount; ++b) {
      site.buildingNames[b] = first + std::to_string(b);
      site.buildingModels[b] = "Hangar";
      site.buildingCountries[b] = "gb";
      site.destroyedAt[b] = losses[b];
      // With flagUntimedLosses a building with no loss time is flagged destroyed too, which the
      // repair must leave alone.
      site.buildingDestroyed[b] = losses[b] != 0 || flagUntimedLosses;
    }
  };
  auto* field = new airfield;
  fill(*field, "Static3", airfieldLosses);
  field->name = "Airfield_0";
  store.airfields.add(field);
  auto* harbour = new port;
  fill(*harbour, "Static4", portLosses);
  harbour->name = "Port_0";
  store.ports.add(harbour);
  store.write();
}

void writeStates(const tempFolder& folder, const lines& backup, const lines& state, int hour) {
  std::filesystem::create_directory("DataBackup");
  folder.write("DataBackup/VORNMission.state", windowsLines(backup));
  folder.write("VORNMission.state", windowsLines(state));
  writeClock(folder, hour);
}

// Backup order decides placement: Static50, Static5, Static51, the radar Static52, then Static53.
const lines stationaryBackup = stationaryMission(
    {artilleryLine("Static50", "gb"), artilleryLine("Static5", "de"), artilleryLine("Static51", "gb"), radarLine,
     artilleryLine("Static53", "gb")});

// The state has lost Static5, Static51 and the radar, each flagged destroyed in the store; Static5
// is blue and the rest are red.
void writeStationaryCampaign(const tempFolder& folder, int hour) {
  writeStates(folder, stationaryBackup,
              stationaryMission({artilleryLine("Static50", "gb"), artilleryLine("Static53", "gb")}), hour);
  staticStore objects;
  addObject(objects, false, "Static50", "Flak37", "red", false);
  addObject(objects, false, "Static5", "Flak37", "blue", true);
  addObject(objects, false, "Static51", "Flak37", "red", true);
  addObject(objects, false, "Static53", "Flak37", "red", false);
  addObject(objects, true, "Static52", "EnglishRadar1", "red", true);
  objects.write();
  // The first list's red factories hold Flak37 2 with one radar unit, and four radar units. The
  // second list's Flak37 9 stocks stay untouched, so Static5 finds no blue source and stays lost.
  writeFactories({{"red", {{"Flak37", 2}, {"EnglishRadar1", 1}}}, {"red", {{"EnglishRadar1", 4}}}},
                 {{"red", {{"Flak37", 9}}}, {"blue", {{"Flak37", 9}}}});
  // Facilities all standing, so only the objects can change the state.
  writeFacilities({0, 0, 0, 0}, {0, 0, 0, 0});
}

// Both passes share this signature and run on the loaded state with a default campaignDate.
void runPass(void (*pass)(missionText&, campaignDate&)) {
  missionText state("VORNMission.state");
  campaignDate date;
  pass(state, date);
}

}  // namespace

TEST(restoreStatics, rebuildsArtilleryAndRadarsFromEveryFactoryOfTheirSideAndPutsTheirLinesBack) {
  tempFolder folder;
  writeStationaryCampaign(folder, 8);
  scriptedConsole screen;
  runPass(restoreStatics);

  // Artillery first, then radars: the radar takes one unit from both factories.
  EXPECT_EQ(destroyedFlags(), (std::vector<bool>{false, true, false, false, false}));
  // Static51 took one Flak37, 2 to 1; the radar took one unit from each factory, 1 to 0 and 4 to
  // 3.
  EXPECT_EQ(factoryStocks(), (std::vector<std::vector<int>>{{1, 0}, {3}, {9}, {9}}));
  // "Static5" (still lost) is not taken for "Static53": Static51 follows Static50.
  EXPECT_EQ(folder.read("VORNMission.state"),
            windowsLines(stationaryMission({artilleryLine("Static50", "gb"), artilleryLine("Static51", "gb"),
                                            radarLine, artilleryLine("Static53", "gb")})));
  EXPECT_EQ(screen.printed(), "");
}

TEST(restoreStatics, atAnyOtherHourNothingIsRebuiltOrWritten) {
  tempFolder folder;
  // At hour 9 the store, factories and state must stay byte for byte.
  writeStationaryCampaign(folder, 9);
  const std::string objects = folder.read("static.dat");
  const std::string factories = folder.read("factories.dat");
  const std::string state = folder.read("VORNMission.state");
  runPass(restoreStatics);
  EXPECT_EQ(folder.read("static.dat"), objects);
  EXPECT_EQ(folder.read("factories.dat"), factories);
  EXPECT_EQ(folder.read("VORNMission.state"), state);
}

TEST(repairFacilities, repairsAirfieldsAfterMoreThanFourDaysAndPortsAfterMoreThanTwentyAtAnyHour) {
  tempFolder folder;
  const lines buildings = {buildingLine("Static30", "Fordson_N"), buildingLine("Static31", "Fordson_N"),
                           buildingLine("Static32", "Fordson_N"), buildingLine("Static33", "Fordson_N"),
                           buildingLine("Static40", "Unic_P107"), buildingLine("Static41", "Unic_P107"),
                           buildingLine("Static42", "Unic_P107"), buildingLine("Static43", "Unic_P107")};
  lines backup = {artilleryLine("Static50", "gb")};
  backup.insert(backup.end(), buildings.begin(), buildings.end());
  // The state keeps Static50 and buildings[6], Static42, even though its port building stays
  // flagged destroyed; the pass only adds lines back.
  writeStates(folder, stationaryMission(backup), stationaryMission({artilleryLine("Static50", "gb"), buildings[6]}),
              10);
  const long long now = clockSeconds(10);
  const long long day = 86400;
  // Building 3 of the airfield is flagged destroyed without a time: never repaired.
  writeFacilities({now - 4 * day - day / 2, now - 4 * day, now - 4 * day - 1, 0},
                  {now - 20 * day, now - 20 * day - 1, 0, now - 19 * day - day / 2}, true);
  runPass(repairFacilities);

  facilityStore store;
  store.read("missing.mis");
  const facility& field = store.airfields.at(0);
  const facility& harbour = store.ports.at(0);
  // A repair clears both the flag and its time; untimed and recent losses keep both.
  EXPECT_EQ(field.buildingDestroyed, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(field.destroyedAt, (std::array<long long, 4>{0, now - 4 * day, 0, 0}));
  EXPECT_EQ(harbour.buildingDestroyed, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(harbour.destroyedAt, (std::array<long long, 4>{now - 20 * day, 0, 0, now - 19 * day - day / 2}));
  // Repaired lines return after their nearest present backup predecessor: Static30 after Static50,
  // and Static32 after it. Static41, whose neighbours Static40 and Static33 are still lost, goes
  // after Static32 and before Static42.
  EXPECT_EQ(folder.read("VORNMission.state"),
            windowsLines(stationaryMission({artilleryLine("Static50", "gb"), buildings[0], buildings[2], buildings[5],
                                            buildings[6]})));
}

TEST(repairFacilities, aDestructionTimeAtTheEndOfTheRangeLiesInThePastOrTheFuture) {
  tempFolder folder;
  const lines buildings = {buildingLine("Static30", "Fordson_N"), buildingLine("Static31", "Fordson_N")};
  writeStates(folder, stationaryMission(buildings), stationaryMission({}), 10);
  // The earliest possible time counts as more than four days ago and is repaired; the latest lies
  // ahead and is kept.
  constexpr long long earliest = std::numeric_limits<long long>::min();
  constexpr long long latest = std::numeric_limits<long long>::max();
  writeFacilities({earliest, latest, 0, 0}, {0, 0, 0, 0});
  runPass(repairFacilities);

  facilityStore store;
  store.read("missing.mis");
  EXPECT_EQ(store.airfields.at(0).buildingDestroyed, (std::array<bool, 4>{false, true, false, false}));
  // Only Static30's line returns to the empty [Stationary] section.
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(stationaryMission({buildings[0]})));
}
