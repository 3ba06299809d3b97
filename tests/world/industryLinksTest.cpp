/*
 * Tests the helpers that join subcontractors to factories. linkThroughRoad looks at a road's first
 * point and the given last point. When one end is under 1000 m from the supplier, each factory
 * under 1000 m from the other end is added to suppliedFactories with a "_subassembly_for_" name,
 * and linkSide takes the side. deliverSubassemblyNames then puts the supplier's name before each
 * of those names and appends the result to the inputs of the named factories.
 */
#include "world/stores/industryLinks.h"

#include <gtest/gtest.h>

#include "world/objects/lastRoadPoint.h"

namespace {

factory factoryAt(double x, double y, const std::string& name) {
  factory plant;
  plant.buildingX[0] = x;
  plant.buildingY[0] = y;
  plant.name = name;
  return plant;
}

subcontractor supplierAt(double x, double y) {
  subcontractor supplier;
  supplier.buildingX[0] = x;
  supplier.buildingY[0] = y;
  return supplier;
}

// The middle point is the average of the two ends. Each point has height 10, so a point at (0, 0)
// still counts as set.
road roadFrom(double x1, double y1, double x2, double y2) {
  road points;
  points[0] = roadPoint(0, 0, 0, 0, x1, y1, 10);
  points[1] = roadPoint(0, 0, 0, 0, (x1 + x2) / 2, (y1 + y2) / 2, 10);
  points[2] = roadPoint(0, 0, 0, 0, x2, y2, 10);
  return points;
}

}  // namespace

TEST(industryLinks, aRoadEndNearTheSupplierLinksTheFactoriesNearItsOtherEnd) {
  ptrList<factory, 5> factories;
  factories.addCopy(factoryAt(0, 0, "Factory_0"));
  factories.addCopy(factoryAt(50000, 0, "Factory_1"));
  factories.addCopy(factoryAt(0, 999, "Factory_2"));

  // Factory_2 at (0, 999) is 499 m from the end (0, 500), Factory_0 is 500 m from it, and
  // Factory_1 is 50 km away. Links fill slots in list order, and unused slots keep NoString.
  const struct {
    road columnRoad;
    const char* linked[3];
  } rows[] = {
      // first point at the supplier, last at factories 0 and 2
      {roadFrom(20000, 0, 0, 500), {"Factory_0", "Factory_2", "NoString"}},
      // the other way round
      {roadFrom(0, 500, 20000, 0), {"Factory_0", "Factory_2", "NoString"}},
      // both ends near the supplier, neither near a factory
      {roadFrom(20500, 0, 20000, 0), {"NoString", "NoString", "NoString"}},
      // exactly 1000 m from the supplier: no link
      {roadFrom(21000, 0, 0, 0), {"NoString", "NoString", "NoString"}},
      {roadFrom(0, 0, 20000, 1000), {"NoString", "NoString", "NoString"}},
      // exactly 1000 m from a factory: no link with it
      {roadFrom(20000, 0, 50000, 1000), {"NoString", "NoString", "NoString"}},
      {roadFrom(20000, 0, 51000, 0), {"NoString", "NoString", "NoString"}},
  };
  for (const auto& row : rows) {
    subcontractor supplier = supplierAt(20000, 0);
    // linkSide starts as "none" and becomes the side only when a link is made.
    std::string linkSide = "none";
    linkThroughRoad(supplier, row.columnRoad, lastRoadPoint(row.columnRoad), "red", factories,
                    linkSide);
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(supplier.suppliedFactories[slot], row.linked[slot]) << slot;
      const std::string expected = row.linked[slot];
      EXPECT_EQ(supplier.subassemblies[slot],
                expected == "NoString" ? expected : "_subassembly_for_" + expected);
    }
    EXPECT_EQ(linkSide, supplier.lastSupplied() < 0 ? "none" : "red");
  }
}

TEST(industryLinks, bothEndsNearTheSupplierAndAFactoryLinkItTwice) {
  ptrList<factory, 5> factories;
  factories.addCopy(factoryAt(1000, 0, "Factory_0"));
  subcontractor supplier = supplierAt(0, 0);
  // The ends are 400 and 600 m from the supplier and 600 and 400 m from the factory. Each end
  // serves once as the supplier end, so the factory is linked twice. The last index 2 is passed
  // directly.
  const road columnRoad = roadFrom(400, 0, 600, 0);
  std::string linkSide;
  linkThroughRoad(supplier, columnRoad, 2, "blue", factories, linkSide);
  EXPECT_EQ(supplier.lastSupplied(), 1);
  EXPECT_EQ(supplier.suppliedFactories[1], "Factory_0");
  EXPECT_EQ(linkSide, "blue");
}

