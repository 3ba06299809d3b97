/*
 * Exercises restoreAirGroups on a mission state and its backup under DataBackup, which these
 * helpers build line by line as Windows text, along with an air group store, factory stocks and a
 * clock hour. Each test writes those files, runs the restore on VORNMission.state, and then reads
 * back three things: the state text, each group's destroyed flag and its lost slots, and the
 * factory stocks. The cases show which lost groups are refilled from their own side's stock, which
 * come back into the [AirGroups] list with backup keys and one take-off point, and where their
 * sections land.
 */
#include "nextmission/restoreAirGroups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "mission/missionText.h"
#include "support/pilotFixtures.h"
#include "support/restoringFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

using lines = std::vector<std::string>;

// Concatenates the parts in the order given, so a mission text reads top to bottom as listed.
lines joined(std::initializer_list<lines> parts) {
  lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The player line sits in this head; the last test's backup without it drops the whole head.
const lines missionHead = {"[PARTS]", "  core.100", "[MAIN]", "  MAP Land$English_Channel_1940", "  TIME 8",
                           "  player W_RAF_2.010"};
// Restored sections must land before these trailing sections, never after them.
const lines missionTail = {"[Stationary]", "  Static50 Artillery.Flak37 gb 120000.00 120000.00 0.00 /timeout 0",
                           "[Buildings]"};

// Each entry gets the two-space indent the mission text uses.
lines airGroupList(const lines& names) {
  lines list = {"[AirGroups]"};
  for (const auto& name : names) list.push_back("  " + name);
  return list;
}

lines keySection(const std::string& name, const std::string& model) {
  return {"[" + name + "]", "  Flight0  1 2", "  Class Aircraft." + model, "  Formation VIC3"};
}

// A group that stayed listed keeps these two waypoints, while a restored one comes back with only
// a take-off line.
lines waySection(const std::string& name) {
  return {"[" + name + "_Way]", "  TAKEOFF 1000.00 1000.00 0.00 0.00", "  NORMFLY 9000.00 9000.00 1500.00 300.00"};
}

lines sections(const std::string& name, const std::string& model) {
  return joined({keySection(name, model), waySection(name)});
}

// How a restored group comes back: its backup keys and one take-off point.
lines restoredSections(const std::string& name, const std::string& model, const std::string& start) {
  // The start text is both coordinates; the tests pass a fixture position with six decimals, so
  // 1000 becomes "1000.000000".
  return joined({keySection(name, model), {"[" + name + "_Way]", "  TAKEOFF " + start + " " + start + " 0 0"}});
}

// Writes the backup and the current state in Windows line endings; the clock hour is what the
// second test varies.
void writeStates(const tempFolder& folder, const lines& backup, const lines& state, int hour) {
  std::filesystem::create_directory("DataBackup");
  folder.write("DataBackup/VORNMission.state", windowsLines(backup));
  folder.write("VORNMission.state", windowsLines(state));
  writeClock(folder, hour);
}

struct groupState {
  groupFixture fixture;
  std::vector<std::pair<int, int>> lostSlots;  // (flight, slot)
};

// Marks lost slots on the roster just added, at index groupCount() - 1, then writes the store once
// for all groups.
void writeGroups(const std::vector<groupState>& groups) {
  airGroupStore store;
  for (const auto& group : groups) {
    addGroup(store, group.fixture);
    airGroupRoster& roster = *store.rosters.get(store.groupCount() - 1);
    // Each pair indexes destroyed[flight][slot].
    for (const auto& slot : group.lostSlots) roster.destroyed[slot.first][slot.second] = true;
  }
  store.write();
}

struct groupReading {
  std::vector<bool> destroyed;
  std::vector<std::vector<bool>> lostSlotsOfFlight0;
};

// Gives, per group in store order, its destroyed flag and flight 0's slots, so test vectors line
// up with the writeGroups order.
groupReading readGroups() {
  airGroupStore store;
  store.read("missing.mis");
  groupReading reading;
  for (int g = 0; g < store.groupCount(); ++g) {
    reading.destroyed.push_back(store.destroyed.at(g));
    const airGroupRoster& roster = store.rosters.at(g);
    reading.lostSlotsOfFlight0.emplace_back();
    // The bound is inclusive: slots 0 to lastSlot(0).
    for (int s = 0; s <= roster.lastSlot(0); ++s) reading.lostSlotsOfFlight0.back().push_back(roster.destroyed[0][s]);
  }
  return reading;
}

// Puts the group at (start, start), which a restored group's take-off line repeats. The side is
// red unless given.
groupFixture group(const std::string& name, const std::string& model, double start, bool destroyed,
                   const std::string& side = "red") {
  groupFixture fixture;
  fixture.name = name;
  fixture.model = model;
  fixture.side = side;
  fixture.x = start;
  fixture.y = start;
  fixture.destroyed = destroyed;
  return fixture;
}

// Opens VORNMission.state anew on each call, so a second call sees what the first one wrote.
void runRestore() {
  missionText state("VORNMission.state");
  campaignDate date;
  restoreAirGroups(state, date);
}

// Four groups in backup order. The restore takes the keys and position of a returning group from
// here.
const lines fullBackup = joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01", "W_LW_1.01", "W_RAF_3.01"}),
                                 sections("W_RAF_1.01", "Spit"), sections("W_RAF_2.01", "Spit"),
                                 sections("W_LW_1.01", "Bf109"), sections("W_RAF_3.01", "Hurri"), missionTail});

}  // namespace

