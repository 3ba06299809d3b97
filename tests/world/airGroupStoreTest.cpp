/*
 * Tests how airGroupStore reads and writes planes.dat, one 26-line record per group: a header line
 * of columns, 24 lines of ten roster words, each line closed by a marker, and then a separator of
 * 26 asterisks. Reading a mission that does not exist fills the store from planes.dat alone,
 * without questions, and write() must give back the same lines. A damaged file ends the program
 * with code 1 and "planes.dat file corrupt!" before anything is written. The remaining tests cover
 * the counting helpers aircraftLeft, updateDestroyed, anyAlive and startPosition.
 */
#include "world/stores/airGroupStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/damagedFileReport.h"
#include "storeFileLines.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// Ten copies of the value, each followed by a blank, so the marker comes after two blanks, as
// write() puts it.
std::string repeated(const std::string& value) {
  std::string line;
  for (int v = 0; v < 10; ++v) line += value + ' ';
  return line + " @@*%!";
}

// The 26 lines of one group: flight 0 holds "1" to "4", flight 1 "11" and "12";
// the second aircraft of flight 0 is lost.
std::vector<std::string> groupRecord(const std::string& name) {
  std::vector<std::string> lines;
  // Header words in order: name, formation, call sign, weapons, five detonator slots and their
  // count, ten belt slots and their count, model, class, ceiling, radius, aircraft count, start x
  // and y, side, destroyed flag and flight count.
  lines.push_back(name +
                  " ..Formation.X.Y ..CallSign.23 ..Weapons.1.1 ||Detonator|Bomb.A|3 NoString NoString "
                  "NoString NoString 1 ||Belt|Gun.B|11 NoString NoString NoString NoString NoString NoString "
                  "NoString NoString NoString 1 ModelA fighter 9000.000000 800000.000000 6 12000.500000 "
                  "34000.250000 red 0 2 @@*%!");
  // Aircraft of flights 0 to 3, one line per flight, and below them the destroyed flags in the
  // same layout.
  lines.push_back("1 2 3 4 NoString NoString NoString NoString NoString NoString  @@*%!");
  lines.push_back("11 12 NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!");
  lines.push_back(repeated("NoString"));
  lines.push_back(repeated("NoString"));
  lines.push_back("0 1 0 0 0 0 0 0 0 0  @@*%!");
  for (int l = 0; l < 3; ++l) lines.push_back(repeated("0"));
  // Forty skill slots, ten per line; "_" stands for a blank, so skill[0] reads "0.3 0.3".
  lines.push_back("0.3_0.3 NoString NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!");
  for (int l = 0; l < 3; ++l) lines.push_back(repeated("NoString"));
  for (int l = 0; l < 4; ++l) lines.push_back(repeated("NoString"));
  // Skin slots, where "|" stands for a blank, so skin[1] reads "my skin.jpg"; the serial lines
  // below use "_".
  lines.push_back("NoString my|skin.jpg NoString NoString NoString NoString NoString NoString NoString NoString  @@*%!");
  for (int l = 0; l < 3; ++l) lines.push_back(repeated("NoString"));
  lines.push_back("NoString NoString K_9 NoString NoString NoString NoString NoString NoString NoString  @@*%!");
  for (int l = 0; l < 3; ++l) lines.push_back(repeated("NoString"));
  lines.push_back("**************************");
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string twoGroups() {
  std::vector<std::string> lines = groupRecord("G_RAF_1.01");
  for (const std::string& line : groupRecord("G_LW_2.01")) lines.push_back(line);
  return joined(lines);
}

}  // namespace

