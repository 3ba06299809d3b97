// The pilot's squadron, home airfield and relocation (Vornforge's squadron check).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

// Builds a mission text with the given player line between the main section and an empty air group
// section, in Windows line ends.
std::string missionWithPlayer(const std::string& playerLine) {
  return windowsLines("[MAIN]\n  MAP Land/load.ini\n" + playerLine + "\n[AirGroups]\n");
}

// Three red groups, two of one model, and a blue one; an airfield beside every
// group but the Hurricanes'.
void writeStores(const std::set<std::string>& destroyedGroups = {},
                 const std::set<std::string>& destroyedAirfields = {}) {
  // Groups named in destroyedGroups and airfields named in destroyedAirfields are stored as
  // destroyed. Both stores are written to files, which the pilot's methods read later.
  airGroupStore groups;
  const groupFixture fixtures[] = {
      {"G_RAF_1.01", "Spitfire", "red", 10000, 20000},
      {"G_RAF_2.01", "Spitfire", "red", 30000, 20000},
      {"G_RAF_3.01", "Hurricane", "red", 50000, 20000},
      {"G_LW_1.01", "Bf109", "blue", 90000, 90000},
  };
  // Each fixture is copied, so the destroyed flag is set on the copy and the const array stays
  // unchanged.
  for (groupFixture group : fixtures) {
    group.destroyed = destroyedGroups.count(group.name) > 0;
    addGroup(groups, group);
  }
  groups.write();
  facilityStore facilities;
  const struct {
    const char* name;
    double x, y;
    const char* side;
  } fields[] = {{"Airfield_1", 10500, 20000, "red"},
                {"Airfield_2", 30500, 20000, "red"},
                {"Airfield_9", 90500, 90000, "blue"}};
  for (const auto& f : fields) addAirfield(facilities, f.name, f.x, f.y, destroyedAirfields.count(f.name) > 0, f.side);
  facilities.write();
}

// The message "Old message" lets the tests tell whether checkSquadron replaced it. The home
// airfield is left at the fixture's "Airfield_0".
void writePilot(const tempFolder& folder, const std::string& side, const std::string& squadron) {
  logBookFields fields;
  fields.side = side;
  fields.squadron = squadron;
  fields.message = "Old message";
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBookText(fields));
}

}  // namespace

// The player line's text up to its first '.' is searched for in the group names, and the first
// group holding it is returned: "LW_1" finds "G_LW_1.01". When no group holds it, the text itself
// is returned ("Unknown.010" gives "Unknown"). Only the first player line of the mission counts,
// and an empty text gives "".
TEST(pilotSquadron, findSquadronTakesTheFirstGroupWhoseNameHoldsThePlayerLinesText) {
  const struct {
    const char* mission;
    const char* expected;
  } cases[] = {
      {"  player G_RAF_2.010", "G_RAF_2.01"},
      // Only the text before the first '.' is searched, so a later squadron of a
      // group is found as its first.
      {"  player G_RAF_1.120", "G_RAF_1.01"},
      {"  player LW_1", "G_LW_1.01"},
      {"  player Unknown.010", "Unknown"},
      {"  player Unknown", "Unknown"},
      {"[MAIN]\n  player G_RAF_3.000\n  player G_RAF_2.000", "G_RAF_3.01"},
      {"  player ", ""},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeStores();
    folder.write("mission.mis", missionWithPlayer(c.mission));
    const pilot record;
    EXPECT_EQ(record.findSquadron("mission.mis"), c.expected) << c.mission;
  }
}

// When there is no player line, the text is empty, or the file does not exist, the result is ""
// and "planes.dat" is never read.
TEST(pilotSquadron, withoutAPlayerTextFindSquadronGivesAnEmptyTextAndReadsNoStore) {
  // A damaged "planes.dat" would end the program if the store were read.
  for (const char* mission : {"[MAIN]\n  MAP Land\n", "  player", "  player .010", "[MAIN]\nplayer"}) {
    tempFolder folder;
    folder.write("planes.dat", "damaged\n");
    folder.write("mission.mis", windowsLines(std::string(mission) + "\n"));
    const pilot record;
    EXPECT_EQ(record.findSquadron("mission.mis"), "") << mission;
    EXPECT_EQ(record.findSquadron("missing.mis"), "");
  }
}