// Lost groups come back into the state's list, and those with lost aircraft are refilled from a
// factory of their side before they return.
TEST(restoreAirGroups, refillsLostGroupsFromStockAndPutsThemBackAfterTheirBackupPredecessors) {
  tempFolder folder;
  const lines state = joined({missionHead, airGroupList({"W_RAF_2.01"}), sections("W_RAF_2.01", "Spit"), missionTail});
  writeStates(folder, fullBackup, state, 8);
  writeGroups({
      // Marked lost without a lost aircraft: back without taking stock.
      {group("W_RAF_1.01", "Spit", 1000, true), {}},
      // Still listed in the state: cleared, but never listed twice.
      {group("W_RAF_2.01", "Spit", 2000, true), {}},
      // Only a ruined factory of its side makes its model.
      {group("W_LW_1.01", "Bf109", 3000, true, "blue"), {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {group("W_RAF_3.01", "Hurri", 4000, true), {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      // Alive, but no longer in the state's list.
      {group("W_RAF_4.01", "Spit", 5000, false), {}},
      // Three in stock for four lost aircraft.
      {group("W_RAF_5.01", "Typhoon", 6000, true), {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
  });
  // A product whose name only contains a model does not count.
  writeFactories({{"red", {{"HurriMk2", 10}, {"Spit", 10}, {"Hurri", 4}, {"Bf109", 5}}}, {"red", {{"Typhoon", 3}}}},
                 {{"blue", {{"Bf109", 20}}}});
  scriptedConsole screen;
  runRestore();

  const groupReading groups = readGroups();
  // Index by index: RAF_1 back, RAF_2 cleared, LW_1 still lost with no stock it may use, RAF_3
  // refilled, RAF_4 lost as unlisted, and RAF_5 short of one aircraft.
  EXPECT_EQ(groups.destroyed, (std::vector<bool>{false, false, true, false, true, true}));
  EXPECT_EQ(groups.lostSlotsOfFlight0[3], (std::vector<bool>{false, false, false, false}));
  // Three Typhoons fill slots 0 to 2, so slot 3 stays lost and the group stays destroyed.
  EXPECT_EQ(groups.lostSlotsOfFlight0[5], (std::vector<bool>{false, false, false, true}));
  // Hurri 4 drops to 0 for RAF_3's four slots, while HurriMk2 keeps its 10. Typhoon 3 drops to 0.
  // Red's Bf109 5 and blue's 20 are untouched.
  EXPECT_EQ(factoryStocks(), (std::vector<std::vector<int>>{{10, 10, 0, 5}, {0}, {20}}));
  // RAF_3 follows RAF_2, though LW_1 sits between them in the backup, since LW_1 stays lost.
  // RAF_1's restored sections come before RAF_2's, which keep both waypoints.
  const lines restored =
      joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01", "W_RAF_3.01"}),
              restoredSections("W_RAF_1.01", "Spit", "1000.000000"), sections("W_RAF_2.01", "Spit"),
              restoredSections("W_RAF_3.01", "Hurri", "4000.000000"), missionTail});
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(restored));
  // An ordinary restore prints nothing.
  EXPECT_EQ(screen.printed(), "");

  // The second pass of the road reads what the first wrote.
  runRestore();
  // The repeat adds no second copy of a restored group and marks no group differently.
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(restored));
  EXPECT_EQ(readGroups().destroyed, (std::vector<bool>{false, false, true, false, true, true}));
}

// Two cases: the clock at hour 9 with factories.dat present, and hour 8 without it. Neither may
// touch planes.dat or the state.
TEST(restoreAirGroups, anotherHourOrNoFactoryChangesAndWritesNothing) {
  tempFolder folder;
  const lines state = joined({missionHead, airGroupList({"W_RAF_2.01"}), sections("W_RAF_2.01", "Spit"), missionTail});
  const struct {
    int hour;
    bool factory;
  } cases[] = {{9, true}, {8, false}};
  for (const auto& c : cases) {
    writeStates(folder, fullBackup, state, c.hour);
    // Cleared each pass, so the second case runs with no factory file left from the first.
    std::filesystem::remove("factories.dat");
    if (c.factory) writeFactories({{"red", {{"Hurri", 10}}}});
    writeGroups({{group("W_RAF_2.01", "Spit", 2000, false), {}},
                 {group("W_RAF_3.01", "Hurri", 4000, true), {{0, 0}, {0, 1}}}});
    // Taken right after writeGroups wrote it, to compare byte for byte after the restore.
    const std::string planes = folder.read("planes.dat");
    runRestore();
    EXPECT_EQ(folder.read("planes.dat"), planes) << c.hour;
    EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(state)) << c.hour;
    // The restore must not create a missing factories.dat.
    EXPECT_EQ(c.factory, folder.exists("factories.dat")) << c.hour;
  }
}

// The placement of a restored group depends on the backup, the state's list and the predecessor's
// sections, and each case removes one of these.
TEST(restoreAirGroups, aGroupGoesBackOnlyWhereTheStateAndTheBackupShowItsPlace) {
  tempFolder folder;
  const lines twoGroups = joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01"}),
                                  sections("W_RAF_1.01", "Spit"), sections("W_RAF_2.01", "Spit"), missionTail});
  const lines threeGroups =
      joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01", "W_RAF_3.01"}), sections("W_RAF_1.01", "Spit"),
              sections("W_RAF_2.01", "Spit"), sections("W_RAF_3.01", "Hurri"), missionTail});
  const lines noList = joined({missionHead, missionTail});
  const lines emptyList = joined({missionHead, airGroupList({}), missionTail});
  const struct {
    const char* label;
    bool withBackup;
    lines backup;
    lines state;
    lines expected;
    std::vector<bool> destroyed;
  } cases[] = {
      {"no backup: refilled, but not listed, so lost again", false, {}, twoGroups, twoGroups, {false, false, true}},
      {"a state without a list takes nothing, and every group is lost", true, threeGroups, noList, noList,
       {true, true, true}},
      {"a backup without a player line: the walk ends at its first entry", true,
       joined({airGroupList({"W_RAF_1.01", "W_RAF_2.01", "W_RAF_3.01"}), sections("W_RAF_1.01", "Spit"),
               sections("W_RAF_2.01", "Spit"), sections("W_RAF_3.01", "Hurri"), missionTail}),
       emptyList,
       joined({missionHead, airGroupList({"W_RAF_3.01"}), restoredSections("W_RAF_3.01", "Hurri", "4000.000000"),
               missionTail}),
       {true, true, false}},
      {"a backup without the group's section", true,
       joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_3.01", "W_RAF_2.01"}), sections("W_RAF_1.01", "Spit"),
               sections("W_RAF_2.01", "Spit"), missionTail}),
       twoGroups, twoGroups, {false, false, true}},
      {"the predecessor has no waypoint section: the sections follow the list", true, threeGroups,
       joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01"}), sections("W_RAF_1.01", "Spit"),
               keySection("W_RAF_2.01", "Spit"), missionTail}),
       joined({missionHead, airGroupList({"W_RAF_1.01", "W_RAF_2.01", "W_RAF_3.01"}),
               restoredSections("W_RAF_3.01", "Hurri", "4000.000000"), sections("W_RAF_1.01", "Spit"),
               keySection("W_RAF_2.01", "Spit"), missionTail}),
       {false, false, false}},
  };
  for (const auto& c : cases) {
    // Each case starts without the previous case's backup folder.
    std::filesystem::remove_all("DataBackup");
    writeStates(folder, c.backup, c.state, 8);
    // writeStates always makes a backup, so the no-backup case deletes it afterwards.
    if (!c.withBackup) std::filesystem::remove_all("DataBackup");
    writeFactories({{"red", {{"Hurri", 10}}}});
    writeGroups({{group("W_RAF_1.01", "Spit", 1000, false), {}},
                 {group("W_RAF_2.01", "Spit", 2000, false), {}},
                 {group("W_RAF_3.01", "Hurri", 4000, true), {{0, 0}, {0, 1}}}});
    runRestore();
    EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(c.expected)) << c.label;
    EXPECT_EQ(readGroups().destroyed, c.destroyed) << c.label;
    // Every case takes two Hurri from 10, leaving 8, even where the group is not listed again and
    // ends up lost.
    EXPECT_EQ(factoryStocks(), (std::vector<std::vector<int>>{{8}})) << c.label;
  }
}
