// What a flown mission adds to the pilot in Vornhold: hours, victories, death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

// Writes the fixture log book with the given victories and reads it back. The log book exists, so
// the file name passed to read() is not needed to set up a pilot. The fixture's hours are 12.5.
pilot pilotWithVictories(const tempFolder& folder, const std::string& victories) {
  logBookFields fields;
  fields.victories = victories;
  folder.write("ranks", britishRanks);
  folder.write("pilotLogBook", logBookText(fields));
  pilot record;
  record.read("VORNMission.state");
  return record;
}

}  // namespace

// The mission's minutes are added as minutes / 60 hours: 45 gives 12.5 + 0.75 = 13.25. A negative
// duration set directly on the date is subtracted, so -30 gives 12.0.
TEST(pilotFlownMission, theMissionsMinutesAddToTheFlightHours) {
  const struct {
    int minutes;
    double hours;  // the log book holds 12.5
  } cases[] = {{0, 12.5}, {45, 13.25}, {90, 14.0}, {1, 12.5 + 1.0 / 60.0}, {-30, 12.0}};
  for (const auto& c : cases) {
    tempFolder folder;
    // The clock file is written before campaignDate is built. The next test relies on this file
    // for its 08:00 start.
    folder.write("campaignTime", "0\n0\n0\n0\n0\n70\n");
    campaignDate date;
    date.missionDuration = c.minutes;
    pilot record = pilotWithVictories(folder, "3");
    record.addFlightHours(date);
    EXPECT_DOUBLE_EQ(record.flightHours(), c.hours) << c.minutes;
    // Hours accumulate without rounding.
    record.addFlightHours(date);
    // A second call adds the same amount again, so 45 minutes twice gives 12.5 + 1.5 = 14.0.
    EXPECT_DOUBLE_EQ(record.flightHours(), 12.5 + 2 * (c.hours - 12.5)) << c.minutes;
  }
}

// As Vornhold takes a flown mission's time: read from the log, the clock moved on
// by it and an hour more, the pilot credited with it.
TEST(pilotFlownMission, aNegativeDurationNeitherTurnsTheClockBackNorTakesFlightHours) {
  // readMissionDuration takes the bracketed number from "kill.log". Negatives and zero become 0
  // minutes, and values above campaignDate::longestMission are cut to it. The clock therefore
  // always moves forward, by at least the extra hour.
  const struct {
    const char* duration;
    int minutes;
    int hour;       // the clock starts at 08:00
    double hours;   // the log book holds 12.5
  } cases[] = {
      {"[-500]", 0, 9, 12.5},
      {"[-1]", 0, 9, 12.5},
      {"[0]", 0, 9, 12.5},
      {"[45]", 45, 10, 13.25},
      {"[2000000000]", campaignDate::longestMission, 8,
       12.5 + campaignDate::longestMission / 60.0},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("campaignTime", "0\n0\n0\n0\n0\n70\n");
    folder.write("kill.log", std::string("12:00:00 Mission duration ") + c.duration + "\n");
    campaignDate date;
    const long long before = date.toTime();
    date.readMissionDuration();
    EXPECT_EQ(date.missionMinutes(), c.minutes) << c.duration;
    date.snapshot();
    date.advance(date.missionMinutes() + 60);
    EXPECT_GT(date.toTime(), before) << c.duration;
    EXPECT_EQ(date.hour(), c.hour) << c.duration;
    pilot record = pilotWithVictories(folder, "3");
    // The hours credited come from the clamped minutes, so "[-500]" leaves 12.5 and "[45]" gives
    // 13.25.
    record.addFlightHours(date);
    EXPECT_DOUBLE_EQ(record.flightHours(), c.hours) << c.duration;
  }
}

