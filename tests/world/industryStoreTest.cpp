/*
 * Tests how industryStore writes factories and subcontractors to factories.dat and
 * subcontractors.dat and reads them back. write gives each record a fixed line layout: every field
 * line ends with " @!**#" and a line of asterisks closes the record. An empty list writes nothing.
 * With a missing mission, read parses the files; it accepts loose spacing but ends the program
 * with code 1 and a "file corrupt!" message for a damaged layout or number. anyAlive reports
 * whether some record of a kind and side still has a standing building.
 */
#include "world/stores/industryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// Counts and flags are written as integers and coordinates with six decimals. The stock -2 and the
// z -2.25 check that signs survive.
const std::string factoryRecord =
    "factory red 15 @!**#\n"
    "Subcontractor_0_subassembly_for_Factory_0 NoString NoString NoString NoString NoString "
    "NoString NoString NoString NoString @!**#\n"
    "3 0 0 0 0 0 0 0 0 0 @!**#\n"
    "Tent Fuel_Drum NoString NoString NoString NoString NoString NoString NoString NoString "
    "@!**#\n"
    "5 -2 0 0 0 0 0 0 0 0 @!**#\n"
    "Static1 Static2 Static3 Static4 @!**#\n"
    "Bicycle Bicycle Bicycle Bicycle @!**#\n"
    "gb gb gb gb @!**#\n"
    "100000.500000 100010.000000 100020.000000 101000.000000 @!**#\n"
    "100000.000000 100000.000000 100000.000000 100000.000000 @!**#\n"
    "10.000000 10.000000 -2.250000 0.000000 @!**#\n"
    "0 1 0 0 @!**#\n"
    "AK-11,_num_pad_1 Factory_0 @!**#\n"
    "*************\n";

// All four flags are 1, so every building of this supplier is destroyed.
const std::string subcontractorRecord =
    "subcontractor red 18 @!**#\n"
    "Factory_0 NoString NoString NoString NoString NoString NoString NoString NoString NoString "
    "@!**#\n"
    "Subcontractor_0_subassembly_for_Factory_0 NoString NoString NoString NoString NoString "
    "NoString NoString NoString NoString @!**#\n"
    "7 0 0 0 0 0 0 0 0 0 @!**#\n"
    "Static5 Static6 Static7 Static8 @!**#\n"
    "Bicycle Bicycle Bicycle Bicycle @!**#\n"
    "gb gb gb gb @!**#\n"
    "200000.000000 200001.000000 200002.000000 200003.000000 @!**#\n"
    "50000.000000 50000.000000 50000.000000 50000.000000 @!**#\n"
    "0.000000 0.000000 0.000000 0.000000 @!**#\n"
    "1 1 1 1 @!**#\n"
    "AU-6,_num_pad_1 Subcontractor_0 @!**#\n"
    "*************\n";

// The fields of the records above, as a store holds them.
factory sampleFactory() {
  factory plant;
  plant.side = "red";
  plant.inputs[0] = "Subcontractor_0_subassembly_for_Factory_0";
  plant.inputStock[0] = 3;
  plant.products[0] = "Tent";
  plant.products[1] = "Fuel_Drum";
  plant.productStock[0] = 5;
  plant.productStock[1] = -2;
  plant.buildingNames = {"Static1", "Static2", "Static3", "Static4"};
  plant.buildingModels.fill("Bicycle");
  plant.buildingCountries.fill("gb");
  plant.buildingX = {100000.5, 100010, 100020, 101000};
  plant.buildingY.fill(100000);
  plant.buildingZ = {10, 10, -2.25, 0};
  plant.buildingDestroyed[1] = true;
  plant.gridSquare = "AK-11,_num_pad_1";
  plant.name = "Factory_0";
  return plant;
}

// Compares every field the record lines hold; typeTag and capacity come from the header line.
void expectSameFactory(const factory& a, const factory& b) {
  EXPECT_EQ(a.typeTag, b.typeTag);
  EXPECT_EQ(a.side, b.side);
  EXPECT_EQ(a.capacity, b.capacity);
  EXPECT_EQ(a.inputs, b.inputs);
  EXPECT_EQ(a.inputStock, b.inputStock);
  EXPECT_EQ(a.products, b.products);
  EXPECT_EQ(a.productStock, b.productStock);
  EXPECT_EQ(a.buildingNames, b.buildingNames);
  EXPECT_EQ(a.buildingModels, b.buildingModels);
  EXPECT_EQ(a.buildingCountries, b.buildingCountries);
  EXPECT_EQ(a.buildingX, b.buildingX);
  EXPECT_EQ(a.buildingY, b.buildingY);
  EXPECT_EQ(a.buildingZ, b.buildingZ);
  EXPECT_EQ(a.buildingDestroyed, b.buildingDestroyed);
  EXPECT_EQ(a.gridSquare, b.gridSquare);
  EXPECT_EQ(a.name, b.name);
}

}  // namespace

