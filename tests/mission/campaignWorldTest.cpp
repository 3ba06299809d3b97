/*
 * Tests that loading a campaign world from a mission template fills its twenty-six lists, and that
 * the first load asks the scripted console and writes six store files while a later load reads
 * them silently. listSizes flattens the list counts so that one comparison with templateSizes
 * checks every list. storeSnapshot joins the files so that two snapshots can be compared byte for
 * byte. Most tests first call firstLoad so that the stores exist, and then edit them through a
 * store class or as text before building a world, a missionText index or a report. A death test
 * checks that an oversized column count ends the process before the column files are written.
 */
#include "mission/campaignWorld.h"

#include <gtest/gtest.h>

#include <sstream>

#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/templateMissionFixtures.h"
#include "support/windowsText.h"
#include "world/core/programForm.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"
#include "worldReport.h"

namespace {

// The six store files that a first load writes. The existence checks and storeSnapshot walk them
// in this order.
const char* const storeFiles[] = {"planes.dat",     "chiefs.dat",     "factories.dat",
                                  "subcontractors.dat", "facilities.dat", "static.dat"};

// Sets the running program form for one scope. The destructor always resets it to vornforge, even
// when an ASSERT inside the scope returns early, so later loads and tests run under vornforge.
struct formGuard {
  explicit formGuard(programForm form) { setProgramForm(form); }
  ~formGuard() { setProgramForm(programForm::vornforge); }
};

// The world's list sizes in the order of its lists.
std::vector<int> listSizes(const campaignWorld& w) {
  // Built as one braced vector so that a single EXPECT_EQ against templateSizes covers all lists
  // and prints both vectors on a mismatch.
  return {w.redFighters.count(),       w.redBombers.count(),        w.redJabos.count(),
          w.blueFighters.count(),      w.blueBombers.count(),       w.blueJabos.count(),
          w.redVehiclects.count(),     w.redTanks.count(),          w.redTrains.count(),
          w.redShips.count(),          w.blueVehiclects.count(),    w.blueTanks.count(),
          w.blueTrains.count(),        w.blueShips.count(),         w.redFactories.count(),
          w.redSubcontractors.count(), w.blueFactories.count(),     w.blueSubcontractors.count(),
          w.redAirfields.count(),      w.redPorts.count(),          w.blueAirfields.count(),
          w.bluePorts.count(),         w.redArtillery.count(),      w.redRadars.count(),
          w.blueArtillery.count(),     w.blueRadars.count()};
}

// Expected counts, position by position with listSizes: 4 red fighters first, 2 blue bombers
// fifth, 3 red tanks eighth, 1 blue ship fourteenth, then one red factory, one red subcontractor,
// one red airfield, one blue port, red artillery and radar, and blue artillery.
const std::vector<int> templateSizes = {4, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0,
                                        1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0};

// Each file's text follows its name, so text that moves from one file to another still changes the
// snapshot.
std::string storeSnapshot(const tempFolder& folder) {
  std::string all;
  for (const char* name : storeFiles) all += std::string(name) + ":\n" + folder.read(name);
  return all;
}

// Loads the template once with its answers, so that the six files exist.
void firstLoad(tempFolder& folder) {
  // The answers must be in place before construction, because this load asks while it builds the
  // stores.
  folder.write("world.mis", windowsFormWithMark(worldTemplateLines()));
  scriptedConsole script(worldTemplateAnswers());
  // The world itself is thrown away; only the files it writes are needed.
  const campaignWorld world("world.mis");
}

}  // namespace

