/*
 * Tests the geometry helpers used to build plans: triangle and square orbits, pointTowards along
 * the line between two positions, seeded altitude jitter with its run-wide call counter, and
 * campaignWorld's group counts per side and kind.
 */
#include "generator/flightGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mission/campaignWorld.h"
#include "platform/randomGenerator.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

// pointTowards prints this when the distance asked is not below the distance between the two
// positions.
const char* const tooFarLine =
    "The distace sent to the function exceeds the distance between the positions sent!\n";

// Orbits keep the centre's altitude, so z is compared exactly while x and y get a 1 cm tolerance.
void expectAt(const position& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 0.01);
  EXPECT_NEAR(p.y, y, 0.01);
  EXPECT_DOUBLE_EQ(p.z, z);
}

}  // namespace

// Unbuilt orbits answer the origin for any index, out-of-range ones included, and point returns a
// copy that edits do not feed back into.
TEST(flightGeometry, freshOrbitsHoldTheOriginAndHandOutCopies) {
  triangleOrbit triangle;
  squareOrbit square;
  for (int i = 0; i < 6; ++i) expectAt(square.point(i), 0, 0, 0);
  position copy = triangle.point(1);
  copy.x = 5;
  EXPECT_EQ(copy.x, 5);
  expectAt(triangle.point(1), 0, 0, 0);
  expectAt(triangle.point(7), 0, 0, 0);
  expectAt(square.point(-1), 0, 0, 0);
}

TEST(flightGeometry, triangleOfOneMinuteAt300KilometresAnHour) {
  triangleOrbit orbit;
  // One minute at 300 km/h is 5000 m around, giving sides of 1666.67 m and a height of 1443.38 m;
  // the given point is the last corner and the others lie west of it.
  makeTriangleOrbit(orbit, 1, position(10000, 20000, 500), 300);
  expectAt(orbit.point(0), 10000 - 1443.38, 20000 + 833.33, 500);
  expectAt(orbit.point(1), 10000 - 1443.38, 20000 - 833.33, 500);
  expectAt(orbit.point(2), 10000, 20000, 500);
}

TEST(flightGeometry, squareCentredOnThePointAndClosed) {
  squareOrbit orbit;
  // 4 minutes at 60 km/h: a side of 1000 m.
  makeSquareOrbit(orbit, 4, position(0, 0, 300), 60);
  const double expected[6][2] = {{500, 0}, {500, 500}, {-500, 500}, {-500, -500}, {500, -500}, {500, 0}};
  for (int i = 0; i < 6; ++i) expectAt(orbit.point(i), expected[i][0], expected[i][1], 300);
}

// Zero minutes or zero speed give a pattern of no size, so every point is the centre.
TEST(flightGeometry, patternsWithoutTimeOrSpeedCollapseOnTheCentre) {
  const position centre(7, 8, 9);
  for (const double minutes : {0.0, 5.0}) {
    const double speed = minutes == 0 ? 300 : 0;
    squareOrbit square;
    makeSquareOrbit(square, minutes, centre, speed);
    triangleOrbit triangle;
    makeTriangleOrbit(triangle, minutes, centre, speed);
    for (int i = 0; i < 6; ++i) expectAt(square.point(i), 7, 8, 9);
    for (int i = 0; i < 3; ++i) expectAt(triangle.point(i), 7, 8, 9);
  }
}

TEST(flightGeometry, pointTowardsAlongBehindAndBeyond) {
  // Distance is measured in x and y only: in the a-on-b row a d of 0 already counts as reaching b,
  // although z differs.
  const struct {
    position a, b;
    double d;
    double x, y, z;
    bool tooFar;
  } rows[] = {
      {{0, 0, 0}, {10000, 0, 1000}, 5000, 5000, 0, 500, false},         // midpoint
      {{0, 0, 0}, {3000, 4000, 0}, 2500, 1500, 2000, 0, false},         // on a diagonal
      {{0, 0, 0}, {5000, 0, 0}, -1000, -1000, 0, 0, false},             // behind a
      {{0, 0, 0}, {5000, 0, 7}, 5000, 5000, 0, 7, true},                // exactly at b
      {{0, 0, 0}, {5000, 0, 7}, 9000, 5000, 0, 7, true},                // beyond b
      {{100, 200, 3}, {100, 200, 9}, 0, 100, 200, 9, true},             // a on b
      {{100, 200, 3}, {100, 200, 9}, -400, -300, 200, 3, false},        // no direction
  };
  for (const auto& row : rows) {
    scriptedConsole screen;
    const position p = pointTowards(row.a, row.b, row.d);
    EXPECT_NEAR(p.x, row.x, 1e-6) << row.d;
    EXPECT_NEAR(p.y, row.y, 1e-6) << row.d;
    EXPECT_NEAR(p.z, row.z, 1e-6) << row.d;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // Only rows whose d reaches b print the warning, and in those rows b is returned.
    EXPECT_EQ(screen.printed(), row.tooFar ? tooFarLine : "") << row.d;
  }
}

TEST(flightGeometry, jitterTakesTheNextValueAfterSeed1000AtEachCall) {
  // The counter belongs to the run: take the values from where it stands now.
  const int first = jitterCallCount();
  randomGenerator expected(1000);
  // The k-th call of the run uses the k-th value after seed 1000, so the first - 1 values already
  // used are skipped.
  expected.skip(static_cast<std::uint64_t>(first - 1));
  for (int call = 0; call < 5; ++call) {
    const int r = expected.next();
    // Base and spread are cut to 2800 and 800, so the result is 2000 + r % 1600.
    const double altitude = jitterAltitude(2800.9, 800.7);
    EXPECT_EQ(altitude, 2000 + r % 1600);
    EXPECT_GE(altitude, 2000);
    EXPECT_LE(altitude, 3599);
    EXPECT_EQ(altitude, std::trunc(altitude));
  }
  EXPECT_EQ(jitterCallCount(), first + 5);
}

TEST(flightGeometry, jitterWithASpreadBelowOneGivesTheCutBaseAndStillCounts) {
  const int before = jitterCallCount();
  // A spread cut to 0 adds nothing: the base is truncated toward zero, so -50.5 gives -50, and the
  // call is still counted.
  EXPECT_EQ(jitterAltitude(1234.8, 0.9), 1234);
  EXPECT_EQ(jitterAltitude(-50.5, -3), -50);
  EXPECT_EQ(jitterCallCount(), before + 2);
}

TEST(flightGeometry, groupCountsAreRunsOfEqualGroupNames) {
  tempFolder folder;
  folder.write("empty.mis", "[PARTS]\n");
  scriptedConsole silent;
  campaignWorld world("empty.mis");
  EXPECT_EQ(world.countRedFighterGroups(), 0);
  // The fourth A follows B, so it starts a third run: three groups, not two.
  for (const char* name : {"A", "A", "B", "A"}) {
    auto* f = new fighter;
    f->groupName = name;
    world.redFighters.add(f);
  }
  auto* b = new bomber;
  b->groupName = "X";
  world.blueBombers.add(b);
  EXPECT_EQ(world.countRedFighterGroups(), 3);
  EXPECT_EQ(world.countBlueBomberGroups(), 1);
  EXPECT_EQ(world.countBlueFighterGroups(), 0);
  EXPECT_EQ(world.countRedBomberGroups(), 0);
  EXPECT_EQ(world.countRedJaboGroups(), 0);
  EXPECT_EQ(world.countBlueJaboGroups(), 0);
}
