/*
 * Runs writeMission over the fixture campaign and checks what it writes. A mode-1 pass over the
 * template must give the expected state byte for byte. A later pass from that state must give the
 * expected mission and briefing. The state must read back as the template's index less a fixed set
 * of lost objects, and with the same list sizes. It must also rewrite itself unchanged, and
 * rebuilt databases must come out identical on each rebuild. Each write goes through writeFrom,
 * which reads the world and the text from one file and refreshes the routes before writing.
 */
#include "output/missionWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "campaign/files/modeFlag.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/report/progressReport.h"
#include "campaignExpected.h"
#include "campaignRun.h"
#include "mission/missionText.h"
#include "output/briefingWriter.h"
#include "platform/textFile.h"
#include "world/core/textLines.h"

namespace {

// What the mission generator leaves in the first planes of the two groups it serves.
void serveGroups(campaignWorld& world) {
  // Fills waypoints 1 to 3 of the first red fighter (kinds, speeds, an air-attack target and a
  // landing point), its briefing lines and its group ordinal 1, so the mission and briefing have a
  // served interception to write.
  fighter& interceptor = *world.redFighters.get(0);
  interceptor.waypoints[1] = position(60000, 60000, 1500);
  interceptor.waypointKinds[1] = "NORMFLY";
  interceptor.speeds[1] = 300;
  interceptor.waypoints[2] = position(250000, 200000, 2500);
  interceptor.waypointKinds[2] = "AATTACK_BOMBERS";
  interceptor.speeds[2] = 400;
  interceptor.waypointTargets[2] = "W_LW_2.01 1";
  interceptor.waypoints[3] = position(50000, 50000, 0);
  interceptor.waypointKinds[3] = "LANDING";
  interceptor.briefingLines[0] = "Mission: INTERCEPTION";
  interceptor.briefingLines[1] = "Intercept the bombers over the port.";
  interceptor.briefingLines[2] = "\n\nYou will be flying unescorted!";
  interceptor.groupOrdinal = 1;

  // The first blue bomber gets one ground-attack waypoint on Static1 with dive parameters, a
  // fractional speed of 350.5 and group ordinal 2.
  bomber& striker = *world.blueBombers.get(0);
  striker.waypoints[1] = position(100000, 100000, 2000);
  striker.waypointKinds[1] = "GATTACK_TARG";
  striker.speeds[1] = 350.5;
  striker.waypointTargets[1] = "Static1 0 /GAttackType DIVE /GAttackPasses ALL_OUT";
  striker.briefingLines[0] = "Mission: STRIKE";
  striker.briefingLines[1] = "Bomb the factory.";
  striker.groupOrdinal = 2;
}

// Routes are refreshed from the same text before writing; mode 1 writes the state and mode 0 the
// mission.
void writeFrom(const std::string& file, int flag) {
  campaignWorld world(file);
  const missionText text(file);
  refreshRoutes(world, text);
  modeFlag mode;
  mode.set(flag);
  writeMission(world, text, mode);
}

// The index as tags with their kind, line numbers aside.
std::vector<std::string> indexOf(const missionText& text) {
  std::vector<std::string> entries;
  for (int k = 0; k < text.entryTag.count(); ++k) {
    // An entry that is single is reported as single even if it also starts a block; otherwise it
    // is a start or an end.
    const char* kind = text.entrySingle.at(k) ? "single " : text.entryStarts.at(k) ? "start " : "end ";
    entries.push_back(kind + text.entryTag.at(k));
  }
  return entries;
}

// The tags the template holds that the state is expected to lack after the first write.
const char* const lostNames[] = {"W_RAF_2.01", "2_Chief", "Static2", "Static43", "Static51", "Static52"};

bool isLost(const std::string& entry) {
  for (const char* name : lostNames) {
    // Compares the tag after the first blank, which skips the kind prefix from indexOf; the match
    // is exact, so a longer tag sharing a prefix is not lost.
    if (entry.substr(entry.find(' ') + 1) == name) return true;
  }
  return false;
}

// Counts every list of the world in a fixed order, so two worlds compare list by list in one
// equality.
std::vector<int> listSizes(const campaignWorld& w) {
  return {w.redFighters.count(),   w.redBombers.count(),     w.redJabos.count(),      w.blueFighters.count(),
          w.blueBombers.count(),   w.blueJabos.count(),      w.redVehiclects.count(), w.redTanks.count(),
          w.redTrains.count(),     w.redShips.count(),       w.blueVehiclects.count(), w.blueTanks.count(),
          w.blueTrains.count(),    w.blueShips.count(),      w.redFactories.count(),  w.redSubcontractors.count(),
          w.blueFactories.count(), w.blueSubcontractors.count(), w.redAirfields.count(), w.redPorts.count(),
          w.blueAirfields.count(), w.bluePorts.count(),      w.redArtillery.count(),  w.redRadars.count(),
          w.blueArtillery.count(), w.blueRadars.count()};
}

}  // namespace