TEST(industryStore, writesEachRecordAsItsLinesAndReadsThemBack) {
  tempFolder folder;
  {
    industryStore store;
    store.factories.addCopy(sampleFactory());
    store.factories.addCopy(sampleFactory());
    // Equal records are written in list order with nothing between them. The empty subcontractor
    // list writes no file.
    store.write();
  }
  EXPECT_EQ(folder.read("factories.dat"), factoryRecord + factoryRecord);
  EXPECT_FALSE(folder.exists("subcontractors.dat"));

  // missing.mis gives no industry, so both lists come from the files.
  folder.write("subcontractors.dat", subcontractorRecord);
  industryStore store;
  store.read("missing.mis");
  ASSERT_EQ(store.factories.count(), 2);
  expectSameFactory(*store.factories.get(1), sampleFactory());
  ASSERT_EQ(store.subcontractors.count(), 1);
  const subcontractor& supplier = *store.subcontractors.get(0);
  EXPECT_EQ(supplier.capacity, 18);
  EXPECT_EQ(supplier.suppliedFactories[0], "Factory_0");
  EXPECT_EQ(supplier.stock[0], 7);
  EXPECT_EQ(supplier.buildingX[3], 200003);
  // With all four buildings destroyed, the intact fraction is 0.
  EXPECT_EQ(supplier.intactFraction(), 0.0f);
  EXPECT_EQ(supplier.name, "Subcontractor_0");

  // Both files are emptied first, so the written text must come wholly from the store.
  folder.write("factories.dat", "");
  folder.write("subcontractors.dat", "");
  store.write();
  EXPECT_EQ(folder.read("factories.dat"), factoryRecord + factoryRecord);
  EXPECT_EQ(folder.read("subcontractors.dat"), subcontractorRecord);
}

TEST(industryStore, readsLooseSpacingAndAnyNonZeroFlagAndWritesThemInItsOwnForm) {
  tempFolder folder;
  std::string loose = factoryRecord;
  // Flag 2 must read as destroyed, and tabs, double spaces and trailing spaces must be accepted.
  // The first 20 characters are exactly the header "factory red 15 @!**#", which gains leading
  // spaces and a tab.
  loose.replace(loose.find("0 1 0 0 @!**#"), 13, "0\t2  0 0   @!**#  ");
  loose.replace(0, 20, "  factory   red\t15 @!**#");
  folder.write("factories.dat", loose);
  industryStore store;
  store.read("missing.mis");
  ASSERT_EQ(store.factories.count(), 1);
  expectSameFactory(*store.factories.get(0), sampleFactory());
  store.write();
  // Writing restores single spaces and flag 1, giving the original record.
  EXPECT_EQ(folder.read("factories.dat"), factoryRecord);
}

// A missing subcontractor file is not treated as damage.
TEST(industryStore, aMissingSubcontractorFileGivesNoSubcontractors) {
  tempFolder folder;
  folder.write("factories.dat", factoryRecord);
  industryStore store;
  store.read("missing.mis");
  EXPECT_EQ(store.factories.count(), 1);
  EXPECT_EQ(store.subcontractors.count(), 0);
}

TEST(industryStore, anEmptyStoreLeavesOldFilesAsTheyAre) {
  tempFolder folder;
  folder.write("factories.dat", "old");
  industryStore store;
  // With nothing to write, the old factories.dat keeps its content and no subcontractor file
  // appears.
  store.write();
  EXPECT_EQ(folder.read("factories.dat"), "old");
  EXPECT_FALSE(folder.exists("subcontractors.dat"));
}

TEST(industryStore, anyAliveAsksForAStandingBuildingOfTheKindAndSide) {
  industryStore store;
  EXPECT_EQ(store.anyAlive("factory", "red"), 0);
  // A record whose four buildings are all destroyed does not count.
  factory ruined = sampleFactory();
  ruined.buildingDestroyed.fill(true);
  store.factories.addCopy(ruined);
  EXPECT_EQ(store.anyAlive("factory", "red"), 0);
  factory blue = sampleFactory();
  blue.side = "blue";
  store.factories.addCopy(blue);
  EXPECT_EQ(store.anyAlive("factory", "red"), 0);
  EXPECT_EQ(store.anyAlive("factory", "blue"), 1);
  // One standing building among four is enough.
  factory lastStanding = ruined;
  lastStanding.buildingDestroyed[3] = false;
  store.factories.addCopy(lastStanding);
  EXPECT_EQ(store.anyAlive("factory", "red"), 1);
  EXPECT_EQ(store.anyAlive("subcontractor", "red"), 0);
  subcontractor supplier;
  supplier.side = "red";
  // A default subcontractor has no destroyed building, so it counts once its side matches.
  store.subcontractors.addCopy(supplier);
  EXPECT_EQ(store.anyAlive("subcontractor", "red"), 1);
  // A kind other than factory or subcontractor gives 0.
  EXPECT_EQ(store.anyAlive("airfield", "red"), 0);
}

using industryStoreDeathTest = ::testing::Test;

