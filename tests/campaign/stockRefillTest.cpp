/*
 * Tests refillFromStock, which draws on factory product stocks to restore destroyed aircraft slots
 * in air groups and to add units to tank and vehiclect columns. Each case writes groups, columns
 * and industry into the state through the fixtures and runs the refill with a clock at hour 8. It
 * then reloads the stores from "VORNMission.state" and compares destroyed marks, units left and
 * each factory's first product stock. At hour 9, or when no factory exists, all three files must
 * stay byte for byte the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airGroupFixture.h"
#include "campaign/groundWar/stockRefill.h"
#include "columnFixture.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "warEconomyFixture.h"

namespace {

// Collects product slot 0 of each factory in store order, which is the only stock the cases check.
std::vector<int> firstProductStocks(industryStore& industry) {
  std::vector<int> stocks;
  for (int f = 0; f < industry.factories.count(); ++f)
    stocks.push_back(industry.factories.at(f).productStock[0]);
  return stocks;
}

}  // namespace

TEST(refillFromStock, restoresDestroyedAircraftSlotsFromTheExactModel) {
  const struct {
    const char* label;
    groupEntry group;
    std::vector<plantShape> plants;
    const char* marks;
    std::vector<int> stocks;
  } cases[] = {
      {"stock 2 restores the first two lost slots of flight 1",
       {"G", "ModelF", "red", {"00000", "01101"}},
       {{"Factory_1", "red", 15, {"ModelF"}, {2}}},
       "00000 00001",
       {0}},
      {"flight by flight, the stock left over stays",
       {"G", "ModelF", "red", {"10", "00", "01"}},
       {{"Factory_1", "red", 15, {"ModelF"}, {5}}},
       "00 00 00",
       {3}},
      {"a destroyed factory still serves aircraft",
       {"G", "ModelF", "red", {"11"}},
       {{"Factory_1", "red", 15, {"ModelF"}, {5}, {}, {}, 4}},
       "00",
       {3}},
      {"a product that only holds the model does not",
       {"G", "ModelF", "red", {"11"}},
       {{"Factory_1", "red", 15, {"ModelF_late"}, {5}}},
       "11",
       {5}},
      {"a factory of the other side does not",
       {"G", "ModelF", "blue", {"11"}},
       {{"Factory_1", "red", 15, {"ModelF"}, {5}}},
       "11",
       {5}},
      {"a destroyed group is left to its own pass",
       {"G", "ModelF", "red", {"11"}, -1, true},
       {{"Factory_1", "red", 15, {"ModelF"}, {5}}},
       "11",
       {5}},
      {"the next factory gives what the first lacks",
       {"G", "ModelF", "red", {"111"}},
       {{"Factory_1", "red", 15, {"ModelF"}, {1}}, {"Factory_2", "red", 15, {"ModelF"}, {5}}},
       "000",
       {0, 3}},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeGroups({c.group});
    std::vector<factory> plants;
    for (const plantShape& shape : c.plants) plants.push_back(plant(shape));
    writeIndustry(plants, {});
    refillFromStock(missionText("VORNMission.state"), clockAt(folder, 8));

    airGroupStore groups;
    groups.read("VORNMission.state");
    EXPECT_EQ(destroyedMarks(groups, 0), c.marks) << c.label;
    industryStore industry;
    industry.read("VORNMission.state");
    EXPECT_EQ(firstProductStocks(industry), c.stocks) << c.label;
  }
}

TEST(refillFromStock, fillsTankAndVehiclectColumnsUpToEightUnits) {
  const struct {
    const char* label;
    columnEntry column;
    std::vector<plantShape> plants;
    int units;
    // Fill up to 8: from stocks 2 and 4, a column of 5 takes 2 then 1, giving {0, 3}. A column of
    // 7 takes 1 and leaves {0, 4}, and a roadless column of 2 takes 6 from 10, leaving 4.
    // "Armor.Tank_A" serves a "Tank_A" column. In "the first product with stock", slot 0 holds
    // none, so it stays 0 while the column still reaches 8. Destroyed factories, trains and ships
    // get nothing.
    std::vector<int> stocks;
  } cases[] = {
      {"5 tanks from a stock of 10",
       {"c", "tank", "red", 5, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Armor.Tank_A"}, {10}}},
       8,
       {7}},
      {"5 tanks from stocks of 2 and 4",
       {"c", "tank", "red", 5, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A"}, {2}}, {"Factory_2", "red", 15, {"Tank_A"}, {4}}},
       8,
       {0, 3}},
      {"a full column takes no more",
       {"c", "vehiclect", "blue", 7, straightRoad(2), false, false, "Truck"},
       {{"Factory_1", "blue", 15, {"Truck"}, {1}}, {"Factory_2", "blue", 15, {"Truck"}, {4}}},
       8,
       {0, 4}},
      {"the first product with stock",
       {"c", "tank", "red", 6, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A", "Tank_A2"}, {0, 9}}},
       8,
       {0}},
      {"a destroyed factory gives nothing",
       {"c", "tank", "red", 5, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A"}, {10}, {}, {}, 4}},
       5,
       {10}},
      {"nor one of the other side",
       {"c", "tank", "blue", 5, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A"}, {10}}},
       5,
       {10}},
      {"a destroyed column is not refilled",
       {"c", "tank", "red", 0, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A"}, {10}}},
       0,
       {10}},
      {"a column of 8",
       {"c", "tank", "red", 8, straightRoad(2), false, false, "Tank_A"},
       {{"Factory_1", "red", 15, {"Tank_A"}, {10}}},
       8,
       {10}},
      {"a train",
       {"c", "train", "red", 2, straightRoad(2), false, false, "Loco"},
       {{"Factory_1", "red", 15, {"Loco"}, {10}}},
       2,
       {10}},
      {"a ship",
       {"c", "ship", "red", 2, straightRoad(2), false, false, "Tanker"},
       {{"Factory_1", "red", 15, {"Tanker"}, {10}}},
       2,
       {10}},
      {"a column without a road",
       {"c", "vehiclect", "red", 2, road(), false, false, "Truck"},
       {{"Factory_1", "red", 15, {"Truck"}, {10}}},
       8,
       {4}},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    writeGroups({{"G", "ModelF", "red", {"0"}}});
    writeColumns(c.column);
    std::vector<factory> plants;
    for (const plantShape& shape : c.plants) plants.push_back(plant(shape));
    writeIndustry(plants, {});
    refillFromStock(missionText("VORNMission.state"), clockAt(folder, 8));

    chiefStore columns;
    columns.read("VORNMission.state");
    ASSERT_EQ(columns.chiefCount(), 1) << c.label;
    EXPECT_EQ(columns.unitsLeft.copyAt(0), c.units) << c.label;
    industryStore industry;
    industry.read("VORNMission.state");
    EXPECT_EQ(firstProductStocks(industry), c.stocks) << c.label;
  }
}

TEST(refillFromStock, changesAndWritesNothingAtAnotherHourOrWithoutFactories) {
  // The files are first rewritten with Windows line ends, so any rewrite by the refill would show
  // as a change even with the same values. Neither run may create "subcontractors.dat".
  for (const bool withFactory : {true, false}) {
    tempFolder folder;
    writeGroups({{"G", "ModelF", "red", {"11"}}});
    writeColumns(columnEntry{"c", "tank", "red", 5, straightRoad(2), false, false, "Tank_A"});
    if (withFactory) writeIndustry({plant({"Factory_1", "red", 15, {"Tank_A"}, {10}})}, {});
    for (const char* name : {"planes.dat", "chiefs.dat", "factories.dat"}) {
      if (folder.exists(name)) folder.write(name, windowsLines(folder.read(name)));
    }
    const std::string planes = folder.read("planes.dat");
    const std::string chiefs = folder.read("chiefs.dat");
    const std::string factories = folder.read("factories.dat");
    scriptedConsole script;
    refillFromStock(missionText("VORNMission.state"), clockAt(folder, withFactory ? 9 : 8));
    EXPECT_EQ(folder.read("planes.dat"), planes) << withFactory;
    EXPECT_EQ(folder.read("chiefs.dat"), chiefs) << withFactory;
    EXPECT_EQ(folder.read("factories.dat"), factories) << withFactory;
    EXPECT_FALSE(folder.exists("subcontractors.dat"));
  }
}