TEST(campaignWorld, loadsBothSidesFromATemplateAndWritesTheSixFiles) {
  tempFolder folder;
  folder.write("world.mis", windowsFormWithMark(worldTemplateLines()));
  scriptedConsole script(worldTemplateAnswers());
  const campaignWorld world("world.mis");
  // The file name is streamed so that a failure shows which file is missing.
  for (const char* name : storeFiles) EXPECT_TRUE(folder.exists(name)) << name;
  EXPECT_EQ(listSizes(world), templateSizes);

  // These values come from the template's first red group: its first waypoint is a TAKEOFF at
  // (50000, 50000, 0).
  const fighter& leader = world.redFighters.at(0);
  EXPECT_EQ(leader.typeTag, "fighter");
  EXPECT_EQ(leader.groupName, "W_RAF_1.01");
  EXPECT_EQ(leader.aircraftType, "ModelF");
  EXPECT_DOUBLE_EQ(leader.serviceCeiling, 9000);
  EXPECT_DOUBLE_EQ(leader.waypoints[0].x, 50000);
  EXPECT_DOUBLE_EQ(leader.waypoints[0].y, 50000);
  EXPECT_DOUBLE_EQ(leader.waypoints[0].z, 0);
  EXPECT_EQ(leader.waypointKinds[0], "TAKEOFF");
  EXPECT_EQ(leader.lastWaypoint(), 0);
  EXPECT_EQ(world.redFighters.at(1).skin, "custom.jpg");
  EXPECT_EQ(world.redFighters.at(3).aircraftName, "11");
  EXPECT_EQ(world.blueBombers.at(0).detonators.count, 1);

  // The chief's three units become three tanks with indices 0 to 2, and each tank's first route
  // point is expected to be unset.
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(world.redTanks.at(u).unitIndex, u);
    EXPECT_EQ(world.redTanks.at(u).chiefName, "0_Chief");
    EXPECT_FALSE(world.redTanks.at(u).route[0].isSet());
  }
  EXPECT_EQ(world.redFactories.at(0).kind, "factory");
  EXPECT_EQ(world.redFactories.at(0).name, "Factory_0");
  // The airfield x of 50100 is the same value that the program-form test below expects under
  // vornforge after one building is destroyed.
  EXPECT_DOUBLE_EQ(world.redFactories.at(0).location.x, 100000);
  EXPECT_EQ(world.redSubcontractors.at(0).kind, "subcontractor");
  EXPECT_EQ(world.redAirfields.at(0).name, "Airfield_0");
  EXPECT_DOUBLE_EQ(world.redAirfields.at(0).location.x, 50100);
  EXPECT_EQ(world.bluePorts.at(0).kind, "port");
  EXPECT_EQ(world.redArtillery.at(0).objectName, "Static50");
  EXPECT_EQ(world.redRadars.at(0).objectName, "Static52");
}

TEST(campaignWorld, aSecondLoadReadsTheFilesAndAsksNothing) {
  tempFolder folder;
  firstLoad(folder);
  // Taken before the second load so that the last check shows the load left every file unchanged.
  const std::string written = storeSnapshot(folder);
  // A console without answers: printed() must stay empty, so the load may print no prompt at all.
  scriptedConsole silent;
  const campaignWorld again("world.mis");
  EXPECT_EQ(silent.printed(), "");
  EXPECT_EQ(listSizes(again), templateSizes);
  EXPECT_EQ(storeSnapshot(folder), written);
}

TEST(campaignWorld, theIndexFindsTheSiteBuildingsOfTheWrittenStores) {
  tempFolder folder;
  firstLoad(folder);
  // The index is built from the same mission after the stores exist, and it is expected to hold 40
  // entries.
  const missionText text("world.mis");
  EXPECT_EQ(text.entryTag.count(), 40);
  int siteBuildings = 0;
  for (int k = 0; k < text.entryTag.count(); ++k) {
    const std::string line = text.lines.copyAt(text.entryLine.copyAt(k));
    // Site buildings are recognised only by these three object names in their line.
    if (line.find("Bicycle") != std::string::npos || line.find("Fordson_N") != std::string::npos ||
        line.find("Unic_P107") != std::string::npos) {
      ++siteBuildings;
      // The tag must stand right after the two-space indent, so an entry points at the line of the
      // object it names.
      EXPECT_EQ(line.substr(2, text.entryTag.copyAt(k).size()), text.entryTag.copyAt(k));
    }
  }
  // 16 is 4 marker lines for each of the template's 4 sites (red factory, red subcontractor, red
  // airfield, blue port).
  EXPECT_EQ(siteBuildings, 16);
}

