#include "nextmission/vornholdRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "exampleFiles.h"
#include "setup/vornforgeRoad.h"
#include "support/folderSnapshot.h"
#include "support/programProcess.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/stores/airGroupStore.h"

namespace {

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Each group's model with the data answered for it, as "planes.dat" holds them.
std::string aircraftDataOfGroups() {
  scriptedConsole quiet;
  airGroupStore groups;
  groups.read("VORNMission.state");
  std::ostringstream data;
  for (int g = 0; g < groups.groupCount(); ++g) {
    data << groups.names.at(g) << ' ' << groups.models.at(g) << ' ' << groups.ceilings.at(g) << ' '
         << groups.radii.at(g) << ' ' << groups.classes.at(g) << '\n';
  }
  EXPECT_EQ(quiet.printed(), "");
  return data.str();
}

// "planes.dat" as a state builds it with the given answers, in a folder of its own.
std::string planesDatBuiltFrom(const std::string& state, const std::string& answers) {
  tempFolder aside;
  aside.write("VORNMission.state", state);
  scriptedConsole screen(answers);
  airGroupStore groups;
  groups.read("VORNMission.state");
  return aside.read("planes.dat");
}

// A run of Vornhold itself in the folder, in a process of its own as the user
// starts it, so that nothing a run before it left in this process counts; what it
// printed, its lines ending in '\n' on every system.
std::string printedByVornhold(const tempFolder& folder, const std::string& answers) {
  programProcess run(VORN_VORNHOLD_PROGRAM, folder.path());
  run.write(answers);
  EXPECT_EQ(run.finish(), 0) << run.output();
  std::string printed = run.output();
  printed.erase(std::remove(printed.begin(), printed.end(), '\r'), printed.end());
  return printed;
}

}  // namespace

TEST(vornholdRoad, anEmptyFolderIsToldToRunVornforgeAndGetsNoCampaignFile) {
  tempFolder folder;
  scriptedConsole screen("c\n");
  EXPECT_EQ(runVornhold(), 0);
  EXPECT_EQ(screen.printed(),
            "Please wait...\n\n\n"
            "The campaign hasn' t been initialized yet.\n"
            "Please, run the Vornforge.exe.\n\n"
            "Press 'c' and then ENTER to continue!\n");
  EXPECT_TRUE(snapshotOf(folder.path()) == folderSnapshot());
}

// The aircraft questions come when "planes.dat" is missing, as after its damage
// report; the store built from the state with the answers is kept for every later
// reader of the run, so each question comes once.
TEST(vornholdRoad, aDeletedPlanesDatAsksEachAircraftQuestionOnce) {
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  {
    scriptedConsole answers(hostFile(examples + "/vornforge-answers.txt"));
    ASSERT_EQ(runVornforge(), 0);
  }
  const std::string aircraftData = aircraftDataOfGroups();
  std::filesystem::remove(folder.path() / "planes.dat");

  const std::string aircraftAnswers =
      "9000 900000 1\n7000 1200000 2\n6500 700000 3\n10000 700000 1\n7500 1500000 2\n6000 600000 3\n";
  // Answers to spare, so that asking again shows in the count, not in the input's end.
  scriptedConsole screen(aircraftAnswers + aircraftAnswers + aircraftAnswers + "c\n");
  ASSERT_EQ(runVornhold(), 0) << screen.printed();
  for (const char* model : {"Kestrel_MkI", "Heron_MkIV", "Harrow_MkII", "Falke_E4", "Adler_P", "Sturm_B"}) {
    EXPECT_EQ(occurrences(screen.printed(), std::string("about the plane ") + model + "\n"), 1) << model;
  }
  EXPECT_EQ(aircraftDataOfGroups(), aircraftData);
}


// A flight that kills the pilot resets the campaign from "DataBackup"; with no
// "planes.dat" there either, the store is built again from the backed-up state
// after the reset. The answers typed before it still hold for the same models:
// each question comes once in the run, and the run leaves the folder as it does
// when both files were built beforehand with those answers.
TEST(vornholdRoad, aResetWithoutPlanesDatAsksEachAircraftQuestionOnce) {
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  {
    scriptedConsole answers(hostFile(examples + "/vornforge-answers.txt"));
    ASSERT_EQ(runVornforge(), 0);
  }
  folder.write("kill.log", hostFile(std::string(VORN_CAMPAIGN_PLAY_DIR) + "/run08.log"));
  std::filesystem::remove(folder.path() / "planes.dat");
  std::filesystem::remove(folder.path() / "DataBackup" / "planes.dat");
  const folderSnapshot flown = snapshotOf(folder.path());
  const std::string aircraftAnswers =
      "9000 900000 1\n7000 1200000 2\n6500 700000 3\n10000 700000 1\n7500 1500000 2\n6000 600000 3\n";

  const std::string backupPlanes = planesDatBuiltFrom(folder.read("DataBackup/VORNMission.state"), aircraftAnswers);
  folder.write("planes.dat", planesDatBuiltFrom(folder.read("VORNMission.state"), aircraftAnswers));
  folder.write("DataBackup/planes.dat", backupPlanes);
  EXPECT_EQ(occurrences(printedByVornhold(folder, "c\n"), "about the plane "), 0);
  ASSERT_EQ(occurrences(folder.read("VORNMission.briefing"), "You have been killed."), 1);
  folderSnapshot answeredBeforehand = snapshotOf(folder.path());
  answeredBeforehand.erase("DataBackup/planes.dat");

  restoreSnapshot(folder.path(), flown);
  // Answers to spare, so that asking again shows in the count, not in the input's end.
  const std::string printed = printedByVornhold(folder, aircraftAnswers + aircraftAnswers + aircraftAnswers + "c\n");
  for (const char* model : {"Kestrel_MkI", "Heron_MkIV", "Harrow_MkII", "Falke_E4", "Adler_P", "Sturm_B"}) {
    EXPECT_EQ(occurrences(printed, std::string("about the plane ") + model + "\n"), 1) << model;
  }
  const folderSnapshot answeredOnce = snapshotOf(folder.path());
  EXPECT_TRUE(answeredOnce == answeredBeforehand) << differencesOf(answeredBeforehand, answeredOnce);
}
