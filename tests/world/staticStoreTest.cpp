/*
 * Tests staticStore, which collects artillery and radar objects from static.dat when that file
 * exists, or else from a mission's Stationary section, and writes them to static.dat one line per
 * object. The mission and expected file below form a round trip: reading the mission and writing
 * must give staticFile, and reading staticFile back must give the same objects. A damaged line or
 * number field in static.dat ends the program with exit code 1.
 */
#include "world/stores/staticStore.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// Static4 has an artillery class with Radar in its name and appears in both lists. Static5 has no
// class part or coordinates, and the Tent is of neither kind.
const std::string mission =
    "[PARTS]\r\n"
    "  core.100\r\n"
    "[MAIN]\r\n"
    "  MAP Land$English_Channel_1940\r\n"
    "  BattleArea 0 0 350000 300000 10000\r\n"
    "[AirGroups]\r\n"
    "  BoB_RAF_Radar_Artillery.01\r\n"
    "[Stationary]\r\n"
    "  Static0 Artillery.Flak37 de 120000.00 50000.00 20.00 /timeout 0/radius_hide 0\r\n"
    "  Static1 Artillery.Bofors gb 121000.00 51000.00 0.00 /a 1 /b 2\r\n"
    "  Static2 Artillery.3_7_inch_QF fr 135000.00 65000.00 5.50 /a 1 /b 2 /c 3\r\n"
    "  Static3 Stationary.Radar.EnglishRadar1 gb 130000.00 60000.00 0.00\r\n"
    "  Static4 Artillery.RadarGun it 130000.00 60000.00 0.00 /h 0.5 x\r\n"
    "  Static5 Artillery\r\n"
    "  Static6 Stationary.Environment.Tent gb 1.00 2.00 3.00\r\n"
    "[Buildings]\r\n"
    "  0_bld buildings.Artillery 1 100.00 200.00 0.00\r\n"
    "  1_bld buildings.Radar 1 100.00 200.00 0.00\r\n";

// Each line holds kind, name, model, country, side, a 0 field, x y z with six decimals, the
// parameters, grid square, a numbered place name and the end mark. In the parameters each space is
// written as '.' and each '.' as "%.". From the data, de and it give blue, gb gives red, and other
// countries give NoString.
const std::string staticFile =
    "artillery Static0 Flak37 de blue 0 120000.000000 50000.000000 20.000000 "
    "/timeout.0/radius_hide.0 AM-6,_num_pad_1 Artillery_placename_0 @@@!#$\n"
    "artillery Static1 Bofors gb red 0 121000.000000 51000.000000 0.000000 /a.1./b.2 "
    "AM-6,_num_pad_1 Artillery_placename_1 @@@!#$\n"
    "artillery Static2 3_7_inch_QF fr NoString 0 135000.000000 65000.000000 5.500000 /a.1./b "
    "AN-7,_num_pad_5 Artillery_placename_2 @@@!#$\n"
    "artillery Static4 RadarGun it blue 0 130000.000000 60000.000000 0.000000 /h.0%.5.x "
    "AN-7,_num_pad_1 Artillery_placename_3 @@@!#$\n"
    "artillery Static5 Artillery NoString NoString 0 0.000000 0.000000 0.000000 .. "
    "AA-1,_num_pad_1 Artillery_placename_4 @@@!#$\n"
    "radar Static3 EnglishRadar1 gb red 0 130000.000000 60000.000000 0.000000 NoString "
    "AN-7,_num_pad_1 Radar_placename_0 @@@!#$\n"
    "radar Static4 RadarGun it blue 0 130000.000000 60000.000000 0.000000 NoString "
    "AN-7,_num_pad_1 Radar_placename_1 @@@!#$\n";

}  // namespace

