/*
 * Checks isDamagedState against a table of mission states, each written with or without a backup
 * into one temporary folder. An empty or cut state is always damaged. A player line must name a
 * group listed in the state or, once the state lost it, in the backup. A section the backup holds
 * may not be missing. A column dropped together with its road is no damage. Each case overwrites
 * the state and either writes or deletes the backup, so no case depends on the one before.
 */
#include "mission/stateDamage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fileCache.h"
#include "support/tempFolder.h"

namespace {

// A state as the writer leaves it, in the parts the check looks at.
const std::string head = "[PARTS]\r\n  core.100\r\n[MAIN]\r\n  MAP Land$English_Channel_1940\r\n  TIME 10\r\n";
// The player name is the first group's name followed by one more character, so removing that
// group's line and sections leaves a player whose group only the backup can account for.
const std::string player = "  player W_RAF_F_11Sqn.011\r\n";
const std::string groups = "[AirGroups]\r\n  W_RAF_F_11Sqn.01\r\n  W_LW_JG_26.01\r\n";
const std::string groupSections = "[W_RAF_F_11Sqn.01]\r\n  Flight0 1\r\n[W_RAF_F_11Sqn.01_Way]\r\n  NORMFLY 0 0 0 300\r\n";
const std::string rest = "[Chiefs]\r\n  0_Chief Armor.Tank gb\r\n[0_Chief_Road]\r\n  0 0 0\r\n[Stationary]\r\n";
const std::string sound = head + player + groups + groupSections + rest;

// Removes only the first occurrence of part; when part is not found the text comes back unchanged.
std::string without(std::string text, const std::string& part) {
  const std::size_t at = text.find(part);
  return at == std::string::npos ? text : text.erase(at, part.size());
}

}  // namespace

TEST(stateDamage, aStateMustNameItsPlayersGroupAndKeepWhatTheBackupExplains) {
  tempFolder folder;
  // Backup for the case where neither file lists the player's group: the same two removals applied
  // to the sound text.
  const std::string backupWithoutPlayersGroup = without(without(sound, "  W_RAF_F_11Sqn.01\r\n"), groupSections);
  const struct {
    const char* what;
    std::string state;
    std::string backup;  // empty: no backup
    bool damaged;
  } cases[] = {
      {"sound", sound, sound, false},
      {"sound, without a backup", sound, "", false},
      {"empty", "", sound, true},
      {"empty, without a backup", "", "", true},
      {"without its player line", without(sound, player), sound, true},
      {"without its player line, without a backup", without(sound, player), "", true},
      {"cut after the map line", sound.substr(0, sound.find("  TIME")), sound, true},
      {"cut after the map line, without a backup", sound.substr(0, sound.find("  TIME")), "", true},
      {"a player of no group", head + "  player Nobody.011\r\n" + groups + groupSections + rest, sound, true},
      {"a player line naming nothing", head + "  player\r\n" + groups + groupSections + rest, "", true},
      // A pilot without planes flies under the backup's line, whose group is gone.
      {"the player's group gone, named in the backup", without(without(sound, "  W_RAF_F_11Sqn.01\r\n"), groupSections),
       sound, false},
      {"the player's group gone, without a backup", without(without(sound, "  W_RAF_F_11Sqn.01\r\n"), groupSections),
       "", true},
      {"the player's group in neither", without(without(sound, "  W_RAF_F_11Sqn.01\r\n"), groupSections),
       backupWithoutPlayersGroup, true},
      {"without its map line", without(sound, "  MAP Land$English_Channel_1940\r\n"), sound, true},
      {"without its map line, nor the backup", without(sound, "  MAP Land$English_Channel_1940\r\n"),
       without(sound, "  MAP Land$English_Channel_1940\r\n"), false},
      {"a section the backup holds", without(sound, "[Stationary]\r\n"), sound, true},
      {"a section the backup holds, without a backup", without(sound, "[Stationary]\r\n"), "", false},
      {"a lost column's road", without(without(sound, "[0_Chief_Road]\r\n  0 0 0\r\n"), "  0_Chief Armor.Tank gb\r\n"),
       sound, false},
  };
  // All cases share one folder, and each case writes its state over the previous case's file.
  for (const auto& c : cases) {
    folder.write("VORNMission.state", c.state);
    if (c.backup.empty()) {
      // A case without a backup must not see the previous case's backup, so the file is deleted
      // directly on disk and noteOutsideChanges is called before the check reads the folder.
      std::filesystem::remove("backup.state");
      noteOutsideChanges();
    } else {
      folder.write("backup.state", c.backup);
    }
    EXPECT_EQ(isDamagedState("VORNMission.state", "backup.state"), c.damaged) << c.what;
  }
}
