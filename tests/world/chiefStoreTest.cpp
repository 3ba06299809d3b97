/*
 * Tests chiefStore with chiefs.dat. Each record there is a header line of nine words, up to 200
 * road lines of ten words each, every line closed by a marker, and then a line of 51 asterisks.
 * Reading a mission that does not exist fills the store from the file. write() must reproduce it,
 * with reals at six decimals and '!' standing for blanks inside texts. Any damage ends the program
 * with code 1 and "chiefs.dat file corrupt!" before the file is touched.
 */
#include "world/stores/chiefStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "storeFileLines.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/objects/lastRoadPoint.h"

namespace {

const std::string separator(51, '*');

// A road line with the given x, with y 2 and z 3, and with the given tail and passed flag.
std::string roadLine(int x, const std::string& tail = "NoString", int passed = 0) {
  return "0.000000 0.000000 0.000000 0.000000 " + std::to_string(x) + ".000000 2.000000 3.000000 " + tail + " " +
         std::to_string(passed) + " WPline  @%!##@\n";
}

std::string roadLines(int count) {
  std::string lines;
  for (int p = 1; p <= count; ++p) lines += roadLine(p);
  return lines;
}

// c1 has two road points, the first one passed; c2 has no road and no units left, and its turned
// flag is set.
const std::string twoChiefs =
    "c1 Tank_A tank red 8 /sleep!0/skill!2 1 0 gb @%!##@\n"
    "1775.000000 18.000000 0.920000 10.000000 20010.500000 30010.250000 0.000000 !!0!2!6.11 1 WPline  @%!##@\n" +
    roadLine(5) + separator + "\n" +
    "c2 Loco_D train blue 0 NoString 0 1 it @%!##@\n" + separator + "\n";

}  // namespace

TEST(chiefStore, readsEveryListOfChiefsDatAndWritesTheSameFile) {
  tempFolder folder;
  folder.write("chiefs.dat", twoChiefs);
  scriptedConsole script;
  chiefStore store;
  store.read("missing.mis");
  ASSERT_EQ(store.chiefCount(), 2);
  for (int count : {store.models.count(), store.classes.count(), store.countries.count(), store.sides.count(),
                    store.unitsLeft.count(), store.parameters.count(), store.roads.count(),
                    store.backward.count(), store.turned.count()}) {
    EXPECT_EQ(count, 2);
  }
  EXPECT_EQ(store.names.copyAt(0), "c1");
  EXPECT_EQ(store.models.copyAt(0), "Tank_A");
  EXPECT_EQ(store.classes.copyAt(0), "tank");
  EXPECT_EQ(store.sides.copyAt(0), "red");
  EXPECT_EQ(store.unitsLeft.copyAt(0), 8);
  // '!' stands for a blank in the parameters and in a road point's tail.
  EXPECT_EQ(store.parameters.copyAt(0), "/sleep 0/skill 2");
  // The seventh and eighth header words are the backward and turned flags.
  EXPECT_TRUE(store.backward.copyAt(0));
  EXPECT_FALSE(store.turned.copyAt(0));
  EXPECT_EQ(store.countries.copyAt(0), "gb");
  const road& first = *store.roads.get(0);
  EXPECT_EQ(lastRoadPoint(first), 1);
  EXPECT_DOUBLE_EQ(first[0].s0, 1775);
  EXPECT_DOUBLE_EQ(first[0].x, 20010.5);
  EXPECT_EQ(first[0].tail, "  0 2 6.11");
  EXPECT_TRUE(first[0].passed);
  // c2's road has no set point, so lastRoadPoint gives -1.
  EXPECT_EQ(lastRoadPoint(*store.roads.get(1)), -1);
  EXPECT_TRUE(store.turned.copyAt(1));

  store.write();
  expectSameLines(folder.read("chiefs.dat"), twoChiefs);
  EXPECT_EQ(script.printed(), "");
}

