// Vornhold's squadron check: the initial squadron always from the backup state,
// and airfields placed by their first building still standing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/core/programForm.h"

namespace {

struct vornholdForm {
  // Sets the program form for as long as the object lives and puts vornforge back in the
  // destructor, so later code runs under vornforge even when an expectation in the scope fails.
  vornholdForm() { setProgramForm(programForm::vornhold); }
  ~vornholdForm() { setProgramForm(programForm::vornforge); }
};

std::string missionWithPlayer(const std::string& playerLine) {
  // Builds a mission text with the given player line between the main section and an empty air
  // group section, in Windows line ends.
  return windowsLines("[MAIN]\n  MAP Land/load.ini\n" + playerLine + "\n[AirGroups]\n");
}

// Two red Spitfire groups, a red Hurricane group and a blue group, each but the
// Hurricanes beside an airfield of its own.
void writeStores(const std::set<std::string>& destroyedGroups,
                 const std::set<std::string>& destroyedAirfields) {
  // Groups named in destroyedGroups and airfields named in destroyedAirfields are stored as
  // destroyed before both stores are written to files.
  airGroupStore groups;
  const groupFixture fixtures[] = {
      {"G_RAF_1.01", "Spitfire", "red", 10000, 20000},
      {"G_RAF_2.01", "Spitfire", "red", 30000, 20000},
      {"G_RAF_3.01", "Hurricane", "red", 50000, 20000},
      {"G_LW_1.01", "Bf109", "blue", 90000, 90000},
  };
  // Each fixture is copied, so its destroyed flag can be set without touching the const array.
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
  for (const auto& f : fields) {
    addAirfield(facilities, f.name, f.x, f.y, destroyedAirfields.count(f.name) > 0, f.side);
  }
  facilities.write();
}

}  // namespace

// Every case runs twice, once through checkSquadron() and once through
// checkSquadron("template.mis"), and both must agree. In the Vornhold form the initial squadron
// comes only from the backup state. Without a backup, or with one lacking a player line, the
// result is "NoString" with the no-planes notice. With no mission file or no player line, nothing
// changes.
TEST(pilotSquadronVornhold, eachCaseGivesItsSquadronAndItsMessage) {
  const std::string a1 =
      "You have relocated to a squadron of the opposing side. Returning You to Your initial "
      "squadron! ";
  const std::string a2 =
      "You have relocated to an enemy squadron. You will now be relocated to a friendly squadron! ";
  const std::string b1 = "You have been relocated to another squadron! ";
  const std::string b2 =
      "The squadron You were relocated to lacks planes or an airfield. You have been relocated to "
      "another squadron. ";
  const std::string c2 =
      "Your planes have been attrited or Your airfield destroyed. You have been relocated to "
      "another "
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
      {"no mission file",
       "red",
       "G_RAF_2.01",
       nullptr,
       {"G_RAF_2.01"},
       {},
       backupWithPlayer,
       "G_RAF_2.01",
       "Old message",
       "Airfield_0"},
      {"no player line",
       "red",
       "G_RAF_2.01",
       "",
       {},
       {},
       backupWithPlayer,
       "G_RAF_2.01",
       "Old message",
       "Airfield_0"},
      {"A: back to the initial squadron",
       "red",
       "G_RAF_2.01",
       "G_LW_1",
       {},
       {},
       backupWithPlayer,
       "G_RAF_1.01",
       a1,
       "Airfield_1"},
      {"A: the initial squadron lost",
       "red",
       "G_RAF_2.01",
       "G_LW_1",
       {"G_RAF_1.01"},
       {},
       backupWithPlayer,
       "G_RAF_2.01",
       a2,
       "Airfield_2"},
      {"A: nothing of that model left",
       "red",
       "G_RAF_1.01",
       "G_LW_1",
       {"G_RAF_1.01", "G_RAF_2.01"},
       {},
       backupWithPlayer,
       "NoString",
       n,
       "Airfield_2"},
      {"A: no backup state",
       "red",
       "G_RAF_2.01",
       "G_LW_1",
       {},
       {},
       noBackup,
       "NoString",
       n,
       "Improvised airfield"},
      {"A: a backup state without a player line",
       "red",
       "G_RAF_2.01",
       "G_LW_1",
       {},
       {},
       backupWithoutPlayer,
       "NoString",
       n,
       "Improvised airfield"},
      {"A: a neutral pilot",
       "neutral",
       "G_RAF_1.01",
       "G_RAF_1",
       {},
       {},
       backupWithPlayer,
       "G_RAF_1.01",
       a1,
       "Airfield_1"},
      {"B: another group of his side",
       "red",
       "G_RAF_1.01",
       "G_RAF_2",
       {},
       {},
       noBackup,
       "G_RAF_2.01",
       b1,
       "Airfield_2"},
      {"B: that group's airfield destroyed",
       "red",
       "G_RAF_1.01",
       "G_RAF_2",
       {},
       {"Airfield_2"},
       backupWithPlayer,
       "G_RAF_1.01",
       b2,
       "Airfield_1"},
      {"B: no other of that model",
       "red",
       "G_RAF_1.01",
       "G_RAF_3",
       {"G_RAF_3.01"},
       {},
       backupWithPlayer,
       "NoString",
       n,
       "Improvised airfield"},
      {"C: his own usable group",
       "red",
       "G_RAF_1.01",
       "G_RAF_1",
       {"G_RAF_2.01"},
       {},
       noBackup,
       "G_RAF_1.01",
       "Old message",
       "Airfield_1"},
      {"C: his group lost",
       "red",
       "G_RAF_2.01",
       "G_RAF_2",
       {"G_RAF_2.01"},
       {},
       backupWithPlayer,
       "G_RAF_1.01",
       c2,
       "Airfield_1"},
      {"C: his airfield destroyed and no other usable",
       "red",
       "G_RAF_1.01",
       "G_RAF_1",
       {},
       {"Airfield_1", "Airfield_2"},
       backupWithPlayer,
       "NoString",
       n,
       "Airfield_2"},
  };
  // The form is set once for every case and iteration, and is restored when the test ends.
  const vornholdForm form;
  for (const auto& c : cases) {
    for (bool shared : {false, true}) {
      tempFolder folder;
      writeStores(c.destroyedGroups, c.destroyedAirfields);
      logBookFields fields;
      fields.side = c.side;
      fields.squadron = c.squadron;
      fields.message = "Old message";
      folder.write("ranks", britishRanks);
      folder.write("pilotLogBook", logBookText(fields));
      if (c.flown != nullptr) {
        // An empty flown text writes a mission with no player line.
        const std::string player =
            *c.flown == '\0' ? "" : std::string("  player ") + c.flown + ".000";
        folder.write("VORNMission.mis", missionWithPlayer(player));
      }
      // Vornforge's fallback file would name the Hurricanes; Vornhold never reads it.
      folder.write("template.mis", missionWithPlayer("  player G_RAF_3.000"));
      if (c.backup != noBackup) {
        std::filesystem::create_directory(folder.path() / "DataBackup");
        folder.write("DataBackup/VORNMission.state",
                     missionWithPlayer(c.backup == backupWithPlayer ? "  player G_RAF_1.010" : ""));
      }
      pilot record;
      record.read("VORNMission.state");
      // Shared code calls the form with a file; in Vornhold it is this form.
      if (shared) {
        // This call passes "template.mis", yet the expected results are the same as for the call
        // without a file.
        record.checkSquadron("template.mis");
      } else {
        record.checkSquadron();
      }
      // The label tells apart a failure in the call with a file from one in the call without.
      const std::string label = std::string(c.what) + (shared ? " (shared call)" : "");
      EXPECT_EQ(record.squadron(), c.squadronAfter) << label;
      EXPECT_EQ(record.message(), c.messageAfter) << label;
      EXPECT_EQ(record.homeAirfield(), c.homeAfter) << label;
    }
  }
}

