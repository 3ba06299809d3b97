/*
 * Tests reading and writing facilities.dat directly. With no mission file, read loads the airfield
 * and port records, and write puts them back with airfields before ports whatever the file order.
 * A damaged file makes read end the program with exit code 1 and leaves the file unchanged.
 * anyAlive counts the standing sites of one kind and side.
 */
#include "world/stores/facilityStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// Nine lines and a separator per record. The last line holds 64-bit destruction times, one beyond
// 32-bit range and one at the 64-bit maximum.
const std::string airfieldRecord =
    "airfield red AK-11,_num_pad_1 Airfield_0 $##@@!\n"
    "Static1 Static2 Static3 Static4 $##@@!\n"
    "Fordson_N Unic_P107 Fordson_N Fordson_N $##@@!\n"
    "gb gb gb gb $##@@!\n"
    "100000.000000 100500.000000 101000.250000 100000.000000 $##@@!\n"
    "100000.000000 100000.000000 100000.000000 101500.000000 $##@@!\n"
    "0.000000 0.000000 12.500000 0.000000 $##@@!\n"
    "1 0 1 0 $##@@!\n"
    "4102444800 0 -5 9223372036854775807 $##@@!\n"
    "********************\n";

// A port with a NoString grid square and three NoString names. All four destroyed flags are 1.
const std::string portRecord =
    "port NoString NoString Port_0 $##@@!\n"
    "Static9 NoString NoString NoString $##@@!\n"
    "Unic_P107 Unic_P107 Unic_P107 Unic_P107 $##@@!\n"
    "fr fr fr fr $##@@!\n"
    "1.000000 2.000000 3.000000 4.000000 $##@@!\n"
    "5.000000 6.000000 7.000000 8.000000 $##@@!\n"
    "0.000000 0.000000 0.000000 0.000000 $##@@!\n"
    "1 1 1 1 $##@@!\n"
    "0 0 0 0 $##@@!\n"
    "********************\n";

}  // namespace

// The file lists the port first, yet the written file must list the airfield first.
TEST(facilityStore, readsAirfieldsAndPortsAndWritesThemBackLineForLine) {
  tempFolder folder;
  folder.write("facilities.dat", portRecord + airfieldRecord);
  facilityStore store;
  store.read("missing.mis");
  ASSERT_EQ(store.airfields.count(), 1);
  ASSERT_EQ(store.ports.count(), 1);
  const airfield& field = *store.airfields.get(0);
  EXPECT_EQ(field.typeTag, "airfield");
  EXPECT_EQ(field.side, "red");
  EXPECT_EQ(field.gridSquare, "AK-11,_num_pad_1");
  EXPECT_EQ(field.name, "Airfield_0");
  EXPECT_EQ(field.buildingModels[1], "Unic_P107");
  EXPECT_EQ(field.buildingX[2], 101000.25);
  EXPECT_EQ(field.buildingZ[2], 12.5);
  EXPECT_TRUE(field.buildingDestroyed[2]);
  EXPECT_FALSE(field.buildingDestroyed[3]);
  // Times of destruction are 64-bit, beyond the 32-bit range too.
  EXPECT_EQ(field.destroyedAt[0], 4102444800LL);
  EXPECT_EQ(field.destroyedAt[2], -5);
  EXPECT_EQ(field.destroyedAt[3], 9223372036854775807LL);
  EXPECT_EQ(store.ports.get(0)->side, "NoString");
  // Destroyed because all four flags in portRecord are 1.
  EXPECT_TRUE(store.ports.get(0)->isDestroyed());

  store.write();
  EXPECT_EQ(folder.read("facilities.dat"), airfieldRecord + portRecord);
}

// The header plus nine lines is the same ten lines a full record takes with its separator. A lone
// unknown header with nothing after it still gives no sites and no exit.
TEST(facilityStore, recordsOfAnotherKindAreSkippedWithTheirNineLines) {
  tempFolder folder;
  std::string other = "factory red AK-1 Factory_0 $##@@!\n";
  for (int i = 0; i < 9; ++i) other += "anything at all\n";
  folder.write("facilities.dat", other + airfieldRecord);
  facilityStore store;
  store.read("missing.mis");
  EXPECT_EQ(store.airfields.count(), 1);
  EXPECT_EQ(store.ports.count(), 0);

  folder.write("facilities.dat", "factory red AK-1 Factory_0 $##@@!\n");
  facilityStore lone;
  lone.read("missing.mis");
  EXPECT_EQ(lone.airfields.count() + lone.ports.count(), 0);
}

// Two blanks, a tab and a trailing blank after the end marker are accepted. write puts back single
// spaces.
TEST(facilityStore, aTrailingBlankAfterAWordDoesNotMatter) {
  tempFolder folder;
  std::string loose = airfieldRecord;
  loose.replace(loose.find("1 0 1 0 $##@@!"), 14, "1  0\t1 0 $##@@! ");
  folder.write("facilities.dat", loose);
  facilityStore store;
  store.read("missing.mis");
  ASSERT_EQ(store.airfields.count(), 1);
  store.write();
  EXPECT_EQ(folder.read("facilities.dat"), airfieldRecord);
}