TEST(chiefStore, writesARoadUpToItsFirstUnusedPointWithNumbersOfSixDecimals) {
  tempFolder folder;
  chiefStore store;
  store.names.addCopy("c");
  store.models.addCopy("M");
  store.classes.addCopy("ship");
  store.countries.addCopy("de");
  store.sides.addCopy("blue");
  store.unitsLeft.addCopy(-2);
  store.parameters.addCopy("");
  // Point 1 is left unset, so the road ends at point 0 and point 2 is never written.
  auto* points = new road;
  (*points)[0] = roadPoint(0, 0, 0, 0, 1.23456789, 2, 3, "a!b c");
  (*points)[2] = roadPoint(0, 0, 0, 0, 7, 7, 7);
  store.roads.add(points);
  store.backward.addCopy(false);
  store.turned.addCopy(false);
  store.write();
  // Reals are written at six decimals, an empty parameter text as NoString, a '!' in the tail as
  // "%!" and a blank as '!'.
  expectSameLines(folder.read("chiefs.dat"),
                  "c M ship blue -2 NoString 0 0 de @%!##@\n"
                  "0.000000 0.000000 0.000000 0.000000 1.234568 2.000000 3.000000 a%!b!c 0 WPline  @%!##@\n" +
                      separator + "\n");

  chiefStore again;
  again.read("missing.mis");
  EXPECT_EQ((*again.roads.get(0))[0].tail, "a!b c");
  EXPECT_DOUBLE_EQ((*again.roads.get(0))[0].x, 1.234568);
  EXPECT_EQ(again.unitsLeft.copyAt(0), -2);
  EXPECT_TRUE(again.anyAlive("ship", "blue"));  // a negative count is alive
}

TEST(chiefStore, readingTwiceDoublesEveryEntryAndTheTenthWordOfARoadLineIsFree) {
  tempFolder folder;
  std::string file = twoChiefs;
  file.replace(file.find("WPline"), 6, "anything");
  folder.write("chiefs.dat", file);
  chiefStore store;
  store.read("missing.mis");
  // A second read appends to the columns instead of replacing them.
  store.read("missing.mis");
  EXPECT_EQ(store.chiefCount(), 4);
  EXPECT_EQ(store.roads.count(), 4);
  EXPECT_EQ(store.names.copyAt(2), "c1");
}

TEST(chiefStore, roadLinesBeforeTheHeaderBelongToTheirRecord) {
  tempFolder folder;
  folder.write("chiefs.dat", roadLine(1) + "c M tank red 1 NoString 0 0 gb @%!##@\n" + roadLine(2) + separator + "\n");
  chiefStore store;
  store.read("missing.mis");
  // The road line before the header is point 0 of that record, and the one after it is point 1.
  ASSERT_EQ(store.roads.count(), 1);
  EXPECT_EQ(lastRoadPoint(*store.roads.get(0)), 1);
  EXPECT_DOUBLE_EQ((*store.roads.get(0))[1].x, 2);
}

TEST(chiefStore, aRoadOf200LinesAndAThousandUnitsReadAndAnEmptyStoreWritesNothing) {
  tempFolder folder;
  // 200 road lines fill the road exactly; 1000 units is the most a column takes, as 1001 among the
  // damage cases shows.
  folder.write("chiefs.dat", "c M tank red 1000 NoString 0 0 gb @%!##@\n" + roadLines(200) + separator + "\n");
  chiefStore store;
  store.read("missing.mis");
  EXPECT_EQ(lastRoadPoint(*store.roads.get(0)), 199);
  EXPECT_EQ(store.unitsLeft.copyAt(0), chiefStore::unitCapacity);

  chiefStore empty;
  // With no chiefs, write() leaves an existing file as it was and creates none.
  folder.write("chiefs.dat", "kept");
  empty.write();
  EXPECT_EQ(folder.read("chiefs.dat"), "kept");
  std::remove("chiefs.dat");
  empty.write();
  EXPECT_FALSE(folder.exists("chiefs.dat"));
}

TEST(chiefStore, anyAliveCountsOnlyItsClassAndSide) {
  tempFolder folder;
  folder.write("chiefs.dat", twoChiefs);
  chiefStore store;
  store.read("missing.mis");
  EXPECT_TRUE(store.anyAlive("tank", "red"));
  EXPECT_FALSE(store.anyAlive("train", "blue"));  // no units left
  EXPECT_FALSE(store.anyAlive("ship", "red"));
  *store.unitsLeft.get(0) = 0;
  EXPECT_FALSE(store.anyAlive("tank", "red"));
}

