/*
 * Runs industryStore over whole mission files and checks the factories and subcontractors it
 * builds and the text it writes. From a mission, read groups four marker statics into a factory
 * and takes stationary models in reach as its products. It turns product-less groups into
 * subcontractors linked to factories through column road ends. write saves both kinds as records
 * in factories.dat and subcontractors.dat. With the mission emptied, reading the files back and
 * writing again must give the same text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/industryStore.h"

namespace {

// Each word gets a trailing space, matching the space before the end mark of every record line.
std::string repeated(const std::string& word, int times) {
  std::string words;
  for (int i = 0; i < times; ++i) words += word + ' ';
  return words;
}

// Factory_0 from markers Static1 to Static4 (Static2 exactly 1000 m from Static1,
// Static5 a fifth marker in reach), with Static10 exactly 1000 m away as a product
// and Static11 just beyond; Factory_1 of country "fr". The markers Static20 to
// Static23 have no product near them and become Subcontractor_0, which the roads
// of chiefs 0 and 2 join to Factory_0; the road of chief 1 ends exactly 1000 m
// from it. Static30 to Static33 are joined to Factory_0 only by the road of a
// blue column, which does not match their own side.
const std::string mission = windowsLines({
    "[PARTS]",
    "  core.100",
    "[MAIN]",
    "  MAP Land$English_Channel_1940",
    "  BattleArea 0 0 350000 300000 10000",
    "  TIME 12",
    "[Chiefs]",
    "  0_Chief Vehicle.Bedford_MW_tank gb",
    "  1_Chief Vehicle.Bedford_MW_tank gb",
    "  2_Chief Armor.Cruiser_Mk_IVA gb",
    "  3_Chief Vehicle.Opel_Blitz_cargo de",
    "[0_Chief_Road]",
    "  200500.00 100000.00 38.40  0 2 6.11",
    "  150000.00 100000.00 38.40",
    "  100500.00 100000.00 38.40",
    "[1_Chief_Road]",
    "  201000.00 100000.00 38.40",
    "  100000.00 100000.00 38.40",
    "[2_Chief_Road]",
    "  100000.00 99500.00 38.40",
    "  199500.00 100000.00 38.40",
    "[3_Chief_Road]",
    "  300100.00 100000.00 38.40",
    "  100000.00 100100.00 38.40",
    "[Stationary]",
    "  Static20 Stationary.Bicycle gb 200000.00 100000.00 0.00",
    "  Static21 Stationary.Bicycle gb 200100.00 100000.00 0.00",
    "  Static22 Stationary.Bicycle gb 200200.00 100000.00 0.00",
    "  Static23 Stationary.Bicycle gb 200300.00 100000.00 0.00",
    "  Static10 Stationary.Tent gb 100000.00 101000.00 0.00",
    "  Static1 Stationary.Bicycle gb 100000.00 100000.00 0.00",
    "  Static2 Stationary.Bicycle gb 101000.00 100000.00 0.00",
    "  Static3 Stationary.Bicycle gb 100000.00 100500.00 0.00",
    "  Static4 Stationary.Bicycle gb 100200.00 100200.00 0.00",
    "  Static5 Stationary.Bicycle gb 100300.00 100300.00 0.00",
    "  Static11 Stationary.Lorry gb 100000.00 101000.01 0.00",
    "  Static12 Stationary.Tent gb 99500.00 100000.00 0.00",
    "  Static13 Artillery.Flak37 gb 100100.00 100100.00 0.00",
    "  Static30 Stationary.Bicycle gb 300000.00 100000.00 0.00",
    "  Static31 Stationary.Bicycle gb 300100.00 100000.00 0.00",
    "  Static32 Stationary.Bicycle gb 300200.00 100000.00 0.00",
    "  Static33 Stationary.Bicycle gb 300300.00 100000.00 0.00",
    "  Static40 Stationary.Bicycle fr 150000.00 200000.00 5.00",
    "  Static41 Stationary.Bicycle fr 150010.00 200000.00 5.00",
    "  Static42 Stationary.Bicycle fr 150020.00 200000.00 5.00",
    "  Static43 Stationary.Bicycle fr 150030.00 200000.00 5.00",
    "  Static44 Stationary.Hurricane fr 150500.00 200000.00 0.00",
    "[Buildings]",
    "  0_bld buildings.House$Shed 1 100000.00 100000.00 0.00",
});

// Chiefs 0 and 2 each link Subcontractor_0 to Factory_0, so this name appears twice in both
// records.
const std::string subassembly = "Subcontractor_0_subassembly_for_Factory_0";

// A record holds, in order: a header with kind, side and capacity; ten inputs and their stocks;
// ten products and their stocks; the four buildings' names, models, countries, x, y, z and
// destroyed flags; the grid square and name; and a line of asterisks. The gb markers give side
// red, while fr gives NoString. The products are the Tents of Static10, at exactly 1000 m, and
// Static12, at 500 m; neither the Lorry just beyond nor the Artillery object appears. AK-11 is
// column 10 and row 11 for x and y 100000 with squares of 10000.
const std::string expectedFactories =
    "factory red 15 @!**#\n" +
    subassembly + " " + subassembly + " " + repeated("NoString", 8) + "@!**#\n" +
    repeated("0", 10) + "@!**#\n" +
    "Tent Tent " + repeated("NoString", 8) + "@!**#\n" +
    repeated("0", 10) + "@!**#\n" +
    "Static1 Static2 Static3 Static4 @!**#\n" +
    repeated("Bicycle", 4) + "@!**#\n" +
    repeated("gb", 4) + "@!**#\n" +
    "100000.000000 101000.000000 100000.000000 100200.000000 @!**#\n"
    "100000.000000 100000.000000 100500.000000 100200.000000 @!**#\n" +
    repeated("0.000000", 4) + "@!**#\n" +
    "0 0 0 0 @!**#\n"
    "AK-11,_num_pad_1 Factory_0 @!**#\n"
    "*************\n"
    "factory NoString 15 @!**#\n" +
    repeated("NoString", 10) + "@!**#\n" +
    repeated("0", 10) + "@!**#\n" +
    "Hurricane " + repeated("NoString", 9) + "@!**#\n" +
    repeated("0", 10) + "@!**#\n" +
    "Static40 Static41 Static42 Static43 @!**#\n" +
    repeated("Bicycle", 4) + "@!**#\n" +
    repeated("fr", 4) + "@!**#\n" +
    "150000.000000 150010.000000 150020.000000 150030.000000 @!**#\n" +
    repeated("200000.000000", 4) + "@!**#\n" +
    repeated("5.000000", 4) + "@!**#\n" +
    "0 0 0 0 @!**#\n"
    "AP-21,_num_pad_1 Factory_1 @!**#\n"
    "*************\n";

// Capacity 36 is 18 for each of the two links, and Factory_0 is listed once per link. AU is column
// 20, for x 200000.
const std::string expectedSubcontractors =
    "subcontractor red 36 @!**#\n"
    "Factory_0 Factory_0 " + repeated("NoString", 8) + "@!**#\n" +
    subassembly + " " + subassembly + " " + repeated("NoString", 8) + "@!**#\n" +
    repeated("0", 10) + "@!**#\n" +
    "Static20 Static21 Static22 Static23 @!**#\n" +
    repeated("Bicycle", 4) + "@!**#\n" +
    repeated("gb", 4) + "@!**#\n" +
    "200000.000000 200100.000000 200200.000000 200300.000000 @!**#\n" +
    repeated("100000.000000", 4) + "@!**#\n" +
    repeated("0.000000", 4) + "@!**#\n" +
    "0 0 0 0 @!**#\n"
    "AU-11,_num_pad_1 Subcontractor_0 @!**#\n"
    "*************\n";

}  // namespace

TEST(industryFromMission, buildsFactoriesAndLinkedSubcontractorsAndWritesTheExpectedFiles) {
  tempFolder folder;
  folder.write("template.mis", mission);
  // Ignored while "factories.dat" is missing, damaged as it is.
  folder.write("subcontractors.dat", "not a record\n");
  {
    // script.printed() must stay empty while a good mission is read.
    scriptedConsole script;
    industryStore store;
    store.read("template.mis");
    EXPECT_EQ(script.printed(), "");
    // Reading does not create factories.dat; it appears only after write below.
    EXPECT_FALSE(folder.exists("factories.dat"));
    ASSERT_EQ(store.factories.count(), 2);
    ASSERT_EQ(store.subcontractors.count(), 1);
    const factory& first = *store.factories.get(0);
    // Two Tents fill product slots 0 and 1, and the two links fill input slots 0 and 1. The last*
    // methods return the highest used index.
    EXPECT_EQ(first.lastProduct(), 1);
    EXPECT_EQ(first.lastInput(), 1);
    EXPECT_EQ(store.subcontractors.get(0)->lastSupplied(), 1);
    store.write();
  }
  EXPECT_EQ(folder.read("factories.dat"), expectedFactories);
  EXPECT_EQ(folder.read("subcontractors.dat"), expectedSubcontractors);

  // Read back from the files, and written again unchanged.
  folder.write("template.mis", "");
  // With the mission empty, the store can only come from factories.dat and subcontractors.dat.
  industryStore store;
  store.read("template.mis");
  ASSERT_EQ(store.factories.count(), 2);
  ASSERT_EQ(store.subcontractors.count(), 1);
  EXPECT_EQ(store.factories.get(0)->inputs[1], subassembly);
  EXPECT_EQ(store.factories.get(1)->side, "NoString");
  EXPECT_EQ(store.subcontractors.get(0)->capacity, 36);
  EXPECT_EQ(store.subcontractors.get(0)->buildingX[3], 200300);
  // Both files are emptied first, so matching text shows that write rebuilt them in full.
  folder.write("factories.dat", "");
  folder.write("subcontractors.dat", "");
  store.write();
  EXPECT_EQ(folder.read("factories.dat"), expectedFactories);
  EXPECT_EQ(folder.read("subcontractors.dat"), expectedSubcontractors);
}

// A marker line that lacks a word gives "NoString" for it; a stationary line too
// short to name a model gives no product rather than an empty slot.
TEST(industryFromMission, shortMarkerLinesGiveNoStringAndARoadWithoutPointsLinksNothing) {
  tempFolder folder;
  folder.write("template.mis", windowsLines({
                                   "  BattleArea 0 0 350000 300000 10000",
                                   "[Chiefs]",
                                   "  0_Chief Vehicle.Bedford_MW_tank gb",
                                   "[0_Chief_Road]",
                                   "  0.00 0.00 0.00",
                                   "[Stationary]",
                                   "  Static1 Bicycle",
                                   "  Static2 Bicycle",
                                   "  Static3 Bicycle",
                                   "  Static4 Bicycle",
                                   "  Static10 Stationary",
                                   "  Static9 Stationary.Tent gb -500.00 0.00 0.00",
                                   "  Static5 Stationary.Bicycle gb 600.00 0.00 0.00",
                                   "  Static6 Stationary.Bicycle gb 601.00 0.00 0.00",
                                   "  Static7 Stationary.Bicycle gb 602.00 0.00 0.00",
                                   "  Static8 Stationary.Bicycle gb 603.00 0.00 0.00",
                                   "[Buildings]",
                               }));
  {
    industryStore store;
    store.read("template.mis");
    // The chief's only road point is all zero, so it counts as unset and the road has no used
    // point. Static5 to Static8 have no product in reach and nothing links them, and no
    // subcontractor is kept.
    ASSERT_EQ(store.factories.count(), 1);
    EXPECT_EQ(store.subcontractors.count(), 0);
    const factory& plant = *store.factories.get(0);
    // These marker lines lack the model and country words, so both read NoString, and the side
    // stays NoString too.
    EXPECT_EQ(plant.buildingNames[3], "Static4");
    EXPECT_EQ(plant.buildingModels[0], "NoString");
    EXPECT_EQ(plant.buildingCountries[0], "NoString");
    EXPECT_EQ(plant.side, "NoString");
    // Static10 names no model and gives no product, so the Tent of Static9, 500 m away, takes slot
    // 0.
    EXPECT_EQ(plant.products[0], "Tent");
    EXPECT_EQ(plant.gridSquare, "AA-1,_num_pad_1");
    store.write();
  }
  const std::string written = folder.read("factories.dat");
  // The models line follows the names line, with NoString written out as words so the file reads
  // back.
  EXPECT_NE(written.find("\nStatic1 Static2 Static3 Static4 @!**#\nNoString NoString NoString NoString @!**#\n"),
            std::string::npos);
  industryStore store;
  store.read("template.mis");
  ASSERT_EQ(store.factories.count(), 1);
  EXPECT_EQ(store.factories.get(0)->buildingModels[2], "NoString");
}

TEST(industryFromMission, productsFillTheSlotsInFileOrderAndTheTwelfthTakesTheLast) {
  std::string stationary;
  // Twelve distinct products, all 100 m from the markers, are listed before the markers.
  for (int i = 0; i < 12; ++i) {
    stationary += "  Product" + std::to_string(i) + " Stationary.Model" + std::to_string(i) +
                  " gb 100.00 0.00 0.00\r\n";
  }
  tempFolder folder;
  folder.write("template.mis", "[Stationary]\r\n" + stationary +
                                   windowsLines({
                                       "  Static1 Stationary.Bicycle gb 0.00 0.00 0.00",
                                       "  Static2 Stationary.Bicycle gb 1.00 0.00 0.00",
                                       "  Static3 Stationary.Bicycle gb 2.00 0.00 0.00",
                                       "  Static4 Stationary.Bicycle gb 3.00 0.00 0.00",
                                       "[Buildings]",
                                   }));
  industryStore store;
  store.read("template.mis");
  ASSERT_EQ(store.factories.count(), 1);
  const factory& plant = *store.factories.get(0);
  EXPECT_EQ(plant.products[0], "Model0");
  EXPECT_EQ(plant.products[8], "Model8");
  // Slots 0 to 9 take the first ten products. The eleventh and twelfth each overwrite slot 9,
  // leaving Model11, so Model10 is lost.
  EXPECT_EQ(plant.products[9], "Model11");
  EXPECT_EQ(plant.name, "Factory_0");
}

TEST(industryFromMission, aMissionWithoutItsSectionsGivesAnEmptyStoreAndNoFiles) {
  tempFolder folder;
  const std::string markers = windowsLines({
      "  Static1 Stationary.Bicycle gb 0.00 0.00 0.00",
      "  Static2 Stationary.Bicycle gb 1.00 0.00 0.00",
      "  Static3 Stationary.Bicycle gb 2.00 0.00 0.00",
      "  Static4 Stationary.Bicycle gb 3.00 0.00 0.00",
      "  Static9 Stationary.Tent gb 3.00 0.00 0.00",
  });
  // The markers come without a [Stationary] header, so no factory forms from them.
  folder.write("template.mis", markers + "[Buildings]\r\n");
  industryStore sectionless;
  sectionless.read("template.mis");
  EXPECT_EQ(sectionless.factories.count(), 0);
  // An empty store writes no file.
  sectionless.write();
  EXPECT_FALSE(folder.exists("factories.dat"));
  industryStore store;
  // A mission that does not exist, with no data files beside it, gives an empty store and the test
  // goes on.
  store.read("missing.mis");
  EXPECT_EQ(store.factories.count(), 0);
}