// An empty store leaves an existing file as it was.
TEST(facilityStore, anEmptyStoreWritesNothing) {
  tempFolder folder;
  facilityStore store;
  folder.write("facilities.dat", "old");
  store.write();
  EXPECT_EQ(folder.read("facilities.dat"), "old");
}

// A site counts only if at least one building stands. An unknown kind gives 0. A default port
// counts as standing.
TEST(facilityStore, anyAliveCountsTheStandingSitesOfTheKindAndSide) {
  facilityStore store;
  EXPECT_EQ(store.anyAlive("airfield", "red"), 0);
  airfield ruined;
  ruined.side = "red";
  ruined.buildingDestroyed.fill(true);
  store.airfields.addCopy(ruined);
  EXPECT_EQ(store.anyAlive("airfield", "red"), 0);
  // A copy with one building left standing.
  airfield standing = ruined;
  standing.buildingDestroyed[2] = false;
  store.airfields.addCopy(standing);
  EXPECT_EQ(store.anyAlive("airfield", "red"), 1);
  EXPECT_EQ(store.anyAlive("airfield", "blue"), 0);
  EXPECT_EQ(store.anyAlive("port", "red"), 0);
  port harbour;
  harbour.side = "blue";
  store.ports.addCopy(harbour);
  EXPECT_EQ(store.anyAlive("port", "blue"), 1);
  EXPECT_EQ(store.anyAlive("factory", "blue"), 0);
}

using facilityStoreDeathTest = ::testing::Test;

// Damage traced: a blank line after the record, and a blank after the separator, although a blank
// after a word's end marker is accepted. Also a 19-asterisk separator, only three countries, a
// shortened end marker, and text after the marker. Also a record cut before its flags, and a lone
// port header, although a lone factory header is skipped. An empty file counts as damaged too.
TEST(facilityStoreDeathTest, aDamagedFileEndsTheProgramWithItsMessage) {
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string cases[] = {
      airfieldRecord + "\n",
      replaced(airfieldRecord, "********************\n", "******************** \n"),
      replaced(airfieldRecord, "********************\n", "*******************\n"),
      replaced(airfieldRecord, "gb gb gb gb $##@@!", "gb gb gb $##@@!"),
      replaced(airfieldRecord, "1 0 1 0 $##@@!", "1 0 1 0 $##@@"),
      replaced(airfieldRecord, "Airfield_0 $##@@!", "Airfield_0 $##@@! more"),
      airfieldRecord.substr(0, airfieldRecord.find("1 0 1 0")),
      portRecord + "port red AK-1 Port_1 $##@@!\n",
      "",
  };
  for (const std::string& content : cases) {
    tempFolder folder;
    folder.write("facilities.dat", content);
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          facilityStore store;
          store.read("missing.mis");
        },
        ::testing::ExitedWithCode(1), "facilities\\.dat file corrupt!")
        << content;
  }
}

// Each word replaces one field in an otherwise valid record. The list covers text, infinities and
// NaN in coordinates, NaN in a flag, and for the 64-bit time a decimal and 9223372036854775808,
// one above the maximum.
TEST(facilityStoreDeathTest, aNumberFieldThatHoldsNoFiniteNumberMakesTheFileDamaged) {
  const struct {
    const char* number;    // the field with some of its neighbours
    const char* replaced;  // '#' stands for the field
    std::vector<std::string> words;
  } fields[] = {
      {" 101000.250000 ", " # ", {"ninethousand", "inf", "nan", "1e999", "-nan"}},
      {" 101500.000000 ", " # ", {"NoString"}},
      {" 12.500000 ", " # ", {"-inf"}},
      {"1 0 1 0 $", "1 # 1 0 $", {"nan"}},
      {"4102444800 0 ", "# 0 ", {"4102444800.0", "9223372036854775808"}},
  };
  for (const auto& f : fields) {
    for (const std::string& word : f.words) {
      std::string damaged = airfieldRecord;
      std::string replacement = f.replaced;
      replacement.replace(replacement.find('#'), 1, word);
      damaged.replace(damaged.find(f.number), std::string(f.number).size(), replacement);
      tempFolder folder;
      folder.write("facilities.dat", damaged);
      EXPECT_EXIT(
          {
            scriptedErrorConsole script("c\n");
            facilityStore store;
            store.read("missing.mis");
            store.write();
          },
          ::testing::ExitedWithCode(1), "facilities\\.dat file corrupt!")
          << f.number << ": " << word;
      // The program ended in read, before write, so the damaged file is left as it was.
      EXPECT_EQ(folder.read("facilities.dat"), damaged) << f.number << ": " << word;
    }
  }
}