TEST(staticStore, buildsFromTheStationarySectionAndWritesTheExpectedFile) {
  tempFolder folder;
  folder.write("template.mis", mission);
  {
    staticStore store;
    store.read("template.mis");
    // Reading from the mission alone creates no static.dat.
    EXPECT_FALSE(folder.exists("static.dat"));
    ASSERT_EQ(store.artillery.count(), 5);
    ASSERT_EQ(store.radars.count(), 2);
    const artillery& flak = *store.artillery.get(0);
    EXPECT_EQ(flak.parameters, "/timeout 0/radius_hide 0");
    EXPECT_EQ(flak.z, 20);
    EXPECT_EQ(store.artillery.get(3)->parameters, "/h 0.5 x");
    // A bare Artillery line gets two blanks as parameters, written as "..".
    EXPECT_EQ(store.artillery.get(4)->parameters, "  ");
    store.write();
  }
  EXPECT_EQ(folder.read("static.dat"), staticFile);

  // Read back: the same objects, a '.' of the parameters included.
  staticStore store;
  // static.dat now exists, so this read takes the objects from it, and the parameters come back
  // with their spaces and '.' restored.
  store.read("template.mis");
  ASSERT_EQ(store.artillery.count(), 5);
  ASSERT_EQ(store.radars.count(), 2);
  const artillery& flak = *store.artillery.get(0);
  EXPECT_EQ(flak.typeTag, "artillery");
  EXPECT_EQ(flak.objectName, "Static0");
  EXPECT_EQ(flak.model, "Flak37");
  EXPECT_EQ(flak.country, "de");
  EXPECT_EQ(flak.side, "blue");
  EXPECT_EQ(flak.x, 120000);
  EXPECT_EQ(flak.y, 50000);
  EXPECT_EQ(flak.z, 20);
  EXPECT_EQ(flak.parameters, "/timeout 0/radius_hide 0");
  EXPECT_EQ(flak.gridSquare, "AM-6,_num_pad_1");
  EXPECT_EQ(flak.name, "Artillery_placename_0");
  EXPECT_EQ(store.artillery.get(3)->parameters, "/h 0.5 x");
  EXPECT_EQ(store.artillery.get(4)->country, "NoString");
  EXPECT_EQ(store.artillery.get(4)->parameters, "  ");
  EXPECT_EQ(store.radars.get(1)->parameters, "NoString");
  EXPECT_EQ(store.radars.get(1)->typeTag, "radar");
  // The file is emptied first, so the identical text afterwards comes from this write alone.
  folder.write("static.dat", "");
  store.write();
  EXPECT_EQ(folder.read("static.dat"), staticFile);
}

TEST(staticStore, aMissionWithoutASectionGivesNothingAndAnEmptyStoreWritesNothing) {
  tempFolder folder;
  folder.write("template.mis", "[MAIN]\r\n  Static0 Artillery.Flak37 de 1.00 2.00 3.00\r\n[Buildings]\r\n");
  staticStore store;
  store.read("template.mis");
  // Without a Stationary section, the object line under MAIN is not read.
  EXPECT_EQ(store.artillery.count() + store.radars.count(), 0);
  store.write();
  EXPECT_FALSE(folder.exists("static.dat"));
  staticStore none;
  none.read("missing.mis");
  EXPECT_EQ(none.artillery.count(), 0);
  folder.write("static.dat", "old");
  none.write();
  // An empty store's write leaves an existing static.dat as it was.
  EXPECT_EQ(folder.read("static.dat"), "old");
}

// Without "[Buildings]" after it (a mission without buildings, or with its
// buildings placed first) the objects end at the next section or the end of the
// file.
TEST(staticStore, theStationarySectionEndsAtTheNextSectionOrTheFilesEndWithoutBuildingsAfterIt) {
  tempFolder folder;
  const std::string objects =
      "[Stationary]\r\n  Static0 Artillery.Flak37 de 1.00 2.00 3.00\r\n"
      "  Static1 Stationary.Radar.FunkMess_B de 4.00 5.00 6.00\r\n";
  const std::string buildings = "[Buildings]\r\n  0_bld buildings.Radar 1 100.00 200.00 0.00\r\n";
  // Four layouts are read. Objects run to the file's end, or are followed by a road section
  // holding a static-like line, and both forms are repeated after a Buildings section. Each layout
  // gives one gun and one radar.
  for (const std::string& text : {objects, objects + "[0_Chief_Road]\r\n  Static9 Artillery.Flak37 de 0 0 0\r\n",
                                  buildings + objects, buildings + objects + "[0_Chief_Road]\r\n"}) {
    folder.write("template.mis", text);
    staticStore store;
    store.read("template.mis");
    EXPECT_EQ(store.artillery.count(), 1) << text;
    EXPECT_EQ(store.radars.count(), 1) << text;
  }
}