TEST(missionWriter, aCampaignGivesItsStateMissionAndBriefingByteForByte) {
  tempFolder folder;
  setUpCampaign(folder);
  const std::string pilotFiles = folder.read("ranks") + folder.read("pilotLogBook");

  // Mode 1 writes only the state; the mission file must not exist yet.
  writeFrom("template.mis", 1);
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(std::string(expectedState)));
  EXPECT_FALSE(folder.exists("VORNMission.mis"));

  {
    campaignWorld world("VORNMission.state");
    const missionText text("VORNMission.state");
    refreshRoutes(world, text);
    serveGroups(world);
    modeFlag mode;
    // A default mode flag writes the mission file, which is checked after the block.
    writeMission(world, text, mode);
    writeBriefing(world, 1);
    EXPECT_EQ(folder.read("VORNMission.briefing"),
              windowsLines(expectedBriefingHead + progressReport(world) + "\n" + expectedBriefingSections));
  }
  EXPECT_EQ(folder.read("VORNMission.mis"), windowsLines(std::string(expectedMission)));
  // Writing the mission and briefing leaves the state as the first pass wrote it.
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(std::string(expectedState)));
  // The pilot files read before any write must come out unchanged.
  EXPECT_EQ(folder.read("ranks") + folder.read("pilotLogBook"), pilotFiles);
}

TEST(missionWriter, theStateReadsBackAsTheTemplateLessWhatWasLost) {
  tempFolder folder;
  setUpCampaign(folder);
  writeFrom("template.mis", 1);

  std::vector<std::string> kept;
  // Expected index: the template's entries in their order, with each lost tag removed.
  for (const std::string& entry : indexOf(missionText("template.mis"))) {
    if (!isLost(entry)) kept.push_back(entry);
  }
  EXPECT_EQ(indexOf(missionText("VORNMission.state")), kept);
  // Lists that lost objects keep their counts, because the world read from the state is compared
  // with the template's.
  EXPECT_EQ(listSizes(campaignWorld("VORNMission.state")), listSizes(campaignWorld("template.mis")));

  // Written again from itself, the state does not change.
  writeFrom("VORNMission.state", 1);
  EXPECT_EQ(folder.read("VORNMission.state"), windowsLines(std::string(expectedState)));
}

// A database deleted so that it is built again is built from the state; the
// database, and the state and mission written from it, come out the same at every
// rebuild. The production sites are built again when "factories.dat" is missing.
TEST(missionWriter, aDatabaseBuiltAgainFromTheStateIsTheSameAtEveryRebuild) {
  const struct {
    const char* database;
    std::vector<const char*> deleted;
  } rows[] = {
      {"planes.dat", {"planes.dat"}},
      {"chiefs.dat", {"chiefs.dat"}},
      {"factories.dat", {"factories.dat"}},
      {"subcontractors.dat", {"factories.dat", "subcontractors.dat"}},
      {"facilities.dat", {"facilities.dat"}},
      {"static.dat", {"static.dat"}},
  };
  const char* const files[] = {"VORNMission.state", "VORNMission.mis"};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.database);
    tempFolder folder;
    setUpCampaign(folder);
    writeFrom("template.mis", 1);
    // Two rebuilds per row; rebuilt[n] holds the database, then the state, then the mission.
    std::vector<std::string> rebuilt[2];
    for (auto& written : rebuilt) {
      // Deleting factories.dat alongside subcontractors.dat is what makes the subcontractors get
      // built again.
      for (const char* name : row.deleted) removeWholeFile(name);
      // Feeds the answers to the prompts a rebuild asks on the console; the console lives only for
      // this pass.
      const scriptedConsole answers(campaignTemplateAnswers());
      writeFrom("VORNMission.state", 1);
      writeFrom("VORNMission.state", 0);
      written.push_back(folder.read(row.database));
      for (const char* name : files) written.push_back(folder.read(name));
    }
    EXPECT_EQ(rebuilt[1][0], rebuilt[0][0]);
    // Offset by one because slot 0 holds the database.
    for (std::size_t f = 0; f < 2; ++f) EXPECT_EQ(rebuilt[1][f + 1], rebuilt[0][f + 1]) << files[f];
  }
}