TEST(campaignWorld, aBicycleThatIsNoSiteBuildingHasNoEntry) {
  tempFolder folder;
  firstLoad(folder);
  // A marker added after the stores were written belongs to no site.
  templateMissionParts mission;
  // Static9 is added to the default parts only after firstLoad has written the stores.
  mission.stationary.push_back("Static9 Stationary.Bicycle gb 10.00 10.00 0.00");
  folder.write("world.mis", mission.text());
  const missionText text("world.mis");
  for (int k = 0; k < text.entryTag.count(); ++k) EXPECT_NE(text.entryTag.copyAt(k), "Static9");
  // The count stays at the 40 entries of the template, so the new line gained no entry.
  EXPECT_EQ(text.entryTag.count(), 40);
}

TEST(campaignWorld, theWindowsFormOfATemplateGivesTheSameWorldAndIndex) {
  std::string plain;
  std::string windows;
  {
    // Each form gets a fresh folder and its own answers, so both loads start without store files
    // and ask the same questions.
    tempFolder folder;
    folder.write("world.mis", worldTemplateLines());
    scriptedConsole script(worldTemplateAnswers());
    std::ostringstream report;
    reportWorld("world.mis", report);
    plain = report.str();
  }
  {
    tempFolder folder;
    folder.write("world.mis", windowsFormWithMark(worldTemplateLines()));
    scriptedConsole script(worldTemplateAnswers());
    std::ostringstream report;
    reportWorld("world.mis", report);
    windows = report.str();
  }
  // The whole report, including the index, must not depend on the line form of the mission file.
  EXPECT_EQ(plain, windows);
  EXPECT_NE(plain.find("red fighters 4\n"), std::string::npos);
  // The index line for the group W_RAF_1.01 reads 5 in the report.
  EXPECT_NE(plain.find("index W_RAF_1.01 5\n"), std::string::npos);
}

TEST(campaignWorld, anAirfieldIsPlacedByTheRunningProgramsRule) {
  tempFolder folder;
  firstLoad(folder);
  // Reads the facility store, marks the listed buildings of the first airfield as destroyed and
  // writes the store back. The silent console allows no prompt during this.
  const auto destroyAirfieldBuildings = [](std::initializer_list<int> buildings) {
    scriptedConsole silent;
    facilityStore store;
    store.read("world.mis");
    for (int b : buildings) store.airfields.get(0)->buildingDestroyed[b] = true;
    store.write();
  };
  // With only building 0 destroyed, vornforge places the airfield at x 50100 and vornhold at x
  // 50200.
  destroyAirfieldBuildings({0});
  const struct {
    programForm form;
    double x;
  } rows[] = {{programForm::vornforge, 50100}, {programForm::vornhold, 50200}};
  for (const auto& row : rows) {
    // The guard is made anew for each row, and each iteration ends by resetting the form to
    // vornforge.
    formGuard guard(row.form);
    scriptedConsole silent;
    const campaignWorld world("world.mis");
    ASSERT_EQ(world.redAirfields.count(), 1);
    EXPECT_DOUBLE_EQ(world.redAirfields.at(0).location.x, row.x);
  }
  // With buildings 0 to 3 all destroyed, vornhold keeps no red airfield.
  destroyAirfieldBuildings({1, 2, 3});
  formGuard vornhold(programForm::vornhold);
  scriptedConsole silent;
  EXPECT_EQ(campaignWorld("world.mis").redAirfields.count(), 0);
}

