#include "nextmission/vornholdRoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "exampleFiles.h"
#include "setup/vornforgeRoad.h"
#include "support/folderSnapshot.h"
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

}  // namespace

TEST(vornholdRoad, anEmptyFolderIsToldToRunVornforgeAndGetsNoFile) {
  tempFolder folder;
  scriptedConsole screen("c\n");
  EXPECT_EQ(runVornhold(), 0);
  EXPECT_EQ(screen.printed(),
            "Please wait...\n\n\n"
            "The campaign hasn' t been initialized yet.\n"
            "Please, run the Vornforge.exe.\n\n"
            "Press 'c' and then ENTER to continue!\n");
  EXPECT_TRUE(snapshotOf(folder.path()).empty());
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