using chiefStoreDeathTest = ::testing::Test;

TEST(chiefStoreDeathTest, aDamagedChiefsDatEndsTheProgramAndWritesNothing) {
  const std::string header = "c M tank red 1 NoString 0 0 gb @%!##@\n";
  // A header must have exactly nine words, a road line the road marker, and a separator no
  // trailing blank and a header before it. A record holds at most 200 road lines, counted on both
  // sides of its header. A 0-byte file is damaged too.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"header with a word more", "c M tank red 1 NoString 0 0 gb x @%!##@\n" + separator + "\n"},
      {"header with a word less", "c M tank red 1 NoString 0 gb @%!##@\n" + separator + "\n"},
      {"road line with another marker", header + "0 0 0 0 1 2 3 NoString 0 WPline @%!##\n" + separator + "\n"},
      {"separator with a trailing blank", header + separator + " \n"},
      {"an empty line", header + separator + "\n\n"},
      {"201 road lines", header + roadLines(201) + separator + "\n"},
      {"201 road lines around the header", roadLines(100) + header + roadLines(101) + separator + "\n"},
      {"a record without its separator at the end", header + roadLines(2)},
      {"a record without its separator before the next", header + roadLines(2) + header + separator + "\n"},
      {"road lines after the last separator", header + separator + "\n" + roadLines(1)},
      {"a separator without a header", header + separator + "\n" + separator + "\n"},
      {"more units left than a column holds", "c M tank red 1001 NoString 0 0 gb @%!##@\n" + separator + "\n"},
      {"units left beyond any memory", "c M tank red 2000000000 NoString 0 0 gb @%!##@\n" + separator + "\n"},
      {"a file of 0 bytes", ""},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("chiefs.dat", c.file);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          chiefStore store;
          store.read("missing.mis");
          store.write();
        },
        ::testing::ExitedWithCode(1), "chiefs\\.dat file corrupt!")
        << c.what;
    // Nothing was written, so the file keeps its damaged text.
    EXPECT_EQ(folder.read("chiefs.dat"), c.file) << c.what;
  }
}

TEST(chiefStoreDeathTest, aNumberFieldThatHoldsNoFiniteNumberMakesTheFileDamaged) {
  const struct {
    const char* field;
    const char* number;    // the field with some of its neighbours
    const char* replaced;  // '#' stands for the field
    std::vector<std::string> words;
  } fields[] = {
      {"road point x", " 20010.500000 ", " # ", {"ninethousand", "inf", "nan", "1e999", "-nan"}},
      {"units left", " red 8 ", " red # ", {"8.5", "-99999999999"}},
      {"backward flag", "skill!2 1 0 gb", "skill!2 # 0 gb", {"nan"}},
      {"road point s0", "1775.000000 18", "# 18", {"NoString"}},
      {"road point z", " 0.000000 !!0", " # !!0", {"-inf"}},
      {"passed flag", " 1 WPline", " # WPline", {"1.0"}},
  };
  // Each word replaces one field found together with its neighbours. Reals that are not finite or
  // out of range, fractions or huge values in integer fields, and "1.0" for a flag all count as
  // damage.
  for (const auto& f : fields) {
    for (const std::string& word : f.words) {
      std::string damaged = twoChiefs;
      std::string replacement = f.replaced;
      replacement.replace(replacement.find('#'), 1, word);
      // " 0.000000 !!0" picks the z of c1's first road point, the only zero followed by that tail.
      damaged.replace(damaged.find(f.number), std::string(f.number).size(), replacement);
      tempFolder folder;
      folder.write("chiefs.dat", damaged);
      EXPECT_EXIT(
          {
            scriptedErrorConsole script("c\n");
            chiefStore store;
            store.read("missing.mis");
            store.write();
          },
          ::testing::ExitedWithCode(1), "chiefs\\.dat file corrupt!")
          << f.field << ": " << word;
      EXPECT_EQ(folder.read("chiefs.dat"), damaged) << f.field << ": " << word;
    }
  }
}