TEST(campaignWorld, aMissingSubcontractorsFileBesideFactoriesIsNotWritten) {
  tempFolder folder;
  firstLoad(folder);
  // Only subcontractors.dat is removed; the other five files stay.
  std::filesystem::remove(folder.path() / "subcontractors.dat");
  scriptedConsole silent;
  const campaignWorld world("world.mis");
  // The load still gives one red factory, but it does not create the missing file again.
  EXPECT_FALSE(folder.exists("subcontractors.dat"));
  EXPECT_EQ(world.redFactories.count(), 1);
}

TEST(campaignWorld, planesComeFromTheLivingSlotsOfUsedFlightsWithTheGroupWideFallback) {
  tempFolder folder;
  firstLoad(folder);
  {
    scriptedConsole silent;
    airGroupStore store;
    store.read("world.mis");
    airGroupRoster& fighters = *store.rosters.get(0);  // flight 0: 1 2 3, flight 1: 11
    // Destroys the second slot of flight 0, which is aircraft 2 according to the comment on the
    // roster line.
    fighters.destroyed[0][1] = true;
    fighters.aircraft[2][0] = fighters.aircraft[1][0];  // flight 1 emptied, flight 2 used
    fighters.aircraft[1][0] = noString;
    // Only the group-wide skin slot is set, and all three remaining fighters are expected to carry
    // it.
    fighters.skin[0] = "group.jpg";
    // Serial slot 20 is expected to reach aircraft 11, now in flight 2; the other two keep
    // NoString.
    fighters.serial[20] = "own";
    *store.destroyed.get(1) = true;  // the bomber group
    store.write();
  }
  scriptedConsole silent;
  const campaignWorld world("world.mis");
  EXPECT_EQ(world.blueBombers.count(), 0);
  // 3 = the template's 4 red fighters minus the destroyed slot: aircraft 1 and 3 from flight 0,
  // then 11 from flight 2.
  ASSERT_EQ(world.redFighters.count(), 3);
  const struct {
    const char* aircraftName;
    const char* skin;
    const char* serial;
  } rows[] = {
      {"1", "group.jpg", "NoString"}, {"3", "group.jpg", "NoString"}, {"11", "group.jpg", "own"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(world.redFighters.at(i).aircraftName, rows[i].aircraftName) << i;
    EXPECT_EQ(world.redFighters.at(i).skin, rows[i].skin) << i;
    EXPECT_EQ(world.redFighters.at(i).serial, rows[i].serial) << i;
  }
}

TEST(campaignWorld, objectsBetweenTheColumnsAndTheirRoadsLoadAsInTheUsualOrder) {
  std::string usualFiles;
  std::string usualPrinted;
  std::string usualReport;
  {
    // The reference run uses the usual order and keeps the report, the files and the prompts for
    // comparison.
    tempFolder folder;
    folder.write("world.mis", worldTemplateLines());
    scriptedConsole script(worldTemplateAnswers());
    std::ostringstream report;
    reportWorld("world.mis", report);
    usualReport = report.str();
    usualFiles = storeSnapshot(folder);
    usualPrinted = script.printed();
  }
  // The stationary section moved between "[Chiefs]" and the roads, and a blank
  // line among the columns.
  std::string moved = worldTemplateLines();
  // The cut runs from the Stationary header up to, but not including, the Buildings header.
  const std::size_t from = moved.find("[Stationary]\n");
  const std::size_t to = moved.find("[Buildings]\n");
  const std::string stationary = moved.substr(from, to - from);
  moved.erase(from, to - from);
  // The leading newline adds the blank line, which is the only line the moved text gains.
  moved.insert(moved.find("[0_Chief_Road]\n"), "\n" + stationary);

  tempFolder folder;
  folder.write("world.mis", windowsLines(moved));
  scriptedConsole script(worldTemplateAnswers());
  std::ostringstream report;
  reportWorld("world.mis", report);
  // The same questions and the same six files, so moving the section changed nothing that the load
  // reads.
  EXPECT_EQ(script.printed(), usualPrinted);
  EXPECT_EQ(storeSnapshot(folder), usualFiles);
  // The same world and index entries; the text has one line more, the blank one.
  std::string expectedReport = usualReport;
  expectedReport.replace(expectedReport.find("lines 78\n"), 9, "lines 79\n");
  EXPECT_EQ(report.str(), expectedReport);
}

TEST(campaignWorld, theIndexAsksOnceWhileTheStoresHaveNoFilesAndTheAnswersAreKept) {
  // What building the air groups from the template asks, once.
  std::string oneRound;
  {
    // A separate folder records what reading the air groups alone prints, as the expected single
    // round.
    tempFolder elsewhere;
    elsewhere.write("world.mis", worldTemplateLines());
    scriptedConsole script(worldTemplateAnswers());
    airGroupStore groups;
    groups.read("world.mis");
    oneRound = script.printed();
  }
  ASSERT_NE(oneRound, "");
  // Without the ".dat" files every marker line of a site builds the stores from
  // the template, and with them the air groups; their answers, given at the first
  // line, are kept in "planes.dat" for every later one. The stores built without
  // questions are not written.
  tempFolder folder;
  folder.write("world.mis", worldTemplateLines());
  {
    // The answers are supplied twice, so a second round of questions would find answers; matching
    // oneRound shows the index asked only once.
    scriptedConsole script(std::string(worldTemplateAnswers()) + worldTemplateAnswers());
    const missionText text("world.mis");
    EXPECT_EQ(script.printed(), oneRound);
    EXPECT_EQ(text.entryTag.count(), 40);
  }
  // After indexing, only planes.dat exists; the other stores were built without questions and were
  // not written.
  for (const char* name : storeFiles) EXPECT_EQ(folder.exists(name), std::string(name) == "planes.dat") << name;

  // Neither the load, which writes the other files, nor the same index after it asks.
  scriptedConsole silent;
  { const campaignWorld world("world.mis"); }
  const missionText text("world.mis");
  EXPECT_EQ(silent.printed(), "");
  EXPECT_EQ(text.entryTag.count(), 40);
}

using campaignWorldDeathTest = ::testing::Test;

// One unit more than a column holds stands for counts that would make the load
// create a vehicle per unit until memory runs out.
TEST(campaignWorldDeathTest, aColumnOfMoreUnitsThanItHoldsEndsTheLoadBeforeTheColumnsAreWritten) {
  {
    tempFolder folder;
    firstLoad(folder);
    std::string chiefs = folder.read("chiefs.dat");
    // " tank red 3 " is 12 characters long, so this replaces exactly the red tank column's unit
    // count with 1001.
    chiefs.replace(chiefs.find(" tank red 3 "), 12, " tank red 1001 ");
    folder.write("chiefs.dat", chiefs);
    // Taken before the failing load; the child process must not touch the files.
    const std::string files = storeSnapshot(folder);
    // EXPECT_EXIT runs the block in a child process, which must exit with code 1 and print the
    // corrupt-file message. The console answers "c" to what the load asks.
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          const campaignWorld world("world.mis");
        },
        ::testing::ExitedWithCode(1), "chiefs\\.dat file corrupt!");
    EXPECT_EQ(storeSnapshot(folder), files);
  }
  tempFolder folder;
  templateMissionParts mission;
  // The oversized count sits in the template itself, so the first load asks the template questions
  // before it fails on the column.
  mission.columns[0].chief = "0_Chief Armor.Tank_A gb /num_units 1001";
  folder.write("world.mis", windowsFormWithMark(mission.text()));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script(worldTemplateAnswers() + std::string("c\n"));
        const campaignWorld world("world.mis");
      },
      ::testing::ExitedWithCode(1), "The number of units for 0_Chief");
  // Of the six stores, only planes.dat is left unchecked; the other five must not exist after the
  // failed load.
  for (const char* name : {"chiefs.dat", "factories.dat", "subcontractors.dat", "facilities.dat", "static.dat"}) {
    EXPECT_FALSE(folder.exists(name)) << name;
  }
}
