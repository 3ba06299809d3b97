// Promotion as the score grows, and the new log of a killed pilot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

// Ten titles show that the bottom index and the promoted title follow the ranks file written for
// the case.
const std::string tenRanks = "R0\nR1\nR2\nR3\nR4\nR5\nR6\nR7\nR8\nR9\n";

// Writes the ranks table and a log book built from fields, then reads a pilot from them.
pilot pilotFrom(const tempFolder& folder, const logBookFields& fields,
                const std::string& ranks = britishRanks) {
  folder.write("ranks", ranks);
  folder.write("pilotLogBook", logBookText(fields));
  pilot record;
  record.read("VORNMission.state");
  return record;
}

}  // namespace

// The score is hours plus ten per victory, and a lower index is a higher rank. Each whole hundred
// the score strictly passes moves one step up from the table's last index: 100 gives none, 250
// gives two, from 6 to 4. The index stops at 0 and never moves down, and an index past the table
// counts as its last.
TEST(promotion, oneRankEachTimeTheScorePassesAHundredWithItsNotice) {
  const std::string promoted = "You have just been promoted to the rank of ";
  const std::string relocated = "You have been relocated to another squadron! ";
  const struct {
    const char* what;
    const char* hours;
    const char* victories;
    const char* rankIndex;
    // The log book's pending message before promote; NoString means none is pending.
    std::string message;
    // With britishRanks the cases imply 6 is the last index, Pilot Officer 5, Flying Officer 4 and
    // Group Captain 0.
    int rankAfter;
    std::string messageAfter;
    const std::string* ranks;
  } cases[] = {
      {"90 hours", "90", "0", "6", "NoString", 6, "NoString", &britishRanks},
      {"exactly 100", "100", "0", "6", "NoString", 6, "NoString", &britishRanks},
      {"100.5", "100.5", "0", "6", "NoString", 5, promoted + "Pilot Officer. ", &britishRanks},
      {"95 hours and a victory", "95", "1", "6", "NoString", 5, promoted + "Pilot Officer. ", &britishRanks},
      // A victory weighs ten hours: these two straddle the first step, so a
      // change of either weight moves one of them across it.
      {"90 hours and a victory", "90", "1", "6", "NoString", 6, "NoString", &britishRanks},
      {"91 hours and a victory", "91", "1", "6", "NoString", 5, promoted + "Pilot Officer. ", &britishRanks},
      {"700.5 in one step", "700.5", "0", "6", "NoString", 0, promoted + "Group Captain. ", &britishRanks},
      {"far beyond the table", "1e300", "2147483647", "6", "NoString", 0, promoted + "Group Captain. ",
       &britishRanks},
      {"never taken away", "150", "0", "2", "NoString", 2, "NoString", &britishRanks},
      {"the highest rank", "5000", "0", "0", "NoString", 0, "NoString", &britishRanks},
      {"no score", "0", "0", "6", "NoString", 6, "NoString", &britishRanks},
      {"a negative score", "-300", "0", "6", "NoString", 6, "NoString", &britishRanks},
      {"after a relocation", "250", "0", "6", relocated, 4, relocated + " " + promoted + "Flying Officer.",
       &britishRanks},
      {"no planes left", "250", "0", "6", "No planes or no airfields left. ", 4,
       "No planes or no airfields left. ", &britishRanks},
      {"killed", "250", "0", "6", "Ah. You have been killed", 4, "Ah. You have been killed", &britishRanks},
      {"a table of ten", "150", "0", "9", "NoString", 8, promoted + "R8. ", &tenRanks},
      {"a rank index beyond the table", "150", "0", "42", "NoString", 5, promoted + "Pilot Officer. ",
       &britishRanks},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    logBookFields fields;
    fields.hours = c.hours;
    fields.victories = c.victories;
    fields.rankIndex = c.rankIndex;
    fields.message = c.message;
    pilot record = pilotFrom(folder, fields, *c.ranks);
    record.promote();
    EXPECT_EQ(record.rankIndex(), c.rankAfter) << c.what;
    // A pending NoString is replaced by the notice, and a relocation message gets a space and the
    // notice without its trailing space. The no-planes and killed messages keep their text, though
    // the rank still changes.
    EXPECT_EQ(record.message(), c.messageAfter) << c.what;
  }
}

