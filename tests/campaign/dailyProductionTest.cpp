/*
 * Tests the two daily passes of the war economy. produceAtFactories turns factory capacity and
 * inputs into product stock and restocks subcontractors. deliverSupplies carries subcontractor
 * stock to factories along the roads of columns in "chiefs.dat". Each case writes factories and
 * subcontractors with writeIndustry into a fresh folder, runs a pass with the clock from clockAt
 * and reads the result back through industryStore. The passes do their work with the clock at hour
 * 8. At hour 9 produceAtFactories rewrites both files with the same contents, and deliverSupplies
 * leaves "factories.dat" untouched.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "campaign/groundWar/dailyProduction.h"
#include "columnFixture.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "warEconomyFixture.h"

namespace {

// This is the input of Factory_1 that the deliveries fill.
const std::string subassembly = "Part_subassembly_for_Factory_1";

// The middle point sits 7000 m off the line between the ends, so it is far from both buildings in
// the delivery cases.
road roadBetween(double x0, double y0, double x1, double y1) {
  road points;
  points[0] = roadPoint(0, 0, 0, 0, x0, y0, 0);
  points[1] = roadPoint(0, 0, 0, 0, (x0 + x1) / 2, (y0 + y1) / 2 + 7000, 0);
  points[2] = roadPoint(0, 0, 0, 0, x1, y1, 0);
  return points;
}

}  // namespace

// The capacity is split evenly among the products and cut by the share of buildings destroyed: 15
// over two products gives 7.5, and three of four buildings standing gives 5.625. The part added to
// the stock is truncated, so 10 + 7.5 gives 17. Products draw on the scarcest input in list order.
// An empty input, all buildings destroyed or no products make nothing.
TEST(produceAtFactories, factoriesShareTheirOutputAmongTheirProducts) {
  const struct {
    const char* label;
    plantShape shape;
    std::vector<int> products;  // stocks after the day, one per listed product
    // These are the input stocks after the day, one per listed input.
    std::vector<int> inputs;
  } cases[] = {
      {"no inputs: share 7.5 each", {"Factory_1", "red", 15, {"A", "B"}, {10, 10}}, {17, 17}, {}},
      {"one building destroyed: share 5.625",
       {"Factory_1", "red", 15, {"A", "B"}, {3, 3}, {}, {}, 1},
       {8, 8},
       {}},
      {"all buildings destroyed: nothing", {"Factory_1", "red", 15, {"A"}, {3}, {"In"}, {9}, 4}, {3}, {9}},
      {"scarcest input 4 under the share, drawn on by every product",
       {"Factory_1", "red", 15, {"A", "B"}, {1, 2}, {"In1", "In2"}, {4, 10}},
       {5, 2},
       {0, 6}},
      {"inputs 10 and 12 with share 7.5",
       {"Factory_1", "red", 15, {"A"}, {5}, {"In1", "In2"}, {10, 12}, 2},
       {12},
       {2, 4}},
      {"inputs 10 and 12, two products",
       {"Factory_1", "red", 15, {"A", "B"}, {0, 0}, {"In1", "In2"}, {10, 12}},
       {7, 2},
       {0, 2}},
      {"an empty input makes nothing",
       {"Factory_1", "red", 15, {"A"}, {0}, {"In1", "In2"}, {0, 50}},
       {0},
       {0, 50}},
      {"no products: nothing", {"Factory_1", "red", 15, {}, {}, {"In1"}, {9}}, {}, {9}},
      {"the sum is taken in single precision: 16777217 + 5 gives 16777220",
       {"Factory_1", "red", 10, {"A", "B"}, {16777217, 0}},
       {16777220, 5},
       {}},
      {"a stock at the largest int stays there",
       {"Factory_1", "red", 15, {"A"}, {2147483647}},
       {2147483647},
       {}},
      {"a stock at the largest int stays there with a scarce input",
       {"Factory_1", "red", 15, {"A"}, {2147483647}, {"In"}, {3}},
       {2147483647},
       {0}},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeIndustry({plant(c.shape)}, {});
    produceAtFactories(missionText("VORNMission.state"), clockAt(folder, 8));
    industryStore after;
    after.read("VORNMission.state");
    const factory& f = after.factories.at(0);
    // Only the first n stocks are compared, n being the number of values listed for the case.
    EXPECT_EQ(firstStocks(f.productStock, static_cast<int>(c.products.size())), c.products) << c.label;
    EXPECT_EQ(firstStocks(f.inputStock, static_cast<int>(c.inputs.size())), c.inputs) << c.label;
  }
}

// Each subcontractor's capacity is recomputed as 1.2 times the capacity of the factories it
// supplies, whatever value was stored; both plants named Factory_3 count. The capacity is then cut
// for destroyed buildings and split among its products. For example, 1.2 x (15 + 15) = 36.
TEST(produceAtFactories, subcontractorsWorkAtOneAndAFifthOfTheCapacityTheySupply) {
  tempFolder folder;
  writeIndustry({plant({"Factory_1", "red", 15, {"A"}, {0}}), plant({"Factory_2", "blue", 15, {"B"}, {0}}),
                 plant({"Factory_3", "red", 10, {"C"}, {0}}), plant({"Factory_3", "red", 7, {"D"}, {0}})},
                {maker({"Subcontractor_1", {"Factory_1", "Factory_2"}, {"A_for_1", "B_for_2"}, {1, 2}, 99}),
                 maker({"Subcontractor_2", {"Factory_1", "Factory_2"}, {"A_for_1", "B_for_2"}, {1, 2}, 0, 1}),
                 maker({"Subcontractor_3", {"Factory_3"}, {"C_for_3"}, {5}}),
                 maker({"Subcontractor_4", {}, {}, {}, 50})});
  produceAtFactories(missionText("VORNMission.state"), clockAt(folder, 8));
  industryStore after;
  after.read("VORNMission.state");
  const struct {
    int capacity;
    std::vector<int> stock;
  } expected[] = {
      {36, {19, 20}},  // 36 / 2 = 18 each
      {36, {14, 15}},  // three buildings: 27 / 2 = 13.5
      {20, {25}},      // both factories of the one name: trunc(1.2 x 17)
      {0, {}},         // supplies nothing: makes nothing
  };
  ASSERT_EQ(after.subcontractors.count(), 4);
  for (int s = 0; s < 4; ++s) {
    const subcontractor& made = after.subcontractors.at(s);
    EXPECT_EQ(made.capacity, expected[s].capacity) << s;
    EXPECT_EQ(firstStocks(made.stock, static_cast<int>(expected[s].stock.size())), expected[s].stock) << s;
  }
}

// The files are given Windows line endings first. Coming back with the writer's own line endings
// shows that the pass rewrites both files even when nothing is produced.
TEST(produceAtFactories, atAnyOtherHourRewritesBothFilesUnchanged) {
  tempFolder folder;
  writeIndustry({plant({"Factory_1", "red", 15, {"A"}, {1}})},
                {maker({"Subcontractor_1", {"Factory_1"}, {"A_s"}, {1}})});
  const std::string factories = folder.read("factories.dat");
  const std::string makers = folder.read("subcontractors.dat");
  folder.write("factories.dat", windowsLines(factories));
  folder.write("subcontractors.dat", windowsLines(makers));
  produceAtFactories(missionText("VORNMission.state"), clockAt(folder, 9));
  EXPECT_EQ(folder.read("factories.dat"), factories);
  EXPECT_EQ(folder.read("subcontractors.dat"), makers);
}

// A delivery needs a column with units whose road has one end strictly within 1000 m of the
// subcontractor and the other end within 1000 m of the factory. Either order of ends works, and
// the column's class and side do not matter. A delivery moves the subcontractor's whole stock of
// that subassembly into the factory input. Stocks saturate at the int limits: INT_MAX plus INT_MAX
// stays INT_MAX, and INT_MIN plus -1 stays INT_MIN.
TEST(deliverSupplies, columnsWithUnitsCarrySubassembliesBetweenTheirRoadsEnds) {
  // The subcontractor stands at (100000, 100000), the factory at (150000, 100000).
  const struct {
    const char* label;
    columnEntry column;
    int destroyedFactoryBuildings;
    int destroyedMakerBuildings;
    bool delivered;
    int factoryStock = 5;
    int makerStock = 20;
    int received = 25;  // the factory's stock after a delivery
  } cases[] = {
      {"from 999 m of the subcontractor to 999 m of the factory",
       {"c", "vehiclect", "red", 1, roadBetween(100999, 100000, 150000, 100999)},
       0,
       0,
       true},
      {"the road the other way round",
       {"c", "vehiclect", "red", 1, roadBetween(150000, 99001, 99001, 100000)},
       0,
       0,
       true},
      {"a blue tank column does as well",
       {"c", "tank", "blue", 3, roadBetween(100000, 100000, 150000, 100000)},
       0,
       0,
       true},
      {"exactly 1000 m from the subcontractor",
       {"c", "vehiclect", "red", 1, roadBetween(101000, 100000, 150000, 100000)},
       0,
       0,
       false},
      {"exactly 1000 m from the factory",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 101000)},
       0,
       0,
       false},
      {"a column without units",
       {"c", "vehiclect", "red", 0, roadBetween(100000, 100000, 150000, 100000)},
       0,
       0,
       false},
      {"a road without points", {"c", "vehiclect", "red", 4, road()}, 0, 0, false},
      {"a destroyed factory",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 100000)},
       4,
       0,
       false},
      {"a factory with one building left",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 100000)},
       3,
       0,
       true},
      {"a destroyed subcontractor",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 100000)},
       0,
       4,
       false},
      {"stocks at the largest int hold there",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 100000)},
       0,
       0,
       true,
       INT_MAX,
       INT_MAX,
       INT_MAX},
      {"stocks at the least int hold there",
       {"c", "vehiclect", "red", 1, roadBetween(100000, 100000, 150000, 100000)},
       0,
       0,
       true,
       INT_MIN,
       -1,
       INT_MIN},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeColumns(c.column);
    // The subassembly is the second input, so the check below can show that the first input,
    // "Other", keeps its 3.
    plantShape target{"Factory_1", "red", 15, {"A"}, {0}, {"Other", subassembly}, {3, c.factoryStock},
                      c.destroyedFactoryBuildings};
    writeIndustry(
        {plant(target),
         plant({"Factory_2", "red", 15, {"B"}, {0}, {"Part_subassembly_for_Factory_2"}, {1}, 0, 250000})},
        {maker({"Subcontractor_1",
                {"Factory_1", "Factory_2"},
                {subassembly, "Part_subassembly_for_Factory_2"},
                {c.makerStock, 30},
                36,
                c.destroyedMakerBuildings})});
    // The columns' file is copied before the pass to show that deliveries never change it.
    const std::string chiefs = folder.read("chiefs.dat");
    deliverSupplies(missionText("VORNMission.state"), clockAt(folder, 8));

    industryStore after;
    after.read("VORNMission.state");
    EXPECT_EQ(firstStocks(after.factories.at(0).inputStock, 2),
              (std::vector<int>{3, c.delivered ? c.received : c.factoryStock}))
        << c.label;
    EXPECT_EQ(firstStocks(after.subcontractors.at(0).stock, 2),
              (std::vector<int>{c.delivered ? 0 : c.makerStock, 30}))
        << c.label;
    EXPECT_EQ(after.factories.at(1).inputStock[0], 1) << c.label;  // its road does not reach Factory_2
    EXPECT_EQ(folder.read("chiefs.dat"), chiefs) << c.label;
  }
}

// "Part_subassembly_for_Factory_10" contains "Factory_1", and the factory has an input of exactly
// that name, so all 20 go into that input.
TEST(deliverSupplies, aSubassemblyWhoseNameHoldsTheFactorysNameGoesToAnInputOfThatName) {
  tempFolder folder;
  writeColumns(columnEntry{"c", "train", "red", 1, roadBetween(100000, 100000, 150000, 100000)});
  const std::string other = "Part_subassembly_for_Factory_10";
  writeIndustry({plant({"Factory_1", "red", 15, {"A"}, {0}, {other}, {0}})},
                {maker({"Subcontractor_1", {"Factory_1"}, {other}, {20}})});
  deliverSupplies(missionText("VORNMission.state"), clockAt(folder, 8));
  industryStore after;
  after.read("VORNMission.state");
  EXPECT_EQ(after.factories.at(0).inputStock[0], 20);
}

TEST(deliverSupplies, atAnyOtherHourTouchesNoFile) {
  tempFolder folder;
  writeColumns(columnEntry{"c", "train", "red", 1, roadBetween(100000, 100000, 150000, 100000)});
  writeIndustry({plant({"Factory_1", "red", 15, {"A"}, {0}, {subassembly}, {0}})},
                {maker({"Subcontractor_1", {"Factory_1"}, {subassembly}, {20}})});
  // The Windows line endings stay after the pass, which shows that deliverSupplies did not rewrite
  // the file at hour 9.
  const std::string factories = windowsLines(folder.read("factories.dat"));
  folder.write("factories.dat", factories);
  deliverSupplies(missionText("VORNMission.state"), clockAt(folder, 9));
  EXPECT_EQ(folder.read("factories.dat"), factories);
}

// With no factories, neither pass creates "factories.dat" or "subcontractors.dat", and
// "chiefs.dat" stays as written.
TEST(dailyProduction, withoutFactoriesNeitherPassWritesAFile) {
  tempFolder folder;
  scriptedConsole script;
  writeColumns(columnEntry{"c", "train", "red", 1, roadBetween(100000, 100000, 150000, 100000)});
  const std::string chiefs = folder.read("chiefs.dat");
  const campaignDate date = clockAt(folder, 8);
  deliverSupplies(missionText("VORNMission.state"), date);
  produceAtFactories(missionText("VORNMission.state"), date);
  EXPECT_FALSE(folder.exists("factories.dat"));
  EXPECT_FALSE(folder.exists("subcontractors.dat"));
  EXPECT_EQ(folder.read("chiefs.dat"), chiefs);
}
