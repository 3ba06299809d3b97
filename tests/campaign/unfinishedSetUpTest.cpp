/*
 * Tests isUnfinishedSetUp over folders built file by file. The result is true only when
 * "VORNMission.state" is present with no "VORNMission.mis", no copy in "DataBackup" and no
 * "MissionCount" other than "0". A count that is not a number counts as finished, and other
 * databases make no difference.
 */
#include "campaign/files/unfinishedSetUp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/tempFolder.h"

TEST(unfinishedSetUp, isTheStateWithoutMissionBackupOrCountedMission) {
  using files = std::map<std::string, std::string>;
  const files state = {{"VORNMission.state", "[MAIN]\r\n"}};
  // Adds the state file to a case's files, and insert keeps any entry the case already has.
  const auto with = [&state](files more) {
    more.insert(state.begin(), state.end());
    return more;
  };
  const struct {
    const char* what;
    files folder;
    bool unfinished;
  } cases[] = {
      {"the state alone", state, true},
      {"the state and a count of 0", with({{"MissionCount", "0"}}), true},
      {"the state and its databases", with({{"planes.dat", "x\n"}, {"mode", "0"}}), true},
      {"no state", {{"MissionCount", "0"}}, false},
      {"an empty folder", {}, false},
      {"the state and its mission", with({{"VORNMission.mis", "[MAIN]\r\n"}}), false},
      {"the state and its backup", with({{"DataBackup/VORNMission.state", "[MAIN]\r\n"}}), false},
      {"the state and a mission counted", with({{"MissionCount", "1"}}), false},
      {"the state and a count that is no number", with({{"MissionCount", "x"}}), false},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    // The folder is made in every case, so cases differ only by the files written, and the backup
    // case has somewhere to write.
    std::filesystem::create_directory("DataBackup");
    for (const auto& [name, content] : c.folder) folder.write(name, content);
    EXPECT_EQ(isUnfinishedSetUp(), c.unfinished) << c.what;
  }
}