// A second promote on an unchanged score of 350 finds the index already at 3 and appends no second
// notice.
TEST(promotion, promotingTwiceOnTheSameScoreAddsNothing) {
  tempFolder folder;
  logBookFields fields;
  fields.hours = "350";
  fields.message = "NoString";
  pilot record = pilotFrom(folder, fields);
  record.promote();
  const std::string once = record.message();
  record.promote();
  EXPECT_EQ(record.rankIndex(), 3);
  EXPECT_EQ(record.message(), once);
}

// The fresh log zeroes hours and victories, sets alive to 1 and puts the rank back to the last
// index, 6. The killed notice is added after a pending promotion but not repeated when it is
// already the message.
TEST(death, aKilledPilotStartsANewLogInTheInitialSquadronAndIsWritten) {
  const std::string killed = "You have been killed! Your log has been reset. ";
  const std::string promotion = "You have just been promoted to the rank of Pilot Officer. ";
  const struct {
    const char* message;
    std::string messageAfter;
  } cases[] = {
      {"NoString", killed},
      {"You have just been promoted to the rank of Pilot Officer. ", promotion + killed},
      {"You have been killed! Your log has been reset. ", killed},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    // The backup state's player actor, G_RAF_7.010, without its last character gives the squadron
    // G_RAF_7.01, which matches the air group written.
    std::filesystem::create_directory(folder.path() / "DataBackup");
    folder.write("DataBackup/VORNMission.state", windowsLines("[MAIN]\n  player G_RAF_7.010\n"));
    airGroupStore groups;
    addGroup(groups, {"G_RAF_7.01"});
    groups.write();
    logBookFields fields;
    fields.hours = "321.5";
    fields.victories = "12";
    fields.alive = "0";
    fields.rankIndex = "2";
    fields.message = c.message;
    pilot record = pilotFrom(folder, fields);
    record.resetAfterDeath();
    EXPECT_TRUE(record.isAlive());
    EXPECT_EQ(record.message(), c.messageAfter);
    // The whole log is rewritten in this order; the ranks file beside it must stay as written.
    EXPECT_EQ(folder.read("pilotLogBook"),
              "Smith\n0.000000\n0\n1\nG_RAF_7.01\n6\ngb\nred\n" + c.messageAfter + "\nAirfield_0\n@@!&@")
        << c.message;
    EXPECT_EQ(folder.read("ranks"), britishRanks);
  }
}

TEST(death, aLivingPilotIsLeftAsHeIsAndNotWritten) {
  tempFolder folder;
  logBookFields fields;
  fields.hours = "321.5";
  pilot record = pilotFrom(folder, fields);
  // Removing the log book first means its absence afterwards shows that nothing was written for a
  // living pilot.
  std::filesystem::remove(folder.path() / "pilotLogBook");
  record.resetAfterDeath();
  EXPECT_DOUBLE_EQ(record.flightHours(), 321.5);
  EXPECT_EQ(record.message(), "NoString");
  EXPECT_FALSE(folder.exists("pilotLogBook"));
}

TEST(death, withoutABackupStateTheNewLogHasNoSquadronName) {
  tempFolder folder;
  logBookFields fields;
  fields.alive = "0";
  fields.rankIndex = "0";
  // With no backup state the squadron is empty, and with three ranks the reset lands on the last
  // entry, index 2, titled C, whatever the earlier index.
  pilot record = pilotFrom(folder, fields, "A\nB\nC\n");
  record.resetAfterDeath();
  EXPECT_EQ(record.squadron(), "");
  EXPECT_EQ(record.rankIndex(), 2);
  EXPECT_EQ(record.rankTitle(), "C");
}

// NoString is the value that promote and resetAfterDeath treat as no pending message.
TEST(clearMessage, leavesNoPendingMessage) {
  tempFolder folder;
  logBookFields fields;
  fields.message = "You have been relocated to another squadron! ";
  pilot record = pilotFrom(folder, fields);
  record.clearMessage();
  EXPECT_EQ(record.message(), "NoString");
}
