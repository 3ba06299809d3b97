/*
 * Tests for evaluateKillLog and landedActors. Each test builds a campaign state, a clock file and
 * the store files in a temporary folder, writes a kill.log, runs the evaluation and reads the
 * store files back. The broad test does not hard-code file text. It restores the baseline store
 * files, replays hand-written in-memory changes through the same store classes, and compares the
 * bytes with what the evaluation left. Store reads need the state written first, and reads during
 * setup run while a scriptedConsole supplies the console answers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "flownState.h"
#include "nextmission/evaluateKillLog.h"
#include "nextmission/landedActors.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// Every store in these tests reads from this state file rather than from its own file name.
const char* const stateFile = "VORNMission.state";
// Every whole-folder comparison and the carriage-return check walk these six files.
const char* const storeFiles[] = {"planes.dat",         "chiefs.dat",     "factories.dat",
                                  "subcontractors.dat", "facilities.dat", "static.dat"};

// 10 July 1941, 12:00, the clock after the advance.
const long long clockSeconds = -898689600;

// The clock's first line is clockSeconds, the time the tests expect newly or again destroyed
// airfield buildings to carry.
void writeStateAndClock(const tempFolder& folder) {
  folder.write(stateFile, windowsLines(flownStateLines()));
  folder.write("campaignTime", formatInt64(clockSeconds) + "\n0\n0\n10\n190\n41\n");
}

// The stores as the campaign holds them before the mission: built from the state,
// then a second factory with the first one's buildings, a subcontractor building
// named like a factory building and one whose name lacks the word "Static", an airfield building
// already destroyed long ago and a second artillery object of the first one's name.
void setUpStores(const tempFolder& folder) {
  // The state must exist before any store below reads it.
  writeStateAndClock(folder);
  // The store reads below are answered from this script while it lives, so it spans the whole
  // setup.
  const scriptedConsole script(flownStateAnswers());
  {
    airGroupStore groups;
    groups.read(stateFile);
    groups.write();
    chiefStore chiefs;
    chiefs.read(stateFile);
    chiefs.write();
  }
  industryStore industry;
  industry.read(stateFile);
  // The edits below index element 0 and add a second factory, so exactly one of each must come
  // from the state.
  ASSERT_EQ(industry.factories.count(), 1);
  ASSERT_EQ(industry.subcontractors.count(), 1);
  // The copy keeps the first factory's building names, so one reported static name matches a
  // building in both factories.
  factory second = industry.factories.copyAt(0);
  second.name = "Factory_2";
  industry.factories.addCopy(second);
  // A name without "Static". The broad test reports it first on a "Chief" line, and the expected
  // changes leave this building standing.
  industry.subcontractors.get(0)->buildingNames[1] = "Hangar21";
  industry.subcontractors.get(0)->buildingNames[3] = "Static2";
  industry.write();
  facilityStore facilities;
  facilities.read(stateFile);
  ASSERT_EQ(facilities.airfields.count(), 1);
  // Building 2 is already down at time 1234. The broad test expects a repeat report to restamp it
  // with clockSeconds.
  facilities.airfields.get(0)->buildingDestroyed[2] = true;
  facilities.airfields.get(0)->destroyedAt[2] = 1234;
  facilities.write();
  staticStore objects;
  objects.read(stateFile);
  ASSERT_EQ(objects.artillery.count(), 2);
  ASSERT_EQ(objects.radars.count(), 1);
  // A third artillery object now shares object 0's name. The expected changes mark only index 0.
  objects.artillery.addCopy(objects.artillery.copyAt(0));
  objects.write();
}

// Keyed by file name, so expectSameStores can report which store differs.
std::map<std::string, std::string> storeContents(const tempFolder& folder) {
  std::map<std::string, std::string> contents;
  for (const char* name : storeFiles) contents[name] = folder.read(name);
  return contents;
}

// The store files that the baseline files give after `change`: each store read,
// changed in memory and written.
struct expectedChanges {
  std::function<void(airGroupStore&)> planes = [](airGroupStore&) {};
  std::function<void(chiefStore&)> chiefs = [](chiefStore&) {};
  std::function<void(industryStore&)> industry = [](industryStore&) {};
  std::function<void(facilityStore&)> facilities = [](facilityStore&) {};
  std::function<void(staticStore&)> objects = [](staticStore&) {};
};

// Runs one store's read, change and write, so the expected bytes follow that store's own file
// format.
template <typename store>
void rewrite(const std::function<void(store&)>& change) {
  store records;
  records.read(stateFile);
  change(records);
  records.write();
}

// Overwrites the store files with the baseline, which discards what the evaluation wrote. The
// result must therefore be captured before this is called, as the broad test does.
std::map<std::string, std::string> expectedContents(
    const tempFolder& folder, const std::map<std::string, std::string>& baseline,
    const expectedChanges& changes) {
  for (const auto& [name, content] : baseline) folder.write(name, content);
  rewrite(changes.planes);
  rewrite(changes.chiefs);
  rewrite(changes.industry);
  rewrite(changes.facilities);
  rewrite(changes.objects);
  return storeContents(folder);
}

void expectSameStores(const std::map<std::string, std::string>& got,
                      const std::map<std::string, std::string>& wanted) {
  // at() throws if the evaluation left a wanted file missing. The streamed name tells which file
  // failed.
  for (const auto& [name, content] : wanted) EXPECT_EQ(got.at(name), content) << name;
}

void evaluate() {
  campaignDate date;
  // A default-constructed date; every test evaluates through this helper.
  evaluateKillLog(date);
}

// Linear search by name. On a miss it records a failure and returns 0 so the test goes on without
// indexing out of range.
int chiefNamed(chiefStore& chiefs, const std::string& name) {
  for (int i = 0; i < chiefs.chiefCount(); ++i) {
    if (chiefs.names.at(i) == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

int groupNamed(airGroupStore& groups, const std::string& name) {
  for (int i = 0; i < groups.groupCount(); ++i) {
    if (groups.names.at(i) == name) return i;
  }
  ADD_FAILURE() << "no group " << name;
  return 0;
}

}  // namespace

TEST(evaluateKillLog, marksEveryReportedLossInItsStoreAndNothingElse) {
  tempFolder folder;
  setUpStores(folder);
  // Captured before the kill.log exists, so it is the state the expected changes start from.
  const auto baseline = storeContents(folder);
  folder.write("kill.log", windowsLines(std::vector<std::string>{
                               "12:00:01 Mission duration [75]",
                               // Columns: a name reported twice counts once; "0_Chief" is
                               // part of every unit name here, "10_Chief" of two.
                               "12:01:00 Chief destroyed [0:0_Chief1]",
                               "12:01:05 Chief destroyed [0:0_Chief1]",
                               "12:02:00 Chief destroyed [0:10_Chief0] by human",
                               "12:02:30 Chief destroyed [0:10_Chief1]",
                               "12:03:00 Chief destroyed [0:Tank7]",
                               "12:03:30 Chief Landed [0:0_Chief3]",
                               // Buildings and objects: one name in two factories and a
                               // subcontractor, an airfield building hit again, a shared
                               // artillery name, a radar, and names known nowhere.
                               "12:04:00 Static destroyed [0:Static2]",
                               "12:04:10 Static destroyed [0:Static31]",
                               "12:04:20 Static destroyed [0:Static32]",
                               "12:04:30 Static destroyed [0:Static50]",
                               "12:04:40 Static destroyed [0:Static52]",
                               "12:04:50 Static destroyed [0:Static99]",
                               // A unit name before a line of both kinds keeps it out of
                               // the static losses; a fresh name of both kinds is both.
                               "12:05:00 Chief hit [0:Hangar21]",
                               "12:05:10 Chief Static hit [0:Hangar21]",
                               "12:05:20 Chief Static hit [0:Static22]",
                               // Aircraft: slot 1 of flight 0 is named "2", a name that
                               // flight 1 bears as well; the landed one and the human one
                               // are no losses; slot 9 and flight 7 do not exist.
                               "12:06:00 [0:W_RAF_1.0101] shot down",
                               "12:06:10 [0:W_RAF_1.0102] shot down",
                               "W_RAF_1.0102 Landed",
                               "12:06:20 [0:W_LW_2.0101] human(0) shot down",
                               "12:06:30 [0:W_LW_2.0200] shot down",
                               "12:06:40 [0:W_RAF_1.0109] shot down",
                               "12:06:50 [0:W_RAF_1.0170] shot down",
                               "12:07:00 [0:W_RAF_1.01xy] shot down",
                               "12:07:10 NONAME [0:W_LW_2.0100]",
                               "KilledByPilot",
                               "DeadPilot",
                               // Lines that name nothing.
                               "",
                               "no brackets at all",
                               "12:08:00 ]0:W_LW_2.0100[",
                               "12:08:10 [0:] shot down",
                               "12:08:20 [0]",
                               "[",
                           }));
  // Evaluates the log against the stores setUpStores wrote.
  evaluate();
  // Read before expectedContents overwrites the same files.
  const auto got = storeContents(folder);

  expectedChanges changes;
  // "0_Chief" starts at 5 and loses 0_Chief1, 10_Chief0 and 10_Chief1, each counted once: 5 - 3 =
  // 2. Tank7 names no column, and the landed unit is no loss. "10_Chief" starts at 1 and loses two
  // units, which stops at 0.
  changes.chiefs = [](chiefStore& chiefs) {
    *chiefs.unitsLeft.get(chiefNamed(chiefs, "0_Chief")) = 2;
    *chiefs.unitsLeft.get(chiefNamed(chiefs, "10_Chief")) = 0;
  };
  // Index 1 of both factories, because the second factory copies the first one's building names.
  changes.industry = [](industryStore& industry) {
    industry.factories.get(0)->buildingDestroyed[1] = true;
    industry.factories.get(1)->buildingDestroyed[1] = true;
    industry.subcontractors.get(0)->buildingDestroyed[2] = true;
  };
  // Building 1 is newly destroyed at the clock time. Building 2, already down at 1234, gets the
  // clock time again.
  changes.facilities = [](facilityStore& facilities) {
    airfield& field = *facilities.airfields.get(0);
    field.buildingDestroyed[1] = true;
    field.destroyedAt[1] = clockSeconds;
    field.destroyedAt[2] = clockSeconds;
  };
  changes.objects = [](staticStore& objects) {
    objects.artillery.get(0)->destroyed = true;
    objects.radars.get(0)->destroyed = true;
  };
  // W_RAF_1.0101 is flight 0 slot 1, aircraft "2". Flight 1's slot 1 also holds "2", so both are
  // marked. W_LW_2.02's only aircraft is lost, which also ends that group.
  changes.planes = [](airGroupStore& groups) {
    airGroupRoster& red = *groups.rosters.get(groupNamed(groups, "W_RAF_1.01"));
    red.destroyed[0][1] = true;
    red.destroyed[1][1] = true;
    *groups.destroyed.get(groupNamed(groups, "W_LW_2.02")) = true;
    groups.rosters.get(groupNamed(groups, "W_LW_2.02"))->destroyed[0][0] = true;
  };
  expectSameStores(got, expectedContents(folder, baseline, changes));
  // The expected changes are changes indeed.
  for (const char* name : storeFiles) EXPECT_NE(got.at(name), baseline.at(name)) << name;
}

// Each case names the lost units, and each column loses one unit per lost name that contains the
// column's name. In the first case, "10_Chief0" holds both "0_Chief" and "10_Chief" while
// "0_Chief1" holds only "0_Chief", giving 3, 4 and 5.
TEST(evaluateKillLog, aColumnLosesOneUnitForEveryLostUnitWhoseNameHoldsItsName) {
  const struct {
    const char* label;
    std::vector<std::string> units;
    int left0, left10, left1;  // "0_Chief", "10_Chief", "1_Chief"; each had 5
  } cases[] = {
      {"a column first met after a unit that holds it", {"10_Chief0", "0_Chief1"}, 3, 4, 5},
      {"a name holding a column twice counts once", {"0_Chief1", "x0_Chief0_Chief3"}, 3, 5, 5},
      {"a column found after an earlier 'f' of a name", {"1_Chief0", "a_fire1_Chief2"}, 5, 5, 3},
      {"a unit named like its column", {"0_Chief"}, 4, 5, 5},
      {"no column holds a name without an 'f'", {"Tank7", "0_Chie1"}, 5, 5, 5},
      // "0_Chief" is in every name but no lost unit belongs to it: it loses none.
      {"never below 0", {"10_Chief0", "10_Chief1", "10_Chief2", "10_Chief3", "10_Chief4",
                         "10_Chief5"}, 5, 0, 5},
      {"a name that parts from a column after an earlier 'f'", {"10_Chief4", "f20_Chief1"}, 5, 4, 5},
      {"columns that end alike and part at several places", {"0_Chief1", "ab1_Chief2", "b1_Chief3"},
       4, 5, 5},
      // Long names, their columns met first or last: a column at the end of a
      // long one, and one after a long run of 'f's.
      {"long names, the long columns first",
       {std::string(3000, 'y') + "10_Chief2", std::string(3000, 'f') + "1_Chief0", "0_Chief1",
        "1_Chief3", "10_Chief4"}, 2, 3, 3},
      {"long names, the long columns last",
       {"10_Chief4", "1_Chief3", "0_Chief1", std::string(3000, 'f') + "1_Chief0",
        std::string(3000, 'y') + "10_Chief2"}, 2, 3, 3},
  };
  // A fresh folder per case, so no case sees another's counts.
  for (const auto& c : cases) {
    tempFolder folder;
    writeStateAndClock(folder);
    {
      const scriptedConsole script(flownStateAnswers());
      chiefStore chiefs;
      chiefs.read(stateFile);
      // Every column starts at 5, so the expected values are 5 minus the losses counted.
      for (int i = 0; i < chiefs.chiefCount(); ++i) *chiefs.unitsLeft.get(i) = 5;
      chiefs.write();
    }
    std::vector<std::string> log;
    // One "Chief destroyed" line per unit, all in the same form.
    for (const std::string& unit : c.units) log.push_back("12:01:00 Chief destroyed [0:" + unit + "]");
    folder.write("kill.log", windowsLines(log));
    evaluate();
    chiefStore after;
    after.read(stateFile);
    EXPECT_EQ(after.unitsLeft.at(chiefNamed(after, "0_Chief")), c.left0) << c.label;
    EXPECT_EQ(after.unitsLeft.at(chiefNamed(after, "10_Chief")), c.left10) << c.label;
    EXPECT_EQ(after.unitsLeft.at(chiefNamed(after, "1_Chief")), c.left1) << c.label;
  }
}

// A store counts as rewritten when its file has lost the carriage returns it was given before the
// run.
TEST(evaluateKillLog, rewritesOnlyTheStoresOfTheKindsReported) {
  const struct {
    const char* label;
    std::vector<std::string> log;
    std::vector<std::string> rewritten;
  } cases[] = {
      {"aircraft only", {"[0:W_LW_2.0200] shot down"}, {"planes.dat"}},
      {"one column", {"Chief [0:0_Chief1]"}, {"chiefs.dat"}},
      {"a name known nowhere",
       {"Static [0:Static99]"},
       {"factories.dat", "subcontractors.dat", "facilities.dat", "static.dat"}},
      {"a landing that begins with a blank names nobody and excuses no aircraft",
       {" Landed", "[0:W_LW_2.0200] shot down"},
       {"planes.dat"}},
      {"only lines that name nothing", {"Chief Static shot down", "[0:] x", "]ab[cdef"}, {}},
      {"an empty log", {}, {}},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    // Each case starts from the same stores, written anew.
    setUpStores(folder);
    // Files saved on Windows: a store written anew loses the carriage returns.
    for (const char* name : storeFiles) folder.write(name, windowsLines(folder.read(name)));
    folder.write("kill.log", windowsLines(c.log));
    evaluate();
    for (const char* name : storeFiles) {
      bool expected = false;
      // True only if this file is in the case's rewritten list.
      for (const auto& rewritten : c.rewritten) expected = expected || rewritten == name;
      // No '\r' left means the evaluation wrote the file. Any '\r' left means it did not.
      EXPECT_EQ(folder.read(name).find('\r') == std::string::npos, expected)
          << c.label << ": " << name;
    }
  }
}

// Only the state and the clock exist. Without a kill.log, no store file may be created.
TEST(evaluateKillLog, withoutKillLogNothingIsReadOrWritten) {
  tempFolder folder;
  writeStateAndClock(folder);
  evaluate();
  for (const char* name : storeFiles) EXPECT_FALSE(folder.exists(name)) << name;
}

// W_LW_2.01 is marked destroyed beforehand. A loss that does not find a valid aircraft must not
// fall back to the red group's aircraft "1".
TEST(evaluateKillLog, aGroupAlreadyDestroyedStaysSoAndAnAircraftNameIsNeverReused) {
  tempFolder folder;
  setUpStores(folder);
  {
    airGroupStore groups;
    groups.read(stateFile);
    *groups.destroyed.get(groupNamed(groups, "W_LW_2.01")) = true;
    groups.write();
  }
  const std::string before = folder.read("planes.dat");
  // The first loss names aircraft "1" of the blue group; the others find no
  // aircraft name and must not mark "1" again in the red group.
  folder.write("kill.log", windowsLines(std::vector<std::string>{
                               "[0:W_LW_2.0100] shot down", "[0:W_RAF_1.0109] shot down",
                               "[0:W_RAF_1.0170] shot down", "[0:W_RAF_1.0] shot down"}));
  evaluate();
  airGroupStore groups;
  groups.read(stateFile);
  const int blue = groupNamed(groups, "W_LW_2.01");
  EXPECT_TRUE(groups.rosters.at(blue).destroyed[0][0]);
  EXPECT_FALSE(groups.rosters.at(blue).destroyed[0][1]);
  EXPECT_TRUE(groups.destroyed.at(blue));
  const airGroupRoster& red = groups.rosters.at(groupNamed(groups, "W_RAF_1.01"));
  for (int f = 0; f < airGroupRoster::flightCapacity; ++f) {
    for (int s = 0; s < airGroupRoster::slotsPerFlight; ++s)
      EXPECT_FALSE(red.destroyed[f][s]) << f << s;
  }
  // Marking the blue slot must still change the file, even though the group was already destroyed.
  EXPECT_NE(folder.read("planes.dat"), before);
}

TEST(evaluateKillLog, aGroupIsJudgedAfterEachLossSoACountBelowItsSlotsStillEndsIt) {
  tempFolder folder;
  setUpStores(folder);
  {
    // The blue group's flight holds two aircraft, its count says one.
    airGroupStore groups;
    groups.read(stateFile);
    *groups.aircraftCounts.get(groupNamed(groups, "W_LW_2.01")) = 1;
    groups.write();
  }
  folder.write("kill.log", windowsLines(std::vector<std::string>{"[0:W_LW_2.0100] shot down",
                                                                 "[0:W_LW_2.0101] shot down"}));
  evaluate();
  airGroupStore groups;
  groups.read(stateFile);
  const int blue = groupNamed(groups, "W_LW_2.01");
  // The second loss is still marked after the group is destroyed.
  EXPECT_TRUE(groups.rosters.at(blue).destroyed[0][0]);
  EXPECT_TRUE(groups.rosters.at(blue).destroyed[0][1]);
  // No aircraft left after the first loss: destroyed then, and it stays so.
  EXPECT_TRUE(groups.destroyed.at(blue));
}

// After the day's refills the flown mission can list a group's aircraft at other
// places than the state, which was written before them.
TEST(evaluateKillLog, anAircraftIsTheOneAtItsPlaceInTheFlownMission) {
  // Slot 2 of flight 0 is "3" in the flown mission and "11" in the reordered state. Which one is
  // marked shows which file the aircraft names came from.
  const struct {
    const char* label;
    bool missionFlown;
    const char* lost;
  } cases[] = {
      {"the flown mission names it", true, "3"},
      {"without the flown mission the state does", false, "11"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    setUpStores(folder);
    // The flown mission is a copy of the state taken before the reordering below.
    if (c.missionFlown) folder.write("VORNMission.mis", folder.read(stateFile));
    std::string state = folder.read(stateFile);
    const std::string flights = "  Flight0 1 2 3\r\n  Flight1 11 2\r\n";
    // Reorders the red group's flights in the state only. The carriage returns match the state's
    // Windows lines.
    state.replace(state.find(flights), flights.size(), "  Flight0 1 3 11\r\n  Flight1 2\r\n");
    folder.write(stateFile, state);
    folder.write("kill.log", windowsLines(std::vector<std::string>{"[0:W_RAF_1.0102] shot down"}));
    evaluate();
    airGroupStore groups;
    groups.read(stateFile);
    const airGroupRoster& red = groups.rosters.at(groupNamed(groups, "W_RAF_1.01"));
    for (int f = 0; f < airGroupRoster::flightCapacity; ++f) {
      // Only slots up to each flight's last are compared.
      for (int s = 0; s <= red.lastSlot(f); ++s) {
        EXPECT_EQ(red.destroyed[f][s], red.aircraft[f][s] == c.lost) << c.label << ": " << red.aircraft[f][s];
      }
    }
  }
}

TEST(landedActors, listsTheFirstWordOfEveryLandingAndFindsItInANameAsASubstring) {
  tempFolder folder;
  folder.write("kill.log", windowsLines(std::vector<std::string>{
                               "W_RAF_1.0100 Landed at base", "Landed", "x Landed",
                               "12:00 W_LW_2.0101 landed", "W_RAF_1.0100 Landed again"}));
  const landedActors landed;
  // Four words from five lines. The lower-case "landed" line gives none, and the repeated word is
  // kept twice.
  ASSERT_EQ(landed.words.count(), 4);
  EXPECT_EQ(landed.words.at(0), "W_RAF_1.0100");
  EXPECT_EQ(landed.words.at(1), "Landed");
  EXPECT_EQ(landed.words.at(2), "x");
  EXPECT_EQ(landed.words.at(3), "W_RAF_1.0100");
  EXPECT_TRUE(landed.contains("W_RAF_1.0100"));
  // True because the listed word "x" is a substring of "Wx_y".
  EXPECT_TRUE(landed.contains("Wx_y"));
  EXPECT_FALSE(landed.contains("W_LW_2.0101"));

  // A line starting with blanks yields no word that any name contains.
  folder.write("kill.log", "  Landed\r\n");
  EXPECT_FALSE(landedActors().contains("anything"));
  // With no kill.log, nothing is contained.
  removeWholeFile("kill.log");
  EXPECT_FALSE(landedActors().contains("anything"));
}

TEST(landedActors, findsALandedWordThatOnlyPartlyRepeatsWithinANameHoweverLongBoth) {
  // These cases have a word whose prefix repeats inside the name, so a match can begin inside an
  // earlier partial match. The 3000-character runs push long partial matches that fail only at
  // their last character.
  const std::string longRun(3000, 'a');
  const struct {
    std::string word, name;
    bool contained;
  } cases[] = {
      {"aab", "aaab", true},
      {"abac", "ababac", true},
      {"abab", "abaabab", true},
      {"abaaa", "abaabaaa", true},
      {"abab", "abaaba", false},
      {"ab", "a", false},
      {longRun + "b", longRun + longRun, false},
      {longRun + "b", longRun + longRun + "b", true},
      {"b" + longRun, "a" + longRun + "b" + longRun, true},
  };
  tempFolder folder;
  for (const auto& c : cases) {
    folder.write("kill.log", c.word + " Landed\r\n");
    // A fresh landedActors per case reads the kill.log just written.
    EXPECT_EQ(landedActors().contains(c.name), c.contained) << c.word.size() << " in " << c.name.size();
  }
}