// The home airfield is the first airfield in store order lying under 2000 m from the group's
// start. Exactly 2000 m does not count, and a nearer airfield later in the store is not preferred.
// With none near, or with an unknown group, it is "Improvised airfield" and the result is true. A
// near but destroyed airfield is still taken, and the result is false.
TEST(pilotSquadron, theHomeAirfieldIsTheFirstAirfieldStrictlyWithin2000Metres) {
  const struct {
    const char* what;
    double firstX, secondX;  // the group starts at x = 0
    bool firstDestroyed;
    const char* group;
    const char* home;
    bool result;
  } cases[] = {
      {"just inside", 1999, 50000, false, "G", "Airfield_1", true},
      {"at the limit", 2000, 50000, false, "G", "Improvised airfield", true},
      {"second one near", 2000, -1999.5, false, "G", "Airfield_2", true},
      {"both near: store order", 1500, 10, false, "G", "Airfield_1", true},
      {"near and destroyed", 1500, 10, true, "G", "Airfield_1", false},
      {"no such group", 10, 10, false, "Other", "Improvised airfield", true},
  };
  for (const auto& c : cases) {
    airGroupStore groups;
    addGroup(groups, {"G", "Spitfire", "red", 0, 0});
    facilityStore facilities;
    addAirfield(facilities, "Airfield_1", c.firstX, 0, c.firstDestroyed);
    addAirfield(facilities, "Airfield_2", c.secondX, 0);
    pilot record;
    EXPECT_EQ(record.setHomeAirfield(c.group, groups, facilities), c.result) << c.what;
    EXPECT_EQ(record.homeAirfield(), c.home) << c.what;
  }
  // Only x and y count.
  airGroupStore groups;
  addGroup(groups, {"G", "Spitfire", "red", 100, 100});
  facilityStore facilities;
  addAirfield(facilities, "Airfield_7", 100 + 1200, 100 + 1599);
  // In x and y the airfield lies sqrt(1200² + 1599²) ≈ 1999.2 m away, inside the limit. Counting a
  // height of 5000 would put it far outside.
  facilities.airfields.get(0)->buildingZ[0] = 5000;
  pilot record;
  record.setHomeAirfield("G", groups, facilities);
  EXPECT_EQ(record.homeAirfield(), "Airfield_7");
}

// Only the first group bearing the name is checked: the first "B" is destroyed, so a later usable
// "B" does not help. Unknown and empty names give false.
TEST(pilotSquadron, aSquadronHasPlanesWhenItsFirstGroupIsNotDestroyed) {
  airGroupStore groups;
  addGroup(groups, {"A", "Spitfire", "red", 0, 0, false});
  addGroup(groups, {"B", "Spitfire", "red", 0, 0, true});
  addGroup(groups, {"B", "Spitfire", "red", 0, 0, false});
  const pilot record;
  EXPECT_TRUE(record.squadronHasPlanes("A", groups));
  EXPECT_FALSE(record.squadronHasPlanes("B", groups));
  EXPECT_FALSE(record.squadronHasPlanes("C", groups));
  EXPECT_FALSE(record.squadronHasPlanes("", groups));
}