// Building 0 lies inside the limit but is destroyed. Under vornforge it still places the airfield,
// so "Airfield_1" is home. Under vornhold the first standing building, at 2050 m, places it, so no
// airfield is near and the home is improvised. Both calls return true.
TEST(pilotSquadronVornhold, anAirfieldLiesAtItsFirstBuildingStillStanding) {
  // Building 0 lies 1950 m from the group's start point, building 1 2050 m.
  airGroupStore groups;
  addGroup(groups, {"G", "Spitfire", "red", 0, 0});
  facilityStore facilities;
  addAirfield(facilities, "Airfield_1", 1950, 0);
  facilities.airfields.get(0)->buildingDestroyed[0] = true;
  pilot record;
  EXPECT_TRUE(record.setHomeAirfield("G", groups, facilities));
  EXPECT_EQ(record.homeAirfield(), "Airfield_1");
  const vornholdForm form;
  EXPECT_TRUE(record.setHomeAirfield("G", groups, facilities));
  EXPECT_EQ(record.homeAirfield(), "Improvised airfield");
}

// The pilot's side is the fixture default. His own first "G_RAF_1.01" entry is usable, but the
// later entry of the same name is blue, so he is sent back to the backup's squadron. The backup's
// "G_RAF_2.010" gives "G_RAF_2.01", with Airfield_2 as its home.
TEST(pilotSquadronVornhold, aUsableOwnSquadronLetsTheWalkGoOnToLaterEntriesOfItsName) {
  // A second entry of the pilot's group name belongs to the other side: the walk
  // reaches it after his own usable entry and sends him back as from a group of
  // the other side.
  tempFolder folder;
  {
    airGroupStore groups;
    addGroup(groups, {"G_RAF_1.01", "Spitfire", "red", 10000, 20000});
    addGroup(groups, {"G_RAF_2.01", "Spitfire", "red", 30000, 20000});
    addGroup(groups, {"G_RAF_1.01", "Bf109", "blue", 90000, 90000});
    groups.write();
    facilityStore facilities;
    addAirfield(facilities, "Airfield_1", 10500, 20000);
    addAirfield(facilities, "Airfield_2", 30500, 20000);
    facilities.write();
  }
  logBookFields fields;
  fields.squadron = "G_RAF_1.01";
  fields.message = "Old message";
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBookText(fields));
  folder.write("VORNMission.mis", missionWithPlayer("  player G_RAF_1.000"));
  std::filesystem::create_directory(folder.path() / "DataBackup");
  folder.write("DataBackup/VORNMission.state", missionWithPlayer("  player G_RAF_2.010"));
  const vornholdForm form;
  pilot record;
  record.read("VORNMission.state");
  // Without a file the call uses only the backup state, which is the Vornhold behaviour.
  record.checkSquadron();
  EXPECT_EQ(record.squadron(), "G_RAF_2.01");
  EXPECT_EQ(record.message(),
            "You have relocated to a squadron of the opposing side. Returning You to Your initial "
            "squadron! ");
  EXPECT_EQ(record.homeAirfield(), "Airfield_2");
}