TEST(industryStoreDeathTest, aDamagedFileEndsTheProgramWithItsMessage) {
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  // Each case damages one thing: a blank line after the record, a space after or a star missing
  // from the end line, text after a mark, a cut mark, a line one number short, a partial second
  // record, a record cut before its last line, three flags instead of four, or an empty file.
  // factories.dat is written valid first, so the subcontractor cases reach their own file.
  const struct {
    const char* file;
    std::string content;
  } cases[] = {
      {"factories.dat", factoryRecord + "\n"},
      {"factories.dat", replaced(factoryRecord, "*************\n", "************* \n")},
      {"factories.dat", replaced(factoryRecord, "*************\n", "************\n")},
      {"factories.dat", replaced(factoryRecord, "Factory_0 @!**#", "Factory_0 @!**# x")},
      {"factories.dat", replaced(factoryRecord, "factory red 15 @!**#", "factory red 15 @!**")},
      {"factories.dat", replaced(factoryRecord, "5 -2 0", "5 0")},
      {"factories.dat", factoryRecord + factoryRecord.substr(0, 200)},
      {"factories.dat", factoryRecord.substr(0, factoryRecord.rfind("AK-11"))},
      {"subcontractors.dat", subcontractorRecord + subcontractorRecord.substr(0, 300)},
      {"subcontractors.dat", replaced(subcontractorRecord, "1 1 1 1 @!**#", "1 1 1 @!**#")},
      {"factories.dat", ""},
      {"subcontractors.dat", ""},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("factories.dat", factoryRecord);
    folder.write(c.file, c.content);
    const std::string message = std::string(c.file) + " file corrupt!";
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          industryStore store;
          store.read("missing.mis");
        },
        ::testing::ExitedWithCode(1), message.substr(0, message.find('.')) + "\\.dat file corrupt!")
        << c.content;
  }
}

TEST(industryStore, anEmptyTextIsWrittenAsNoStringSoTheFileReadsBack) {
  tempFolder folder;
  folder.write("factories.dat", factoryRecord);
  {
    industryStore store;
    // A default subcontractor is written alone. Its grid square and name line must come out as
    // NoString NoString.
    store.subcontractors.addCopy(subcontractor());
    store.write();
  }
  EXPECT_NE(folder.read("subcontractors.dat").find("\nNoString NoString @!**#\n"), std::string::npos);
  industryStore store;
  store.read("missing.mis");
  // Written as words, the placeholders keep the line's word count, so the record reads back with
  // name NoString.
  ASSERT_EQ(store.subcontractors.count(), 1);
  EXPECT_EQ(store.subcontractors.get(0)->name, "NoString");
}

TEST(industryStoreDeathTest, aNumberFieldThatHoldsNoFiniteNumberMakesTheFileDamaged) {
  const struct {
    const char* file;
    const char* number;    // the field with some of its neighbours
    const char* replaced;  // '#' stands for the field
    std::vector<std::string> words;
  } fields[] = {
      {"factories.dat", "100000.500000 ", "# ", {"ninethousand", "inf", "nan", "1e999", "-nan"}},
      {"factories.dat", "factory red 15 ", "factory red # ", {"15.5"}},
      {"factories.dat", "5 -2 0 ", "5 # 0 ", {"2147483648"}},
      {"factories.dat", " -2.250000 ", " # ", {"NoString"}},
      {"factories.dat", "0 1 0 0 @", "0 # 0 0 @", {"-inf"}},
      {"subcontractors.dat", "subcontractor red 18 ", "subcontractor red # ", {"eighteen"}},
      {"subcontractors.dat", "7 0 0 ", "# 0 0 ", {"1e3"}},
      {"subcontractors.dat", " 200001.000000 ", " # ", {"nan"}},
  };
  for (const auto& f : fields) {
    const bool factories = std::string(f.file) == "factories.dat";
    for (const std::string& word : f.words) {
      std::string damaged = factories ? factoryRecord : subcontractorRecord;
      std::string replacement = f.replaced;
      replacement.replace(replacement.find('#'), 1, word);
      // Only the first match is replaced, and the neighbouring text in f.number picks the intended
      // field, such as the first x coordinate.
      damaged.replace(damaged.find(f.number), std::string(f.number).size(), replacement);
      tempFolder folder;
      // A damaged subcontractor file is tested beside a valid factories.dat.
      folder.write("factories.dat", factories ? damaged : factoryRecord);
      if (!factories) folder.write("subcontractors.dat", damaged);
      const std::string message = std::string(f.file) + " file corrupt!";
      EXPECT_EXIT(
          {
            scriptedErrorConsole script("c\n");
            industryStore store;
            store.read("missing.mis");
            store.write();
          },
          ::testing::ExitedWithCode(1), message.substr(0, message.find('.')) + "\\.dat file corrupt!")
          << f.file << " " << f.number << ": " << word;
      // The program ends during read, before write, so the damaged file is left as it was.
      EXPECT_EQ(folder.read(f.file), damaged) << f.file << " " << f.number << ": " << word;
    }
  }
}
