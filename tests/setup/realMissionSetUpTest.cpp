// Real missions of the mission builder set up as campaigns; the folder lies
// outside the project and the test skips where it is missing.
#include "setup/vornforgeRoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pathText.h"
#include "support/tempFolder.h"
#include "vornforgeSession.h"

namespace fs = std::filesystem;
using namespace vornforgeSession;

namespace {

const fs::path realMissions = systemPath(VORN_REAL_MISSIONS_DIR);

// One answer line (a fighter's data) for each aircraft model of the mission, in
// the order the models first appear: the questions the set-up asks.
std::string planeAnswersFor(const std::string& mission) {
  std::vector<std::string> models;
  std::string answers;
  const std::string key = "Class Aircraft.";
  for (std::size_t at = mission.find(key); at != std::string::npos; at = mission.find(key, at + 1)) {
    const std::size_t from = at + key.size();
    const std::string model = mission.substr(from, mission.find_first_of("\r\n", from) - from);
    bool known = false;
    for (const auto& seen : models) known = known || seen == model;
    if (known) continue;
    models.push_back(model);
    answers += "9000 800000 1\n";
  }
  return answers;
}

// Sets a campaign up from `mission` in the current folder; the mission file written.
std::string setUpFrom(const tempFolder& folder, const std::string& mission, const std::string& name) {
  folder.write("template.mis", mission);
  std::string printed;
  EXPECT_EQ(runSession(freshSetUpAnswers("template.mis", planeAnswersFor(mission)), printed), 0)
      << name << "\n" << printed;
  EXPECT_TRUE(endsWith(printed, closing)) << name;
  return folder.read("VORNMission.mis");
}

}  // namespace

// A mission whose "player" line names a group it does not have (one without air
// groups) is refused as one without a pilot, and nothing is written.
TEST(realMissionSetUpDeathTest, everyMissionWithAPilotGivesACampaignWhoseMissionLoadsAgainAsATemplate) {
  std::error_code missing;
  if (!fs::is_directory(realMissions, missing)) GTEST_SKIP() << "no " << pathText(realMissions);
  int setUps = 0;
  for (const auto& entry : fs::directory_iterator(realMissions)) {
    if (entry.path().extension() != ".mis") continue;
    const std::string mission = fileText(entry.path());
    if (mission.find("player") == std::string::npos) continue;
    const std::string name = pathText(entry.path().filename());
    if (mission.find("[AirGroups]") == std::string::npos) {
      tempFolder folder;
      folder.write("template.mis", mission);
      EXPECT_EXIT(
          {
            scriptedErrorConsole screen(freshSetUpAnswers("template.mis", ""));
            runVornforge();
          },
          ::testing::ExitedWithCode(1), noPilot)
          << name;
      EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"template.mis"}) << name;
      continue;
    }
    std::string written;
    {
      tempFolder folder;
      written = setUpFrom(folder, mission, name);
      ASSERT_NE(written.find("\r\n[FrontMarker]\r\n"), std::string::npos) << name;
    }
    {
      tempFolder folder;
      setUpFrom(folder, written, name + " as written");
    }
    ++setUps;
  }
  EXPECT_GT(setUps, 0);
}