// Only a line that is exactly "KilledByPilot" adds a victory, and only a line that is exactly
// "DeadPilot" kills. A line holding the player's actor name together with "human(0)" also kills.
// That name is the text after "  player " on the first player line of "VORNMission.mis", so a
// nine-character player line yields an empty name that every such line holds. Without a mission
// file, or with a player line too short to name, only the exact lines count. Victories are added
// even after the death line: 5 + 2 = 7.
TEST(pilotFlownMission, victoriesAndDeathComeFromExactLinesAndThePlayersActorName) {
  const char* const flown = "[MAIN]\n  MAP Land$x\n  player W_RAF_1.000\n  player W_LW_2.000\n";
  const struct {
    const char* what;
    std::vector<std::string> log;
    const char* mission;  // nullptr: no "VORNMission.mis"
    int victories;        // the log book holds 5
    bool alive;
  } cases[] = {
      {"three victories", {"KilledByPilot", "x", "KilledByPilot", "KilledByPilot"}, flown, 8, true},
      {"near misses are no victories",
       {" KilledByPilot", "KilledByPilot ", "killedbypilot", "KilledByPilot x", "[KilledByPilot]"},
       flown,
       5,
       true},
      {"dead, and the victories still count",
       {"KilledByPilot", "DeadPilot", "KilledByPilot"},
       flown,
       7,
       false},
      {"near misses are no death",
       {"DeadPilot x", " DeadPilot", "deadpilot", "Dead Pilot"},
       flown,
       5,
       true},
      {"shot down as the player", {"12:00 [0:W_RAF_1.000] human(0) crashed"}, flown, 5, false},
      {"a longer name holding the player's", {"[0:W_RAF_1.0001] human(0)"}, flown, 5, false},
      {"another human", {"[0:W_LW_2.000] human(0)", "[0:W_RAF_1.000] human(1)"}, flown, 5, true},
      {"only the first player line names him", {"[0:W_LW_2.000] human(0)"}, flown, 5, true},
      {"a player line of nine characters names everyone",
       {"[0:W_LW_2.000] human(0)"},
       "  player \n  player W_RAF_1.000\n",
       5,
       false},
      {"no mission file",
       {"[0:W_RAF_1.000] human(0)", "human(0)", "KilledByPilot"},
       nullptr,
       6,
       true},
      {"no player line",
       {"[0:W_RAF_1.000] human(0)", "human(0)"},
       "[MAIN]\n  MAP Land$x\n",
       5,
       true},
      {"a player line too short to name",
       {"[0:W_RAF_1.000] human(0)", "human(0)"},
       "  player\n",
       5,
       true},
      {"an empty log", {}, flown, 5, true},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    pilot record = pilotWithVictories(folder, "5");
    folder.write("kill.log", windowsLines(c.log));
    if (c.mission != nullptr) folder.write("VORNMission.mis", windowsLines(std::string(c.mission)));
    // readKillLog reads "kill.log" and "VORNMission.mis" from the files written just above.
    record.readKillLog();
    EXPECT_EQ(record.victories(), c.victories) << c.what;
    EXPECT_EQ(record.isAlive(), c.alive) << c.what;
  }
}

// Without "kill.log" neither victories nor the alive flag change.
TEST(pilotFlownMission, withoutKillLogThePilotStaysAsHeIs) {
  tempFolder folder;
  pilot record = pilotWithVictories(folder, "5");
  record.readKillLog();
  EXPECT_EQ(record.victories(), 5);
  EXPECT_TRUE(record.isAlive());
}

// At 2147483647 victories a further kill leaves the count unchanged rather than wrapping. A dead
// pilot stays dead after a later log without "DeadPilot".
TEST(pilotFlownMission, aDeadPilotIsNotBroughtBackAndHugeCountsDoNotOverflow) {
  tempFolder folder;
  pilot record = pilotWithVictories(folder, "2147483647");
  folder.write("kill.log", "DeadPilot\nKilledByPilot\n");
  record.readKillLog();
  EXPECT_EQ(record.victories(), 2147483647);
  EXPECT_FALSE(record.isAlive());
  folder.write("kill.log", "KilledByPilot\n");
  record.readKillLog();
  EXPECT_FALSE(record.isAlive());
}