TEST(staticStore, linesOfOtherWordsAreSkippedAnywhereAndAFileOfBlankLinesIsAnEmptyStore) {
  tempFolder folder;
  folder.write("template.mis", mission);
  // Blank lines alone give an empty store even though the mission holds objects, because the
  // existing file is used instead of the mission.
  folder.write("static.dat", "\n\n");
  {
    staticStore store;
    store.read("template.mis");
    EXPECT_EQ(store.artillery.count() + store.radars.count(), 0);
  }
  // One artillery and one radar line survive among blank lines, a capitalised kind, a comment and
  // a factory line, all of which are skipped.
  folder.write("static.dat", "\n" + staticFile.substr(0, staticFile.find('\n') + 1) +
                                 "Artillery x\n  \n# a note\n" + staticFile.substr(staticFile.rfind("radar")) +
                                 "factory 1 2 3\n");
  staticStore store;
  store.read("template.mis");
  EXPECT_EQ(store.artillery.count(), 1);
  EXPECT_EQ(store.radars.count(), 1);
}

TEST(staticStore, anyAliveCountsTheStandingObjectsOfTheKindAndSide) {
  staticStore store;
  EXPECT_EQ(store.anyAlive("artillery", "red"), 0);
  artillery gun;
  gun.side = "red";
  gun.destroyed = true;
  store.artillery.addCopy(gun);
  EXPECT_EQ(store.anyAlive("artillery", "red"), 0);
  gun.destroyed = false;
  store.artillery.addCopy(gun);
  // Only standing objects of the given kind and side are counted, and the port kind counts none
  // here.
  EXPECT_EQ(store.anyAlive("artillery", "red"), 1);
  EXPECT_EQ(store.anyAlive("artillery", "blue"), 0);
  EXPECT_EQ(store.anyAlive("radar", "red"), 0);
  radar station;
  station.side = "blue";
  store.radars.addCopy(station);
  EXPECT_EQ(store.anyAlive("radar", "blue"), 1);
  EXPECT_EQ(store.anyAlive("port", "blue"), 0);
}

using staticStoreDeathTest = ::testing::Test;

TEST(staticStoreDeathTest, aDamagedLineEndsTheProgramWithItsMessage) {
  const std::string line =
      "artillery Static1 Bofors gb red 0 1.000000 2.000000 0.000000 /a AM-6 Artillery_placename_1";
  // The damage cases are a word after the end mark, no end mark, a cut-short mark, a radar line
  // without the mark, a lone kind word, and an empty file.
  const std::string cases[] = {
      staticFile + line + " @@@!#$ extra\n",
      staticFile + line + "\n",
      staticFile + line + " @@@!#\n",
      staticFile + "radar Static3 EnglishRadar1 gb red 0 1.0 2.0 0.0 NoString AN-7 Radar_placename_0\n",
      staticFile + "radar\n",
      "",  // 0 bytes: a file the store never writes
  };
  for (const std::string& content : cases) {
    tempFolder folder;
    folder.write("static.dat", content);
    // The read runs in a child process, which must exit with code 1 and print the corrupt-file
    // message.
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          staticStore store;
          store.read("missing.mis");
        },
        ::testing::ExitedWithCode(1), "static\\.dat file corrupt!")
        << content;
  }
}

TEST(staticStoreDeathTest, aNumberFieldThatHoldsNoFiniteNumberMakesTheFileDamaged) {
  const struct {
    const char* number;    // the field with some of its neighbours
    const char* replaced;  // '#' stands for the field
    std::vector<std::string> words;
  } fields[] = {
      {" 120000.000000 ", " # ", {"ninethousand", "inf", "nan", "1e999", "-nan"}},
      {"blue 0 120000.000000 ", "blue # 120000.000000 ", {"NoString"}},
      {" 20.000000 ", " # ", {"-inf"}},
      {"60000.000000 0.000000 NoString AN-7,_num_pad_1 Radar_placename_1",
       "# 0.000000 NoString AN-7,_num_pad_1 Radar_placename_1", {"nan"}},
  };
  for (const auto& f : fields) {
    for (const std::string& word : f.words) {
      std::string damaged = staticFile;
      std::string replacement = f.replaced;
      replacement.replace(replacement.find('#'), 1, word);
      // find takes the first match, which is Static0's line for the first three fields and the
      // second radar line for the last.
      damaged.replace(damaged.find(f.number), std::string(f.number).size(), replacement);
      tempFolder folder;
      folder.write("static.dat", damaged);
      EXPECT_EXIT(
          {
            scriptedErrorConsole script("c\n");
            staticStore store;
            store.read("missing.mis");
            store.write();
          },
          ::testing::ExitedWithCode(1), "static\\.dat file corrupt!")
          << f.number << ": " << word;
      // After the failed run, the damaged file is still there unchanged.
      EXPECT_EQ(folder.read("static.dat"), damaged) << f.number << ": " << word;
    }
  }
}
