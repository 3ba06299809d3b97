/*
 * Checks that playerActorName reads the mission file in a fresh folder, takes the first line
 * holding "player" and returns it from its tenth character on, even a leading space or an empty
 * rest. A shorter line, no such line, an empty file or no file gives no name.
 */
#include <gtest/gtest.h>

#include "campaign/pilot/playerActorName.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

TEST(playerActorName, isTheFirstPlayerLineFromItsTenthCharacter) {
  const struct {
    const char* mission;
    std::optional<std::string> name;
  } cases[] = {
      {"[MAIN]\n  MAP Land$x\n  player W_RAF_1.000\n  player W_LW_2.000\n", "W_RAF_1.000"},
      {"  player W_RAF_1.000 extra\n", "W_RAF_1.000 extra"},
      {"  xplayer W_RAF_1.000\n", " W_RAF_1.000"},
      {"  player \n  player W_RAF_1.000\n", ""},
      {"  player\n  player W_RAF_1.000\n", std::nullopt},
      {"[MAIN]\n  MAP Land$x\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("VORNMission.mis", windowsLines(c.mission));
    EXPECT_EQ(playerActorName(), c.name) << c.mission;
  }
  tempFolder folder;
  EXPECT_EQ(playerActorName(), std::nullopt);
}