// The walk follows store order and takes a group with the asked group's model and side that is
// neither destroyed nor beside a destroyed airfield. "AtRuins" is skipped because its only near
// airfield is destroyed. The chosen group's airfield becomes the home airfield. Asking from
// "Usable" gives "Later", not "Usable" itself. "Later" has no airfield near, yet it still counts
// as usable. When no group matches, the result is "NoGroup".
TEST(pilotSquadron, anotherSquadronIsTheFirstUsableGroupOfTheSameModelAndSide) {
  airGroupStore groups;
  addGroup(groups, {"Own", "Spitfire", "red", 0, 0, true});
  addGroup(groups, {"OtherModel", "Hurricane", "red", 0, 0});
  addGroup(groups, {"OtherSide", "Spitfire", "blue", 0, 0});
  addGroup(groups, {"Lost", "Spitfire", "red", 0, 0, true});
  addGroup(groups, {"AtRuins", "Spitfire", "red", 20000, 0});
  addGroup(groups, {"Usable", "Spitfire", "red", 40000, 0});
  addGroup(groups, {"Later", "Spitfire", "red", 0, 0});
  facilityStore facilities;
  addAirfield(facilities, "Airfield_1", 20000, 0, true);
  addAirfield(facilities, "Airfield_2", 40000, 0);
  pilot record;
  EXPECT_EQ(record.findOtherSquadron("Own", groups, facilities), "Usable");
  EXPECT_EQ(record.homeAirfield(), "Airfield_2");
  EXPECT_EQ(record.findOtherSquadron("Usable", groups, facilities), "Later");
  EXPECT_EQ(record.findOtherSquadron("OtherModel", groups, facilities), "NoGroup");
  EXPECT_EQ(record.findOtherSquadron("Nobody", groups, facilities), "NoGroup");
  EXPECT_EQ(record.findOtherSquadron("", groups, facilities), "NoGroup");
}

