/*
 * Tests how airGroupStore builds its columns from a mission. Names come from the [AirGroups] list,
 * and each group's section supplies its roster, detonators and model. The console is asked once
 * per unknown model for ceiling, radius and type, and once per group whose name gives no side. The
 * answers are written to planes.dat during read(), so reading the same mission again asks nothing
 * and writes the same file. Console input that runs out ends the program with code 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "storeFileLines.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "templateMission.h"
#include "world/stores/airGroupStore.h"

namespace {

const std::string none = "NoString NoString NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n";
const std::string zeros = "0 0 0 0 0 0 0 0 0 0  @@*%!\n";
const std::string separator = "**************************\n";

std::string times(int n, const std::string& line) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += line;
  return lines;
}

// The planes.dat expected for the template. Its aircraft counts 5, 2 and 1 match the used roster
// slots (3 + 2, 2 and 1). The answer about ModelA fills both fighter groups, and the third group's
// side is the typed "blue".
const std::string expectedPlanesDat =
    "G_RAF_1.01 ..Formation.VIC3 ..CallSign.23 ..Weapons.1.1 NoString NoString NoString NoString NoString 0 "
    "||Belt|_Gun00|Gun.Browning|MainBelt|3|11|Residual|50 NoString NoString NoString NoString NoString NoString "
    "NoString NoString NoString 1 ModelA fighter 9000.000000 800000.000000 5 12000.500000 34000.250000 red 0 2 "
    "@@*%!\n"
    "1 2 3 NoString NoString NoString NoString NoString NoString NoString  @@*%!\n"
    "11 12 NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(2, none) + times(4, zeros) +
    "0.3_0.3_0.3 NoString NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n"
    "NoString NoString 0.5_0.5 NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(2, none) +
    "NoString NoString NoString 0.2 NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(3, none) +
    "NoString custom|skin.jpg NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(3, none) +
    "NoString NoString K_9 NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(3, none) + separator +
    "G_LW_2.01 ..Formation.FINGERFOUR ..CallSign.26 ..Weapons.1.2 ||Detonator|Bomb.SC250|3|0|11 "
    "||Detonator|Bomb.SC50|3|0|11 NoString NoString NoString 2 NoString NoString NoString NoString NoString "
    "NoString NoString NoString NoString NoString 0 ModelB bomber 7000.000000 600000.000000 2 200000.000000 "
    "250000.000000 blue 0 1 @@*%!\n"
    "1 2 NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(3, none) + times(4, zeros) +
    "1_1 NoString NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(15, none) + separator +
    "G_XX_3.01 ..Formation.VIC3 ..CallSign.10 ..Weapons.1 NoString NoString NoString NoString NoString 0 "
    "NoString NoString NoString NoString NoString NoString NoString NoString NoString NoString 0 ModelA fighter "
    "9000.000000 800000.000000 1 50000.000000 60000.000000 blue 0 1 @@*%!\n"
    "1 NoString NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!\n" +
    times(3, none) + times(4, zeros) + times(16, none) + separator;

// The exact text read() prints for a model whose data is unknown.
const std::string planeDataQuestion(const std::string& model) {
  return "Please enter the data about the plane " + model +
         "\nService ceiling: \n\nAction radius: \n\nPlease select the type of the plane:\n"
         "\t1. for Fighter\n\t2. for Bomber\n\t3. for Jabo\n";
}

const std::string sideQuestion(const std::string& model) {
  return "\nIt isn't known for which side the plane " + model + "\nis flying. Please type \"red\" or \"blue\"!\n\n";
}

// The store built from `mission` with the given console answers.
struct builtStore {
  // script is declared first, so it is built before store and still exists while store is
  // destroyed; the mission is written through windowsLines before read() runs.
  builtStore(const tempFolder& folder, const std::string& mission, const std::string& answers)
      : script(answers) {
    folder.write("m.mis", windowsLines(mission));
    store.read("m.mis");
  }
  scriptedConsole script;
  airGroupStore store;
};

// Each of the fifteen other columns must hold as many entries as there are names.
void expectAlignedColumns(airGroupStore& store, int groups) {
  EXPECT_EQ(store.names.count(), groups);
  for (int count : {store.rosters.count(), store.formations.count(), store.callSigns.count(),
                    store.weapons.count(), store.detonators.count(), store.belts.count(),
                    store.models.count(), store.classes.count(), store.ceilings.count(),
                    store.radii.count(), store.aircraftCounts.count(), store.startX.count(),
                    store.startY.count(), store.sides.count(), store.destroyed.count()}) {
    EXPECT_EQ(count, groups);
  }
}

}  // namespace

TEST(airGroupsFromMission, theTemplateBuildsTheStoreWhosePlanesDatReadsBackUnchanged) {
  tempFolder folder;
  folder.write("template.mis", templateMission());
  {
    // Ceiling, radius and type for ModelA and for ModelB, then the side of the group that has no
    // side in its name.
    scriptedConsole script("9000 800000 1\n7000 600000 2\nblue\n");
    airGroupStore store;
    store.read("template.mis");
    expectAlignedColumns(store, 3);
    // ModelA flies in two groups but is asked about once.
    EXPECT_EQ(script.printed(), planeDataQuestion("ModelA") + planeDataQuestion("ModelB") + sideQuestion("ModelA"));
    store.write();
  }
  const std::string written = folder.read("planes.dat");
  expectSameLines(written, expectedPlanesDat);

  scriptedConsole quiet;
  airGroupStore again;
  // This time the answers come from planes.dat, so nothing is printed and the file is written
  // unchanged.
  again.read("template.mis");
  again.write();
  EXPECT_EQ(folder.read("planes.dat"), written);
  EXPECT_EQ(quiet.printed(), "");
}

TEST(airGroupsFromMission, aGroupListEndingAtOnceGivesAnEmptyStoreWithoutQuestions) {
  // The list ends at once: at another section, at a section of another kind, with no [AirGroups]
  // section at all, or at the end of the file.
  for (const char* mission : {"[AirGroups]\n[Chiefs]\n  c1 Armor.T gb\n",
                              "[AirGroups]\n[Stationary]\n", "[MAIN]\n  TIME 12\n", "[AirGroups]\n"}) {
    tempFolder folder;
    builtStore built(folder, mission, "");
    EXPECT_EQ(built.store.groupCount(), 0) << mission;
    EXPECT_EQ(built.script.printed(), "");
  }
  tempFolder folder;
  scriptedConsole script;
  airGroupStore store;
  // A mission that does not exist, with no planes.dat, also gives no groups.
  store.read("missing.mis");
  EXPECT_EQ(store.groupCount(), 0);
}

TEST(airGroupsFromMission, aListLineNamingTheFirstGroupAgainEndsTheList) {
  tempFolder folder;
  builtStore built(folder,
                   "[AirGroups]\n  X_RAF_.01\n  X_RAF_.010\n  X_RAF_.01\n  X_RAF_.02\n[X_RAF_.01]\n  Flight0  1\n"
                   "  Class Aircraft.M\n[X_RAF_.01_Way]\n  NORMFLY 1.00 2.00 3.00 300.00\n",
                   "1 2 3\n");
  // The list ends at the second "X_RAF_.01". "X_RAF_.010" differs in its last character and
  // counts, and "X_RAF_.02" after the repeat is never read.
  ASSERT_EQ(built.store.groupCount(), 2);
  EXPECT_EQ(built.store.names.copyAt(0), "X_RAF_.01");
  EXPECT_EQ(built.store.names.copyAt(1), "X_RAF_.010");
  // A type answer of 3 gives the class "jabo".
  EXPECT_EQ(built.store.classes.copyAt(0), "jabo");
}

TEST(airGroupsFromMission, attributeLinesSetTheEntryTheirKeyNames) {
  tempFolder folder;
  builtStore built(folder,
                   "[AirGroups]\n  G_LW_.01\n[G_LW_.01]\n  Flight0  1 2 3 4 5 6 7 8 9 10 11 12\n"
                   "  Flight7  1\n  Class Aircraft.M\n  Skill 0.3 0.3 0.3\n  Skill12 0.5 0.5\n  Skill40 0.9\n"
                   "  Aging 1\n  Skin39 a b\n  Serial\n  Skill-3 0.1\n"
                   "  Detonator 1\n  Detonator 2\n  Detonator 3\n  Detonator 4\n  Detonator 5\n  Detonator 6\n"
                   "[G_LW_.01_Way]\n",
                   "1 2 1\n");
  // Skill without a number fills slot 0, Skill12 fills slot 12 and Skin39 fills slot 39. Skill40
  // lies beyond the forty slots and leaves skill[39] unset.
  const airGroupRoster roster = built.store.rosters.copyAt(0);
  EXPECT_EQ(roster.skill[0], "0.3 0.3 0.3");
  EXPECT_EQ(roster.skill[12], "0.5 0.5");
  EXPECT_EQ(roster.skill[39], "NoString");
  EXPECT_EQ(roster.aging[0], "1");
  EXPECT_EQ(roster.skin[39], "a b");
  EXPECT_EQ(roster.serial[0], "NoString");  // nothing follows the key
  // flightCount is 2 for the two Flight lines, and aircraftCounts counts all 13 names, although
  // flight 0 keeps only ten.
  EXPECT_EQ(roster.flightCount, 2);
  EXPECT_EQ(roster.aircraft[0][9], "10");  // a flight holds ten aircraft
  EXPECT_EQ(built.store.aircraftCounts.copyAt(0), 13);
  // Six Detonator lines give a count of 5: the lines past the capacity are dropped.
  EXPECT_EQ(built.store.detonators.copyAt(0).count, 5);
  EXPECT_EQ(built.store.detonators.copyAt(0).lines[4], "  Detonator 5");
  // No Formation line leaves NoString, and the empty _Way section leaves the start at 0.
  EXPECT_EQ(built.store.formations.copyAt(0), "NoString");
  EXPECT_DOUBLE_EQ(built.store.startX.copyAt(0), 0);
}

TEST(airGroupsFromMission, theAircraftLineCountsOnlyWithinSixLinesOfTheHeader) {
  tempFolder folder;
  builtStore built(folder,
                   "[AirGroups]\n  G_RAF_.01\n  G_LW_.02\n[G_RAF_.01]\n  Flight0  1\n  a\n  b\n  c\n  d\n  e\n"
                   "  Class Aircraft.Late\n[G_RAF_.01_Way]\n[G_LW_.02]\n  Class Aircraft.M\n  Flight0  1\n",
                   "100 200 3\n");
  // Class Aircraft.Late is the seventh line after its header, so group 1 gets no model and no
  // question. Group 2's Class line comes first and is read.
  expectAlignedColumns(built.store, 2);
  EXPECT_EQ(built.store.models.copyAt(0), "NoString");
  EXPECT_EQ(built.store.classes.copyAt(0), "NoString");
  EXPECT_EQ(built.script.printed(), planeDataQuestion("M"));
  // A section without a line naming the group again ends before the next section.
  EXPECT_EQ(built.store.aircraftCounts.copyAt(1), 1);
}

TEST(airGroupsFromMission, oneQuestionPerModelAndOnePerGroupWithoutASideInItsName) {
  tempFolder folder;
  builtStore built(folder,
                   "[AirGroups]\n  A_RAF_.01\n  B.01\n  C_RAF_LW_.01\n  D_RA_.01\n  E_USAF.01\n"
                   "[A_RAF_.01]\n  Class Aircraft.M1\n[B.01]\n  Class Aircraft.M1\n"
                   "[C_RAF_LW_.01]\n  Class Aircraft.M2\n[D_RA_.01]\n  Class Aircraft.M2\n"
                   "[E_USAF.01]\n  Class Aircraft.M1\n",
                   "abc\n1000 x\n2000 4\n2\nRed\n500 600 1\n");
  // "abc" and "x" are skipped without a message, while the type 4 draws the reminder before 2 is
  // taken. M1 is therefore a bomber with ceiling 1000 and radius 2000.
  EXPECT_EQ(built.script.printed(), planeDataQuestion("M1") + "Please select 1, 2 or 3!\n" +
                                        sideQuestion("M1") + planeDataQuestion("M2"));
  // Only B.01 draws the side question, and its answer is kept as typed, "Red"; the other names
  // yield the sides listed here.
  const char* sides[] = {"red", "Red", "red", "blue", "red"};
  const char* classes[] = {"bomber", "bomber", "fighter", "fighter", "bomber"};
  for (int g = 0; g < 5; ++g) {
    EXPECT_EQ(built.store.sides.copyAt(g), sides[g]) << g;
    EXPECT_EQ(built.store.classes.copyAt(g), classes[g]) << g;
  }
  EXPECT_DOUBLE_EQ(built.store.ceilings.copyAt(4), 1000);
  EXPECT_DOUBLE_EQ(built.store.radii.copyAt(1), 2000);
}

TEST(airGroupsFromMission, aGroupWithoutItsSectionStillHasOneEntryInEveryColumn) {
  tempFolder folder;
  // The blank list line is skipped. G_RAF_.01 has no section, so it gets NoString texts and zero
  // counts, yet it still has one entry per column and survives a write and a second read.
  builtStore built(folder, "[AirGroups]\n  H_LW_.01\n  \n  G_RAF_.01\n[H_LW_.01]\n  Class Aircraft.M\n", "1 2 1\n");
  expectAlignedColumns(built.store, 2);
  EXPECT_EQ(built.store.names.copyAt(1), "G_RAF_.01");
  EXPECT_EQ(built.store.models.copyAt(1), "NoString");
  EXPECT_EQ(built.store.aircraftCounts.copyAt(1), 0);
  EXPECT_EQ(built.store.rosters.copyAt(1).flightCount, 0);
  EXPECT_EQ(built.store.formations.copyAt(1), "NoString");
  built.store.write();

  airGroupStore again;
  again.read("m.mis");
  expectAlignedColumns(again, 2);
}

// Answers given while the store is built are kept in "planes.dat" at once, so
// that no later reader asks them again; a store built without any is not written.
TEST(airGroupsFromMission, aStoreBuiltWithAnswersIsInPlanesDatAtOnceAndOneBuiltWithoutIsNot) {
  struct row {
    const char* mission;
    const char* answers;
    bool written;
  };
  // Only a build that asked questions writes planes.dat; the third mission has sides in its names
  // and no sections, so nothing is asked.
  const row rows[] = {
      {"[AirGroups]\n  G_RAF_.01\n[G_RAF_.01]\n  Class Aircraft.M\n", "1 2 1\n", true},
      {"[AirGroups]\n  G.01\n", "red\n", true},
      {"[AirGroups]\n  G_RAF_.01\n  H_LW_.01\n", "", false},
  };
  for (const row& r : rows) {
    tempFolder folder;
    {
      // planes.dat must exist while the store is still in scope, so it is written during read(),
      // not when the store is destroyed.
      builtStore built(folder, r.mission, r.answers);
      EXPECT_NE(built.script.printed().empty(), r.written) << r.mission;
      EXPECT_EQ(folder.exists("planes.dat"), r.written) << r.mission;
    }
    if (!r.written) continue;
    scriptedConsole quiet;
    airGroupStore again;
    // The second read takes its answers from planes.dat, so nothing is printed and the one group
    // is there.
    again.read("m.mis");
    EXPECT_EQ(quiet.printed(), "") << r.mission;
    EXPECT_EQ(again.groupCount(), 1) << r.mission;
  }
}

using airGroupsFromMissionDeathTest = ::testing::Test;

TEST(airGroupsFromMissionDeathTest, answersThatRunOutEndTheProgramInsteadOfHanging) {
  // The answers stop before the ceiling, before the radius, after an invalid type and two words
  // that are not numbers, and before the side question G.01 needs.
  for (const char* answers : {"", "9000\n", "9000 800\n", "9000 800 7 x y\n", "9000 800 1\n"}) {
    tempFolder folder;
    folder.write("m.mis", windowsLines("[AirGroups]\n  G.01\n[G.01]\n  Class Aircraft.M\n"));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          airGroupStore store;
          store.read("m.mis");
        },
        ::testing::ExitedWithCode(1), "console input has ended")
        << answers;
  }
}