TEST(airGroupStore, readsEveryColumnOfPlanesDatAndWritesTheSameFile) {
  tempFolder folder;
  folder.write("planes.dat", twoGroups());
  scriptedConsole script;
  airGroupStore store;
  // With no mission file the store comes from planes.dat only, so the console prints nothing.
  store.read("missing.mis");
  ASSERT_EQ(store.groupCount(), 2);
  EXPECT_EQ(store.names.copyAt(1), "G_LW_2.01");
  // Dots written for blanks read back as blanks, keeping the two leading ones; detonator and belt
  // lines use "|" instead.
  EXPECT_EQ(store.formations.copyAt(0), "  Formation X Y");
  EXPECT_EQ(store.weapons.copyAt(0), "  Weapons 1 1");
  EXPECT_EQ(store.detonators.copyAt(0).lines[0], "  Detonator Bomb.A 3");
  EXPECT_EQ(store.detonators.copyAt(0).count, 1);
  EXPECT_EQ(store.belts.copyAt(0).lines[0], "  Belt Gun.B 11");
  EXPECT_EQ(store.models.copyAt(0), "ModelA");
  EXPECT_EQ(store.classes.copyAt(0), "fighter");
  EXPECT_DOUBLE_EQ(store.ceilings.copyAt(0), 9000);
  EXPECT_DOUBLE_EQ(store.radii.copyAt(0), 800000);
  EXPECT_EQ(store.aircraftCounts.copyAt(0), 6);
  EXPECT_DOUBLE_EQ(store.startX.copyAt(0), 12000.5);
  EXPECT_EQ(store.sides.copyAt(0), "red");
  EXPECT_FALSE(store.destroyed.copyAt(0));
  const airGroupRoster roster = store.rosters.copyAt(0);
  EXPECT_EQ(roster.flightCount, 2);
  EXPECT_EQ(roster.aircraft[1][1], "12");
  EXPECT_TRUE(roster.destroyed[0][1]);
  EXPECT_EQ(roster.skill[0], "0.3 0.3");
  EXPECT_EQ(roster.skin[1], "my skin.jpg");
  EXPECT_EQ(roster.serial[2], "K 9");
  EXPECT_EQ(script.printed(), "");

  store.write();
  // Writing the store unchanged must give the same lines as the file it came from.
  expectSameLines(folder.read("planes.dat"), twoGroups());
}

TEST(airGroupStore, aDotInAFormationComesBackAsADot) {
  tempFolder folder;
  airGroupStore store;
  // One group built by hand, with exactly one entry in every column.
  store.names.addCopy("G");
  store.rosters.add(new airGroupRoster);
  store.formations.addCopy("  Formation VIC.3");
  store.callSigns.addCopy("");  // a text that would be empty is written as a word
  store.weapons.addCopy("  Weapons 1");
  store.detonators.add(new detonatorLines);
  store.belts.add(new beltLines);
  store.models.addCopy("M");
  store.classes.addCopy("bomber");
  store.ceilings.addCopy(1.5);
  store.radii.addCopy(2);
  store.aircraftCounts.addCopy(0);
  store.startX.addCopy(0);
  store.startY.addCopy(0);
  store.sides.addCopy("blue");
  store.destroyed.addCopy(true);
  store.write();
  // A dot that belongs to the formation is written as "%." so that it is not read back as a blank.
  EXPECT_EQ(fileLines(folder.read("planes.dat")).at(0).substr(0, 48),
            "G ..Formation.VIC%.3 NoString ..Weapons.1 NoStri");

  airGroupStore again;
  again.read("missing.mis");
  EXPECT_EQ(again.formations.copyAt(0), "  Formation VIC.3");
  // The empty call sign was written as NoString and so reads back as that word, not as empty text.
  EXPECT_EQ(again.callSigns.copyAt(0), "NoString");
  EXPECT_TRUE(again.destroyed.copyAt(0));
}

TEST(airGroupStore, rosterLinesReadWithASingleBlankOrTabsBeforeTheMarker) {
  tempFolder folder;
  std::vector<std::string> lines = groupRecord("G");
  // Only one blank before the marker, where the writer puts two.
  lines[1] = "1 2 3 4 NoString NoString NoString NoString NoString NoString @@*%!";
  // Tabs may separate the words and may come before the marker.
  lines[2] = "11\t12\tNoString NoString NoString NoString NoString NoString NoString NoString\t@@*%!";
  folder.write("planes.dat", joined(lines));
  airGroupStore store;
  store.read("missing.mis");
  EXPECT_EQ(store.rosters.copyAt(0).aircraft[1][1], "12");
}

TEST(airGroupStore, anEmptyStoreWritesNothing) {
  tempFolder folder;
  airGroupStore store;
  folder.write("planes.dat", "kept");
  // With no groups, write() leaves an existing planes.dat as it was and creates none.
  store.write();
  EXPECT_EQ(folder.read("planes.dat"), "kept");
  std::remove("planes.dat");
  store.write();
  EXPECT_FALSE(folder.exists("planes.dat"));
}

TEST(airGroupStore, aHandEditedLineCountBeyondItsSlotsIsHeldAtTheSlots) {
  tempFolder folder;
  std::vector<std::string> lines = groupRecord("G");
  // The detonator count becomes 9, more than the slots hold, and the belt count becomes -4;
  // neither makes the file damaged.
  lines[0].replace(lines[0].find(" 1 ||Belt"), 3, " 9 ");
  lines[0].replace(lines[0].find(" 1 ModelA"), 3, " -4 ");
  folder.write("planes.dat", joined(lines));
  airGroupStore store;
  store.read("missing.mis");
  // Each count is held between 0 and the capacity.
  EXPECT_EQ(store.detonators.copyAt(0).count, detonatorLines::capacity);
  EXPECT_EQ(store.belts.copyAt(0).count, 0);
}

