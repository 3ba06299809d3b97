/*
 * Checks the factory and subcontractor records: their default fields, the share of their four
 * buildings still standing and the output that follows from it, and the index of the last used
 * name slot. It also checks how building 0 gives the site's position.
 */
#include <gtest/gtest.h>

#include "world/objects/factory.h"
#include "world/objects/subcontractor.h"

TEST(productionSite, newRecordsHoldTheirDefaults) {
  const factory plant;
  EXPECT_EQ(plant.typeTag, "factory");
  EXPECT_EQ(plant.side, "NoString");
  // Defaults differ by kind: a factory starts at capacity 15 with NoString names, a subcontractor
  // at 0 with an empty name.
  EXPECT_EQ(plant.capacity, 15);
  EXPECT_EQ(plant.inputs[9], "NoString");
  EXPECT_EQ(plant.name, "NoString");

  const subcontractor supplier;
  EXPECT_EQ(supplier.typeTag, "subcontractor");
  EXPECT_EQ(supplier.capacity, 0);
  EXPECT_EQ(supplier.subassemblies[0], "NoString");
  EXPECT_EQ(supplier.name, "");
}

TEST(productionSite, intactFractionAndOutputFollowTheStandingBuildings) {
  const struct {
    bool destroyed[4];
    int capacity;
    float fraction;
    float output;
  } rows[] = {
      {{0, 0, 0, 0}, 15, 1.0f, 15.0f},
      {{1, 0, 1, 0}, 15, 0.5f, 7.5f},
      {{1, 1, 0, 1}, 15, 0.25f, 3.75f},
      {{1, 1, 1, 1}, 15, 0.0f, 0.0f},
      {{0, 1, 0, 0}, 36, 0.75f, 27.0f},
  };
  for (const auto& row : rows) {
    factory plant;
    subcontractor supplier;
    for (int i = 0; i < 4; ++i) {
      plant.buildingDestroyed[i] = row.destroyed[i];
      supplier.buildingDestroyed[i] = row.destroyed[i];
    }
    plant.capacity = row.capacity;
    supplier.capacity = row.capacity;
    EXPECT_EQ(plant.intactFraction(), row.fraction);
    EXPECT_EQ(plant.output(), row.output);
    EXPECT_EQ(supplier.intactFraction(), row.fraction);
    EXPECT_EQ(supplier.output(), row.output);
  }
}

TEST(productionSite, theFirstUnusedSlotEndsANameList) {
  factory plant;
  EXPECT_EQ(plant.lastProduct(), -1);
  EXPECT_EQ(plant.lastInput(), -1);
  plant.products[0] = "A";
  // Slot 1 is unused, so the list ends at 0 and the B in slot 2 is not counted.
  plant.products[2] = "B";
  EXPECT_EQ(plant.lastProduct(), 0);
  plant.products.fill("A");
  EXPECT_EQ(plant.lastProduct(), 9);
  plant.inputs[0] = "S";
  plant.inputs[1] = "T";
  EXPECT_EQ(plant.lastInput(), 1);

  subcontractor supplier;
  EXPECT_EQ(supplier.lastSupplied(), -1);
  supplier.suppliedFactories.fill("Factory_0");
  EXPECT_EQ(supplier.lastSupplied(), 9);
}

TEST(productionSite, buildingZeroIsTheSitesPlaceAndBuildingsMatchOnXAndYAlone) {
  subcontractor supplier;
  supplier.buildingX = {10, 20, 30, 40};
  supplier.buildingY = {1, 2, 3, 4};
  supplier.buildingZ = {5, 6, 7, 8};
  supplier.buildingDestroyed[0] = true;
  // Building 0 is destroyed yet still gives the site's position.
  const position where = supplier.getPosition();
  EXPECT_EQ(where.x, 10);
  EXPECT_EQ(where.y, 1);
  EXPECT_EQ(where.z, 5);
  // z is ignored (999 still matches), but x and y must be equal with no tolerance.
  EXPECT_TRUE(supplier.hasBuildingAt(position(30, 3, 999)));
  EXPECT_FALSE(supplier.hasBuildingAt(position(30.001, 3, 7)));

  factory plant;
  plant.buildingX = {10, 20, 30, 40};
  plant.buildingY = {1, 2, 3, 4};
  EXPECT_TRUE(plant.hasBuildingAt(position(40, 4)));
  EXPECT_FALSE(plant.hasBuildingAt(position(40, 3)));
}
