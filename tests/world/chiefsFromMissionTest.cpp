/*
 * Tests that a chief store built from a mission's [Chiefs] section and its per-chief road sections
 * keeps its parallel lists aligned, asks the console for sides it cannot tell, and writes a
 * chiefs.dat that a second read reproduces exactly. Each test writes a mission into a temporary
 * folder and puts a scripted console in place before reading. The scripted console feeds the
 * answers and records every printed question. The death tests check that bad road point counts,
 * too many units or an ended console stop the program with exit code 1 and leave no chiefs.dat
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "storeFileLines.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "templateMission.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"

namespace {

// Line of 51 asterisks that closes every chief record in the expected file.
const std::string separator = std::string(51, '*') + "\n";

// Expected chiefs.dat for the template mission. Each chief has one header line, one line per road
// point, then the separator, so c1 has three point lines and c2 has one. c4's side appears as
// "Red" because that is the answer typed when the Boat_C question is asked.
const std::string expectedChiefsDat =
    "c1 Tank_A tank red 8 \\skill!2 0 0 gb @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 20000.500000 30000.250000 38.400000 !!0!2!6.11 0 WPline  @%!##@\n"
    "1775.000000 18.000000 0.920000 10.000000 20010.000000 30010.000000 0.000000 NoString 0 WPline  @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 20020.000000 30020.000000 38.400000 NoString 0 WPline  @%!##@\n" +
    separator +
    "c2 Tank_A tank red 12 NoString 0 0 us @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 21000.000000 31000.000000 38.400000 NoString 0 WPline  @%!##@\n" +
    separator +
    "c3 Truck_B vehiclect blue 1 /sleep!0/skill!2 0 0 de @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 22000.000000 32000.000000 38.400000 !!0!2!3.06 0 WPline  @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 22100.000000 32100.000000 38.400000 NoString 0 WPline  @%!##@\n" +
    separator +
    "c4 Boat_C ship Red 1 NoString 0 0 fr @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 23000.000000 33000.000000 0.000000 NoString 0 WPline  @%!##@\n"
    "0.000000 0.000000 0.000000 0.000000 23100.000000 33100.000000 0.000000 NoString 0 WPline  @%!##@\n" +
    separator +
    "c5 Loco_D train blue 1 NoString 0 0 it @%!##@\n"
    "2640.000000 4.000000 0.840000 5.000000 24000.000000 34000.000000 0.000000 !!0!2!11.11 0 WPline  @%!##@\n"
    "2640.000000 2.000000 0.930000 5.000000 24100.000000 34100.000000 0.000000 NoString 0 WPline  @%!##@\n" +
    separator;

// Exact text printed when a model's side is unknown. Tests compare the whole printed output with
// it, so the prompt wording and this text must change together.
std::string sideQuestion(const std::string& model) {
  return "\n\nIt's unknown to which side " + model + " belongs.\nPlease enter \"red\" or \"blue\"\n";
}

std::string roadSection(const std::string& name, int lines) {
  std::string section = "[" + name + "_Road]\n";
  for (int l = 1; l <= lines; ++l) section += "  " + std::to_string(l) + ".00 2.00 3.00\n";
  return section;
}

// The store built from `mission` with the given console answers.
struct builtStore {
  // The mission is stored through windowsLines, as the store expects its files. The store is read
  // in the constructor, so every question is already answered or printed once the object exists.
  builtStore(const tempFolder& folder, const std::string& mission, const std::string& answers = "")
      : script(answers) {
    folder.write("m.mis", windowsLines(mission));
    store.read("m.mis");
  }
  // Declared before store, so the scripted console is constructed before the store reads and is
  // destroyed only after it.
  scriptedConsole script;
  chiefStore store;
};

// Every list must hold one entry per chief, so the same index means the same chief in each list.
void expectAlignedLists(chiefStore& store, int chiefs) {
  EXPECT_EQ(store.names.count(), chiefs);
  for (int count : {store.models.count(), store.classes.count(), store.countries.count(), store.sides.count(),
                    store.unitsLeft.count(), store.parameters.count(), store.roads.count(),
                    store.backward.count(), store.turned.count()}) {
    EXPECT_EQ(count, chiefs);
  }
}

}  // namespace

// The first read asks only about Boat_C and is answered "Red". The inner block ends the console
// and the store before the file is read. The second read, with no answers at all, must produce the
// same file and ask nothing.
TEST(chiefsFromMission, theTemplateBuildsTheStoreWhoseChiefsDatReadsBackUnchanged) {
  tempFolder folder;
  folder.write("template.mis", templateMission());
  {
    scriptedConsole script("Red\n");
    chiefStore store;
    store.read("template.mis");
    expectAlignedLists(store, 5);
    EXPECT_EQ(script.printed(), sideQuestion("Boat_C"));
    // Written inside the block so chiefs.dat is complete before it is compared.
    store.write();
  }
  const std::string written = folder.read("chiefs.dat");
  expectSameLines(written, expectedChiefsDat);

  // A console without answers. The empty printed text below proves that no side was asked the
  // second time.
  scriptedConsole quiet;
  chiefStore again;
  again.read("template.mis");
  again.write();
  EXPECT_EQ(folder.read("chiefs.dat"), written);
  EXPECT_EQ(quiet.printed(), "");
}

// Traced cases: "/num_units" with no number gives 0 units, and a line without "/num_units" gives
// 1. Text after the country word is kept as parameters with its leading blanks ("    x"), and text
// after "/sleep 0" is kept as well. A Vehicle keeps "/posx 1 /posy 2", while a Train turns "/posx
// 1" into NoString.
TEST(chiefsFromMission, unitsAndParametersComeFromTheRestOfTheLine) {
  const struct {
    const char* line;
    int units;
    const char* parameters;
  } cases[] = {
      {"  c Armor.T gb /num_units 8", 8, "NoString"},
      {"  c Armor.T gb /num_units 10", 10, "NoString"},
      {"  c Armor.T gb /num_units 1000", 1000, "NoString"},
      {"  c Armor.T gb /num_units 12 /sleep 0\\x y", 12, "\\x y"},
      {"  c Armor.T gb /num_units", 0, "NoString"},
      {"  c Armor.T gb ", 1, "NoString"},
      {"  c Armor.T gb", 1, "NoString"},
      {"  c Armor.T gb    ", 1, "NoString"},
      {"  c Armor.T gb     x", 1, "    x"},
      {"  c Vehicle.T gb /posx 1 /posy 2", 1, "/posx 1 /posy 2"},
      {"  c Train.T gb /posx 1", 1, "NoString"},
      {"  c Train.T gb /num_units 3", 3, "NoString"},
  };
  // A fresh folder per case, so no chiefs.dat from an earlier case is picked up.
  for (const auto& c : cases) {
    tempFolder folder;
    // "[Stationary]" closes the road section. Without a following section the program ends, as the
    // death test shows.
    builtStore built(folder, std::string("[Chiefs]\n") + c.line + "\n" + roadSection("c", 1) + "[Stationary]\n");
    expectAlignedLists(built.store, 1);
    EXPECT_EQ(built.store.unitsLeft.copyAt(0), c.units) << c.line;
    EXPECT_EQ(built.store.parameters.copyAt(0), c.parameters) << c.line;
  }
}

// c2 has no model and the blank lines have nothing, so only c1 and c3 become chiefs. c1's
// "Plane.X" still gets an entry, with class NoString. c3's side comes from the answer "blue".
TEST(chiefsFromMission, oddChiefLinesStillGiveOneEntryInEveryListAndLinesWithoutACategoryNone) {
  tempFolder folder;
  builtStore built(folder,
                   "[Chiefs]\n  c1 Plane.X gb\n  c2\n\n  \n  c3 Ship.S fr\n" + roadSection("c1", 1) +
                       roadSection("c3", 2) + "[Buildings]\n",
                   "blue\n");
  expectAlignedLists(built.store, 2);
  EXPECT_EQ(built.store.classes.copyAt(0), "NoString");
  EXPECT_EQ(built.store.names.copyAt(1), "c3");
  EXPECT_EQ(built.store.sides.copyAt(1), "blue");
  // The question names "S", the part of "Ship.S" after the dot.
  EXPECT_EQ(built.script.printed(), sideQuestion("S"));
  // c3_Road has two points and lastRoadPoint gives 1, the index of its last point.
  EXPECT_EQ(lastRoadPoint(built.store.roads.copyAt(1)), 1);
}

// All three give an empty store: no [Chiefs] section at all, a road section placed before
// [Chiefs], and a chief with no road section before [Stationary]. A missing mission file also
// gives an empty store rather than ending the program.
TEST(chiefsFromMission, noChiefsSectionOrNoMissionGivesAnEmptyStore) {
  for (const char* mission : {"[MAIN]\n  TIME 12\n", "[c1_Road]\n  1.00 2.00 3.00\n[Chiefs]\n  c1 Armor.T gb\n",
                              "[Chiefs]\n  c1 Armor.T gb\n[Stationary]\n"}) {
    tempFolder folder;
    builtStore built(folder, mission);
    EXPECT_EQ(built.store.chiefCount(), 0) << mission;
    EXPECT_EQ(built.store.roads.count(), 0);
  }
  tempFolder folder;
  chiefStore store;
  store.read("missing.mis");
  EXPECT_EQ(store.chiefCount(), 0);
}

// A side answered while the store is built is kept in "chiefs.dat" at once, so
// that no later reader asks it again; a store built without a question is not written.
TEST(chiefsFromMission, aStoreBuiltWithAnAnswerIsInChiefsDatAtOnceAndOneBuiltWithoutIsNot) {
  // "xx" is not a country the store knows, so a side question is asked. "gb" is known, so nothing
  // is asked and no file is written.
  for (const char* country : {"xx", "gb"}) {
    const bool asked = std::string(country) == "xx";
    tempFolder folder;
    {
      builtStore built(folder, std::string("[Chiefs]\n  c1 Armor.T ") + country + "\n" + roadSection("c1", 2) +
                                   "[Stationary]\n", "red\n");
      EXPECT_EQ(built.script.printed(), asked ? sideQuestion("T") : "") << country;
      // Checked while the store still exists and before any write call, so the file can only come
      // from the read itself.
      EXPECT_EQ(folder.exists("chiefs.dat"), asked) << country;
    }
    if (!asked) continue;
    scriptedConsole quiet;
    chiefStore again;
    // Rereading the same mission must take the side from chiefs.dat without asking.
    again.read("m.mis");
    EXPECT_EQ(quiet.printed(), "");
    EXPECT_EQ(again.sides.copyAt(0), "red");
  }
}

// 200 points are still accepted, and the last index is 199.
TEST(chiefsFromMission, aRoadSectionOf200LinesIsAccepted) {
  tempFolder folder;
  builtStore built(folder, "[Chiefs]\n  c1 Armor.T gb\n" + roadSection("c1", 200) + "[Stationary]\n");
  EXPECT_EQ(lastRoadPoint(built.store.roads.copyAt(0)), 199);
  EXPECT_DOUBLE_EQ(built.store.roads.copyAt(0)[199].x, 200);
}

using chiefsFromMissionDeathTest = ::testing::Test;

// Each case fails on c2's road. The four cases are 201 points, no points, a last road section with
// no section after it, and c2 with no road section at all. The brackets in the message are escaped
// because EXPECT_EXIT matches a regular expression.
TEST(chiefsFromMissionDeathTest, aRoadSectionOfNoneOrMoreThan200LinesEndsTheProgram) {
  const struct {
    const char* what;
    std::string mission;
  } cases[] = {
      {"201 lines", "[Chiefs]\n  c2 Armor.T gb\n" + roadSection("c2", 201) + "[Stationary]\n"},
      {"no lines", "[Chiefs]\n  c1 Armor.T gb\n  c2 Armor.T gb\n" + roadSection("c1", 1) + roadSection("c2", 0) +
                       "[Stationary]\n"},
      {"no end after the last section", "[Chiefs]\n  c2 Armor.T gb\n" + roadSection("c2", 3)},
      {"a column without its section", "[Chiefs]\n  c1 Armor.T gb\n  c2 Armor.T gb\n" + roadSection("c1", 2) +
                                           "[Stationary]\n"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("m.mis", windowsLines(c.mission));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("x c\n");
          chiefStore store;
          store.read("m.mis");
          store.write();
        },
        ::testing::ExitedWithCode(1), "The number of waypoints for \\[c2_Road\\]")
        << c.what;
    // The program ended during read, so write was never reached and no file exists.
    EXPECT_FALSE(folder.exists("chiefs.dat")) << c.what;
  }
  // The remaining parts of the same message are matched in separate runs on the 201-point mission.
  tempFolder folder;
  folder.write("m.mis", windowsLines(cases[0].mission));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("");
        chiefStore store;
        store.read("m.mis");
      },
      ::testing::ExitedWithCode(1), "is excessive\\. Please, edit the mission m\\.mis");
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("");
        chiefStore store;
        store.read("m.mis");
      },
      ::testing::ExitedWithCode(1), "in the Full Misssion Builder and reduce the number ");
}

// 1000 units is accepted, and each of these counts ends the program, including 99999999999, which
// is beyond 32-bit range. c1's count of 2 is valid, so the message must name c2.
TEST(chiefsFromMissionDeathTest, moreUnitsThanAColumnHoldsEndTheProgram) {
  for (const char* count : {"1001", "2000000000", "99999999999"}) {
    tempFolder folder;
    folder.write("m.mis", windowsLines(std::string("[Chiefs]\n  c1 Armor.T gb /num_units 2\n  c2 Armor.T gb /num_units ") +
                                       count + " /sleep 0\n" + roadSection("c1", 1) + roadSection("c2", 1) +
                                       "[Stationary]\n"));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          chiefStore store;
          store.read("m.mis");
          store.write();
        },
        ::testing::ExitedWithCode(1), "The number of units for c2")
        << count;
    EXPECT_FALSE(folder.exists("chiefs.dat")) << count;
  }
  // With a lone chief and no section after its road, the expected message is still the units one.
  tempFolder folder;
  folder.write("m.mis", windowsLines("[Chiefs]\n  c1 Armor.T gb /num_units 1001\n" + roadSection("c1", 1)));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("");
        chiefStore store;
        store.read("m.mis");
      },
      ::testing::ExitedWithCode(1), "reduce the number \nof units!");
}

// A blank answer is not a side, and the input then ends. The program must stop rather than wait.
TEST(chiefsFromMissionDeathTest, aSideAnswerThatNeverComesEndsTheProgram) {
  tempFolder folder;
  folder.write("m.mis", windowsLines("[Chiefs]\n  c1 Armor.T fr\n" + roadSection("c1", 1) + "[Stationary]\n"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script(" \n");
        chiefStore store;
        store.read("m.mis");
      },
      ::testing::ExitedWithCode(1), "console input has ended");
}