// The squadron of the flown group's player line is compared with the pilot's. In case A it belongs
// to the other side, or the pilot is neutral: he goes back to the initial squadron from
// "DataBackup/VORNMission.state", or from the fallback file when there is no backup. If that
// squadron is lost or its airfield destroyed, he goes to another group of the same model. In case
// B it is another group of his side. In case C it is his own. When nothing usable is left, the
// squadron becomes "NoString" with the no-planes notice. With no mission flown, or a flown group
// not in the store, nothing changes.
TEST(pilotSquadron, theSquadronCheckRelocatesThePilotByTheGroupHeFlew) {
  const std::string a1 =
      "You have relocated to a squadron of the opposing side. Returning You to Your initial squadron! ";
  const std::string a2 =
      "You have relocated to an enemy squadron. You will now be relocated to a friendly squadron! ";
  const std::string b1 = "You have been relocated to another squadron! ";
  const std::string b2 =
      "The squadron You were relocated to lacks planes or an airfield. You have been relocated to another "
      "squadron. ";
  const std::string c2 =
      "Your planes have been attrited or Your airfield destroyed. You have been relocated to another "
      "squadron. ";
  const std::string n = "No planes or no airfields left. ";
  enum backupKind { noBackup, backupWithPlayer, backupWithoutPlayer };
  const struct {
    const char* what;
    const char* side;
    const char* squadron;
    const char* flown;  // nullptr: no "VORNMission.mis"
    std::set<std::string> destroyedGroups;
    std::set<std::string> destroyedAirfields;
    backupKind backup;
    const char* squadronAfter;
    std::string messageAfter;
    const char* homeAfter;
  } cases[] = {
      {"no mission flown yet", "red", "G_RAF_1.01", nullptr, {"G_RAF_1.01"}, {}, backupWithPlayer,
       "G_RAF_1.01", "Old message", "Airfield_0"},
      {"a group no store entry bears", "red", "G_RAF_1.01", "G_XX_9", {}, {}, backupWithPlayer, "G_RAF_1.01",
       "Old message", "Airfield_0"},
      {"A: other side, back to the initial squadron", "red", "G_RAF_2.01", "G_LW_1", {}, {},
       backupWithPlayer, "G_RAF_1.01", a1, "Airfield_1"},
      {"A: without a backup the fallback file names it", "red", "G_RAF_2.01", "G_LW_1", {}, {}, noBackup,
       "G_RAF_3.01", a1, "Improvised airfield"},
      {"A: a backup without a player line", "red", "G_RAF_2.01", "G_LW_1", {}, {}, backupWithoutPlayer,
       "NoString", n, "Improvised airfield"},
      {"A: initial squadron lost", "red", "G_RAF_2.01", "G_LW_1", {"G_RAF_1.01"}, {}, backupWithPlayer,
       "G_RAF_2.01", a2, "Airfield_2"},
      {"A: initial airfield destroyed", "red", "G_RAF_1.01", "G_LW_1", {}, {"Airfield_1"},
       backupWithPlayer, "G_RAF_2.01", a2, "Airfield_2"},
      {"A: nothing of that model left", "red", "G_RAF_1.01", "G_LW_1", {"G_RAF_1.01", "G_RAF_2.01"}, {},
       backupWithPlayer, "NoString", n, "Airfield_2"},
      {"A: a neutral pilot in his own group", "neutral", "G_RAF_1.01", "G_RAF_1", {}, {}, backupWithPlayer,
       "G_RAF_1.01", a1, "Airfield_1"},
      {"B: another group of his side", "red", "G_RAF_1.01", "G_RAF_2", {}, {}, backupWithPlayer,
       "G_RAF_2.01", b1, "Airfield_2"},
      {"B: that group lost", "red", "G_RAF_1.01", "G_RAF_2", {"G_RAF_2.01"}, {}, backupWithPlayer,
       "G_RAF_1.01", b2, "Airfield_1"},
      {"B: that group lost and no other of its model", "red", "G_RAF_1.01", "G_RAF_3", {"G_RAF_3.01"}, {},
       backupWithPlayer, "NoString", n, "Improvised airfield"},
      {"C: his own usable group", "red", "G_RAF_1.01", "G_RAF_1", {"G_RAF_2.01"}, {}, backupWithPlayer,
       "G_RAF_1.01", "Old message", "Airfield_1"},
      {"C: his airfield destroyed", "red", "G_RAF_1.01", "G_RAF_1", {}, {"Airfield_1"}, backupWithPlayer,
       "G_RAF_2.01", c2, "Airfield_2"},
      {"C: his group lost", "red", "G_RAF_2.01", "G_RAF_2", {"G_RAF_2.01"}, {}, backupWithPlayer,
       "G_RAF_1.01", c2, "Airfield_1"},
      {"C: his group lost and no other of its model", "red", "G_RAF_3.01", "G_RAF_3", {"G_RAF_3.01"}, {},
       backupWithPlayer, "NoString", n, "Improvised airfield"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeStores(c.destroyedGroups, c.destroyedAirfields);
    writePilot(folder, c.side, c.squadron);
    if (c.flown != nullptr) {
      // The ".000" suffix is dropped by the search, so the flown text is what is looked up.
      folder.write("VORNMission.mis", missionWithPlayer(std::string("  player ") + c.flown + ".000"));
    }
    // "template.mis" names the Hurricanes. They have no airfield near, so when this file supplies
    // the initial squadron the home becomes "Improvised airfield".
    folder.write("template.mis", missionWithPlayer("  player G_RAF_3.000"));
    if (c.backup != noBackup) {
      std::filesystem::create_directory(folder.path() / "DataBackup");
      folder.write("DataBackup/VORNMission.state",
                   missionWithPlayer(c.backup == backupWithPlayer ? "  player G_RAF_1.010" : ""));
    }
    pilot record;
    // The pilot comes from the log book, so his squadron, side and "Airfield_0" are the values
    // written by writePilot.
    record.read("VORNMission.state");
    record.checkSquadron("template.mis");
    EXPECT_EQ(record.squadron(), c.squadronAfter) << c.what;
    EXPECT_EQ(record.message(), c.messageAfter) << c.what;
    EXPECT_EQ(record.homeAirfield(), c.homeAfter) << c.what;
  }
}

// takeSquadronFrom stores whatever findSquadron gives, so a file that does not exist leaves the
// squadron empty.
TEST(pilotSquadron, takeSquadronFromSetsTheSquadronNamedByTheFile) {
  tempFolder folder;
  writeStores();
  writePilot(folder, "red", "G_RAF_1.01");
  folder.write("mission.mis", missionWithPlayer("  player G_RAF_3.000"));
  pilot record;
  record.read("missing.mis");
  record.takeSquadronFrom("mission.mis");
  EXPECT_EQ(record.squadron(), "G_RAF_3.01");
  record.takeSquadronFrom("missing.mis");
  EXPECT_EQ(record.squadron(), "");
}