TEST(airGroupStore, countsAircraftLeftAmongTheUsedSlotsOnly) {
  tempFolder folder;
  folder.write("planes.dat", twoGroups());
  airGroupStore store;
  store.read("missing.mis");
  // Six aircraft less the one destroyed among flight 0's four used slots, with flight 1's two used
  // slots intact: 6 - 1 = 5.
  EXPECT_EQ(store.aircraftLeft(0), 5);
  airGroupRoster& roster = *store.rosters.get(0);
  roster.destroyed[1][5] = true;  // beyond flight 1's used slots
  EXPECT_EQ(store.aircraftLeft(0), 5);

  // All four used slots of flight 0 and both of flight 1 are now destroyed: 6 - 6 = 0 left.
  for (auto& flag : roster.destroyed[0]) flag = true;
  roster.destroyed[1][0] = roster.destroyed[1][1] = true;
  EXPECT_EQ(store.aircraftLeft(0), 0);
  // Nothing left sets the destroyed flag.
  store.updateDestroyed(0);
  EXPECT_TRUE(store.destroyed.copyAt(0));
  EXPECT_EQ(store.anyAlive("fighter", "red"), 1);  // the second group is red as well

  *store.aircraftCounts.get(0) = 4;  // more losses than aircraft: the flag stays
  EXPECT_EQ(store.aircraftLeft(0), -2);
  // With fewer than zero aircraft left the flag keeps its value: true here, and still false below
  // after 7 - 6 = 1 has cleared it.
  store.updateDestroyed(0);
  EXPECT_TRUE(store.destroyed.copyAt(0));
  *store.aircraftCounts.get(0) = 7;
  store.updateDestroyed(0);
  EXPECT_FALSE(store.destroyed.copyAt(0));
  *store.aircraftCounts.get(0) = INT_MIN;  // edited by hand: the losses hold at the least int
  EXPECT_EQ(store.aircraftLeft(0), INT_MIN);
  store.updateDestroyed(0);
  EXPECT_FALSE(store.destroyed.copyAt(0));

  // An index outside the store gives 0 aircraft left, and updateDestroyed(-1) is called only to
  // show that it returns normally.
  EXPECT_EQ(store.aircraftLeft(2), 0);
  store.updateDestroyed(-1);
}

TEST(airGroupStore, anyAliveAndStartPositionLookOnlyAtTheirOwnEntries) {
  tempFolder folder;
  folder.write("planes.dat", twoGroups());
  airGroupStore store;
  store.read("missing.mis");
  *store.sides.get(1) = "blue";
  // Only the second group is now blue; anyAlive counts groups of the given class and side whose
  // destroyed flag is clear.
  EXPECT_EQ(store.anyAlive("fighter", "blue"), 1);
  EXPECT_EQ(store.anyAlive("bomber", "blue"), 0);
  *store.destroyed.get(1) = true;
  EXPECT_EQ(store.anyAlive("fighter", "blue"), 0);

  // Group 1's start comes from its startX and startY columns, with z at 0.
  const position start = store.startPosition(1);
  EXPECT_DOUBLE_EQ(start.x, 12000.5);
  EXPECT_DOUBLE_EQ(start.y, 34000.25);
  EXPECT_DOUBLE_EQ(start.z, 0);
  // -1 and 2 lie outside the two groups and give a zero position.
  for (int outside : {-1, 2}) {
    const position none = store.startPosition(outside);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
  }
}

using airGroupStoreDeathTest = ::testing::Test;

TEST(airGroupStoreDeathTest, aDamagedPlanesDatEndsTheProgramAndWritesNothing) {
  constexpr int appended = -1;   // after the last separator
  constexpr int wholeFile = -2;  // the text is the whole file
  const struct {
    const char* what;
    int line;  // of the second record, or one of the two above
    std::string text;
  } cases[] = {
      {"header of 31 words", 0, "G 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 @@*%!"},
      {"header without its marker", 0, groupRecord("G")[0].substr(0, groupRecord("G")[0].size() - 5) + "@@*%"},
      {"roster line of 10 words", 3, "1 2 3 4 5 6 7 8 9 @@*%!"},
      {"roster line of 12 words", 7, "0 0 0 0 0 0 0 0 0 0 0 @@*%!"},
      {"separator of 25 asterisks", 25, "*************************"},
      {"separator with a trailing blank", 25, "************************** "},
      {"a line after the last separator", appended, "extra"},
      {"a file of 0 bytes", wholeFile, ""},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    std::vector<std::string> lines = groupRecord("A");
    std::vector<std::string> second = groupRecord("B");
    if (c.line >= 0) second[c.line] = c.text;
    for (const std::string& line : second) lines.push_back(line);
    if (c.line == appended) lines.push_back(c.text);
    const std::string damaged = c.line == wholeFile ? c.text : joined(lines);
    folder.write("planes.dat", damaged);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          airGroupStore store;
          store.read("missing.mis");
          store.write();
        },
        ::testing::ExitedWithCode(1), "planes\\.dat file corrupt!")
        << c.what;
    // The exit comes before write() touches the file, which keeps its damaged text.
    EXPECT_EQ(folder.read("planes.dat"), damaged) << c.what;
  }
}

