/*
 * Runs every daily pass in turn: supplies, production, refill, battles, supply turns, movement,
 * then the route and airfield passes on the rebuilt world. The stores hold a red truck column and
 * a blue ship column whose roads have no point, next to a red tank column with a twelve-point
 * road. The roadless columns must be refilled, kept in their places in the store, and given unset
 * routes in the world.
 */
#include <gtest/gtest.h>

#include <string>

#include "airGroupFixture.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "campaign/groundWar/columnMovement.h"
#include "campaign/groundWar/dailyProduction.h"
#include "campaign/groundWar/groundBattles.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/groundWar/stockRefill.h"
#include "columnFixture.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "warEconomyFixture.h"
#include "world/objects/lastRoadPoint.h"

// Every pass of a day's first mission, in the order of the next-mission program,
// over stores that hold a column whose road has no point.
TEST(groundWarDay, aColumnWithoutARoadGoesThroughEveryPassAndStaysInTheStore) {
  tempFolder folder;
  scriptedConsole script;
  writeGroups({{"G", "ModelF", "red", {"01"}}});
  writeColumns(columnEntry{"empty", "vehiclect", "red", 3, road(), false, true, "Truck"},
               columnEntry{"tanks", "tank", "red", 5, straightRoad(12, 1000), false, false, "Tank_A"},
               columnEntry{"emptyShip", "ship", "blue", 2, road(), true, false, "Ship.Tanker"});
  writeIndustry({plant({"Factory_1", "red", 15, {"ModelF", "Tank_A", "Truck"}, {1, 1, 10}})},
                {maker({"Subcontractor_1", {"Factory_1"}, {"A_subassembly_for_Factory_1"}, {4}})});
  const missionText text("VORNMission.state");
  const campaignDate date = clockAt(folder, 8);

  deliverSupplies(text, date);
  produceAtFactories(text, date);
  refillFromStock(text, date);
  fightGroundBattles(text);
  turnSupplyColumns(text);
  moveColumns(60);
  campaignWorld world("VORNMission.state");
  refreshRoutes(world, text);
  markUnavailablePlanes(world, text);

  chiefStore after;
  after.read("VORNMission.state");
  ASSERT_EQ(after.chiefCount(), 3);
  EXPECT_EQ(after.names.copyAt(0), "empty");
  // lastRoadPoint gives -1 for a road with no point.
  EXPECT_EQ(lastRoadPoint(*after.roads.get(0)), -1);
  EXPECT_EQ(after.unitsLeft.copyAt(0), 8);  // refilled all the same
  EXPECT_TRUE(after.turned.copyAt(0));      // never moved, so the turn stays pending
  EXPECT_EQ(after.unitsLeft.copyAt(1), 8);
  // After the move, all twelve points of the tank road are marked as passed.
  EXPECT_EQ(marksOf(*after.roads.get(1)), "111111111111");
  EXPECT_EQ(after.names.copyAt(2), "emptyShip");
  // The roadless ship still travels back with no turn set, even after the battle and supply-turn
  // passes.
  EXPECT_TRUE(after.backward.copyAt(2));
  EXPECT_FALSE(after.turned.copyAt(2));

  // The truck column now has eight units, and the world holds eight red vehiclects whose first
  // route point is unset.
  EXPECT_EQ(world.redVehiclects.count(), 8);
  EXPECT_FALSE(world.redVehiclects.get(0)->route[0].isSet());
  EXPECT_EQ(lastRoadPoint(world.redTanks.get(0)->route), 9);
  EXPECT_FALSE(world.blueShips.get(0)->route[0].isSet());
  EXPECT_EQ(world.redFighters.count(), 2);
}