TEST(industryLinks, theDistanceToTheLastPointIsTakenInSinglePrecision) {
  // 999.99998 m is under 1000 as a double but rounds to 1000 as a float.
  ptrList<factory, 5> factories;
  factories.addCopy(factoryAt(100000, 0, "Factory_0"));
  const road fromSupplier = roadFrom(200999.99998, 0, 100000, 0);
  const road toSupplier = roadFrom(100000, 0, 200999.99998, 0);

  // Outward, the end near the supplier is the first point, and its 999.99998 m stays under 1000,
  // so the link is made. Inward, the same end is the last point, where the float rounding to 1000
  // fails the strict test.
  subcontractor outward = supplierAt(200000, 0);
  std::string linkSide;
  linkThroughRoad(outward, fromSupplier, 2, "red", factories, linkSide);
  EXPECT_EQ(outward.suppliedFactories[0], "Factory_0");

  subcontractor inward = supplierAt(200000, 0);
  linkThroughRoad(inward, toSupplier, 2, "red", factories, linkSide);
  EXPECT_EQ(inward.lastSupplied(), -1);
}

TEST(industryLinks, aRoadWithoutAUsedPointLinksNothing) {
  ptrList<factory, 5> factories;
  factories.addCopy(factoryAt(0, 0, "Factory_0"));
  subcontractor supplier = supplierAt(0, 0);
  const road empty;
  std::string linkSide = "none";
  // An empty road has no used point to measure from, so nothing is linked and linkSide keeps
  // "none".
  linkThroughRoad(supplier, empty, lastRoadPoint(empty), "red", factories, linkSide);
  EXPECT_EQ(supplier.lastSupplied(), -1);
  EXPECT_EQ(linkSide, "none");
}

TEST(industryLinks, linksPastTheTenthOverwriteTheLastSlot) {
  ptrList<factory, 5> factories;
  // All twelve factories are within 1000 m of the road end at (0, 0), in list order.
  for (int i = 0; i < 12; ++i) factories.addCopy(factoryAt(0, i, "Factory_" + std::to_string(i)));
  subcontractor supplier = supplierAt(20000, 0);
  std::string linkSide;
  linkThroughRoad(supplier, roadFrom(20000, 0, 0, 0), 2, "red", factories, linkSide);
  // Slots 0 to 8 take Factory_0 to Factory_8. Factory_9 to Factory_11 each write slot 9, so the
  // last of them stays.
  EXPECT_EQ(supplier.lastSupplied(), 9);
  EXPECT_EQ(supplier.suppliedFactories[8], "Factory_8");
  EXPECT_EQ(supplier.suppliedFactories[9], "Factory_11");
}

TEST(industryLinks, eachLinkAddsEighteenToTheCapacity) {
  // One link gives 18; all ten give 180.
  for (int links = 1; links <= 10; ++links) EXPECT_EQ(subcontractorCapacity(links), 18 * links);
}

TEST(industryLinks, eachSuppliedFactoryReceivesTheNamedSubassembly) {
  ptrList<factory, 5> factories;
  factories.addCopy(factoryAt(0, 0, "Factory_0"));
  factories.addCopy(factoryAt(0, 0, "Factory_1"));
  // Factory_1 already holds an input in slot 0, so delivered names go after it.
  factories.get(1)->inputs[0] = "Subcontractor_0_subassembly_for_Factory_1";
  subcontractor supplier;
  supplier.name = "Subcontractor_1";
  supplier.suppliedFactories[0] = "Factory_1";
  supplier.subassemblies[0] = "_subassembly_for_Factory_1";
  supplier.suppliedFactories[1] = "Factory_1";
  supplier.subassemblies[1] = "_subassembly_for_Factory_1";
  // Both slots name Factory_1, so it receives the full name twice, at inputs 1 and 2. Factory_0 is
  // named nowhere and stays without inputs.
  deliverSubassemblyNames(supplier, factories);
  EXPECT_EQ(supplier.subassemblies[0], "Subcontractor_1_subassembly_for_Factory_1");
  EXPECT_EQ(supplier.subassemblies[1], "Subcontractor_1_subassembly_for_Factory_1");
  EXPECT_EQ(factories.get(0)->lastInput(), -1);
  const factory& receiver = *factories.get(1);
  EXPECT_EQ(receiver.lastInput(), 2);
  EXPECT_EQ(receiver.inputs[1], "Subcontractor_1_subassembly_for_Factory_1");
  EXPECT_EQ(receiver.inputs[2], "Subcontractor_1_subassembly_for_Factory_1");
}