TEST(airGroupStoreDeathTest, aFileCutOffInsideARecordIsDamaged) {
  tempFolder folder;
  std::vector<std::string> lines = groupRecord("A");
  // Six lines short: the record stops before its separator.
  lines.resize(20);
  folder.write("planes.dat", joined(lines));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script("");
        airGroupStore store;
        store.read("missing.mis");
      },
      ::testing::ExitedWithCode(1), "planes\\.dat file corrupt!");
}

TEST(airGroupStore, numbersTypedInAnotherFormThanTheWrittenOneStillRead) {
  tempFolder folder;
  std::vector<std::string> lines = groupRecord("G");
  // The ceiling is given without decimals, the radius in exponent form and the count with a plus
  // sign.
  lines[0].replace(lines[0].find("9000.000000 800000.000000 6 "), 28, "9000 8e5 +6 ");
  // A destroyed flag of 2 reads as destroyed and is written back as 1.
  lines[5] = "0 2 0 0 0 0 0 0 0 0  @@*%!";
  folder.write("planes.dat", joined(lines));
  airGroupStore store;
  store.read("missing.mis");
  EXPECT_DOUBLE_EQ(store.ceilings.copyAt(0), 9000);
  EXPECT_DOUBLE_EQ(store.radii.copyAt(0), 800000);
  EXPECT_EQ(store.aircraftCounts.copyAt(0), 6);
  EXPECT_TRUE(store.rosters.copyAt(0).destroyed[0][1]);
  store.write();
  // Every number comes back in its written form, with six decimals for the real ones.
  expectSameLines(folder.read("planes.dat"), joined(groupRecord("G")));
}

TEST(airGroupStoreDeathTest, aNumberFieldThatHoldsNoFiniteNumberMakesTheFileDamaged) {
  const struct {
    const char* field;
    int line;
    const char* number;    // the field with some of its neighbours
    const char* replaced;  // '#' stands for the field
    std::vector<std::string> words;
  } fields[] = {
      {"service ceiling", 0, "fighter 9000.000000 ", "fighter # ",
       {"ninethousand", "inf", "nan", "1e999", "-nan"}},
      {"action radius", 0, " 800000.000000 6 ", " # 6 ", {"NoString"}},
      {"aircraft count", 0, " 6 12000.500000 ", " # 12000.500000 ", {"6.5", "99999999999"}},
      {"start y", 0, " 34000.250000 red ", " # red ", {"-inf"}},
      {"destroyed flag", 0, " red 0 2 ", " red # 2 ", {"nan"}},
      {"flight count", 0, " red 0 2 ", " red 0 # ", {"-99999999999"}},
      {"belt line count", 0, " NoString 1 ModelA ", " NoString # ModelA ", {"1e3"}},
      {"aircraft destroyed flag", 5, "0 1 0 0 ", "0 # 0 0 ", {"yes"}},
  };
  // Each word replaces one field in a fresh copy of the record. Infinities, NaN, values out of
  // range, fractions in integer fields and "1e3" for a line count all make the file damaged.
  for (const auto& f : fields) {
    for (const std::string& word : f.words) {
      tempFolder folder;
      std::vector<std::string> lines = groupRecord("G");
      std::string& line = lines[static_cast<std::size_t>(f.line)];
      std::string replacement = f.replaced;
      replacement.replace(replacement.find('#'), 1, word);
      // The field is found together with its neighbours, such as " red 0 2 ", so the replacement
      // hits that field and not an equal number elsewhere.
      line.replace(line.find(f.number), std::string(f.number).size(), replacement);
      const std::string damaged = joined(lines);
      folder.write("planes.dat", damaged);
      EXPECT_EXIT(
          {
            scriptedErrorConsole script("c\n");
            airGroupStore store;
            store.read("missing.mis");
            store.write();
          },
          ::testing::ExitedWithCode(1), "planes\\.dat file corrupt!")
          << f.field << ": " << word;
      EXPECT_EQ(folder.read("planes.dat"), damaged) << f.field << ": " << word;
    }
  }
}
