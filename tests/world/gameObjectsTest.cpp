/*
 * Checks the game object classes. Planes, vehicles, facilities and static objects each get a type
 * tag from their concrete class, start with text fields at "NoString" and counts at zero, and copy
 * by value. lastWaypoint and lastBriefingLine scan up from slot 0 and stop at the first unset
 * slot, so a gap hides every slot after it. A vehicle stands at the first point of its road, and a
 * road point counts as set only through its seven numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "world/objects/facility.h"
#include "world/objects/plane.h"
#include "world/objects/staticObject.h"
#include "world/objects/vehicle.h"

// The tests below hold derived objects in unique_ptr to a base, so deleting through the base must
// reach the derived destructor.
static_assert(std::has_virtual_destructor<plane>::value, "planes are deleted through the base");
static_assert(std::has_virtual_destructor<vehicle>::value, "vehicles are deleted through the base");
static_assert(std::has_virtual_destructor<facility>::value, "facilities are deleted through the base");
static_assert(std::has_virtual_destructor<staticObject>::value, "statics are deleted through the base");
static_assert(std::is_abstract<plane>::value && std::is_abstract<vehicle>::value &&
                  std::is_abstract<facility>::value && std::is_abstract<staticObject>::value,
              "a base is never created on its own");

// Tags are read through base pointers, so each value must come from the concrete class and not
// from the static type. The copy of a temporary bomber shows that copying keeps the tag.
TEST(gameObjects, eachConcreteClassTagsItselfAndCopiesKeepTheTag) {
  const std::unique_ptr<plane> planes[] = {std::make_unique<fighter>(),
                                           std::make_unique<bomber>(), std::make_unique<jabo>()};
  const char* planeTags[] = {"fighter", "bomber", "jabo"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(planes[i]->typeTag, planeTags[i]);
  EXPECT_EQ(bomber(bomber()).typeTag, "bomber");

  const std::unique_ptr<vehicle> vehicles[] = {std::make_unique<tank>(), std::make_unique<ship>(),
                                               std::make_unique<train>(),
                                               std::make_unique<vehiclect>()};
  const char* vehicleTags[] = {"tank", "ship", "train", "vehiclect"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(vehicles[i]->typeTag, vehicleTags[i]);

  EXPECT_EQ(airfield().typeTag, "airfield");
  EXPECT_EQ(port().typeTag, "port");
  EXPECT_EQ(artillery().typeTag, "artillery");
  EXPECT_EQ(radar().typeTag, "radar");
}

TEST(gameObjects, aNewPlaneStartsEmptyButAvailable) {
  const fighter fresh;
  EXPECT_TRUE(fresh.available);
  EXPECT_FALSE(fresh.escorted);
  EXPECT_EQ(fresh.groupOrdinal, 0);
  EXPECT_EQ(fresh.groupName, "NoString");
  EXPECT_EQ(fresh.detonators.count, 0);
  EXPECT_EQ(fresh.belts.lines[9], "NoString");
  EXPECT_EQ(fresh.waypointKinds[19], "NoString");
  // With nothing set, both scans find no slot and return -1 rather than 0.
  EXPECT_EQ(fresh.lastWaypoint(), -1);
  EXPECT_EQ(fresh.lastBriefingLine(), -1);
}

TEST(gameObjects, lastWaypointStopsAtTheFirstAllZeroWaypoint) {
  // Row {3, 4, 2}: waypoints 0 to 2 are set and 3 is zero, so the scan stops there and returns 2
  // even though 4 is set. Row {0, 5, -1} stops at once. Row {20, -1, 19} fills every slot, so a
  // plane holds 20 waypoints.
  const struct {
    int setCount;       // waypoints 0 .. setCount-1 are set
    int alsoSetAfter;   // one more set waypoint after a gap, or -1
    int expected;
  } rows[] = {{0, -1, -1}, {3, 4, 2}, {20, -1, 19}, {1, -1, 0}, {0, 5, -1}};
  for (const auto& row : rows) {
    jabo aircraft;
    for (int i = 0; i < row.setCount; ++i) aircraft.waypoints[i] = position(i + 1, 0, 0);
    if (row.alsoSetAfter >= 0) aircraft.waypoints[row.alsoSetAfter] = position(5, 5, 5);
    EXPECT_EQ(aircraft.lastWaypoint(), row.expected) << row.setCount;
  }
  // Only z is non-zero, yet the waypoint counts as set: all three coordinates must be zero to end
  // the scan.
  jabo highOnly;
  highOnly.waypoints[0] = position(0, 0, 500);
  EXPECT_EQ(highOnly.lastWaypoint(), 0);
}

TEST(gameObjects, lastBriefingLineStopsAtTheFirstEmptyLine) {
  bomber aircraft;
  aircraft.briefingLines[0] = "one";
  aircraft.briefingLines[1] = "two";
  aircraft.briefingLines[3] = "four";
  EXPECT_EQ(aircraft.lastBriefingLine(), 1);
  for (auto& line : aircraft.briefingLines) line = "set";
  EXPECT_EQ(aircraft.lastBriefingLine(), 19);
}

TEST(gameObjects, copiesAreIndependentOfTheirSource) {
  tank source;
  source.unitIndex = 3;
  source.timesTargeted = 2;
  source.covered = true;
  source.route[0] = roadPoint(0, 0, 0, 0, 1000, 2000, 30, "  0 2 6.11");
  tank copy(source);
  EXPECT_EQ(copy.typeTag, "tank");
  EXPECT_EQ(copy.unitIndex, 3);
  EXPECT_EQ(copy.timesTargeted, 2);
  EXPECT_TRUE(copy.covered);
  EXPECT_EQ(copy.route[0].tail, "  0 2 6.11");
  // The copy is changed after it is made, and the source must not change, so the route and the
  // text fields are not shared.
  copy.route[0].x = 1;
  copy.model = "changed";
  EXPECT_EQ(source.route[0].x, 1000);
  EXPECT_EQ(source.model, "NoString");

  fighter leader;
  leader.groupOrdinal = 4;
  leader.belts.lines[2] = "Belt";
  leader.belts.count = 3;
  const fighter wingman(leader);
  EXPECT_EQ(wingman.groupOrdinal, 4);
  EXPECT_EQ(wingman.belts.count, 3);
  EXPECT_EQ(wingman.belts.lines[2], "Belt");
}

TEST(gameObjects, aVehicleStandsAtTheFirstPointOfItsRouteAtHeightZero) {
  train unit;
  EXPECT_EQ(unit.getPosition().x, 0);
  // The point's height is 30, but the vehicle's z stays 0. x and y come from the fifth and sixth
  // constructor numbers.
  unit.route[0] = roadPoint(0, 0, 0, 0, 1000, 2000, 30);
  const position where = unit.getPosition();
  EXPECT_EQ(where.x, 1000);
  EXPECT_EQ(where.y, 2000);
  EXPECT_EQ(where.z, 0);
}

TEST(gameObjects, aRoadPointIsSetByAnyOfItsSevenNumbers) {
  // passed and tail do not make a point set. One non-zero number among the seven does, even a
  // negative one.
  roadPoint empty;
  empty.passed = true;
  empty.tail = "  tail";
  EXPECT_FALSE(empty.isSet());
  EXPECT_TRUE(roadPoint(0, 0, 7).isSet());
  EXPECT_TRUE(roadPoint(0, 0, 0, 0, 0, 0, -1).isSet());
  const road fresh;
  for (int p = 0; p < road::capacity; ++p) EXPECT_FALSE(fresh[p].isSet());
  // A point written far out leaves the ones before it empty.
  road far;
  far[150] = roadPoint(0, 0, 0, 0, 1, 2, 3, "tail", true);
  for (int p = 0; p < 150; ++p) EXPECT_FALSE(far[p].isSet()) << p;
  EXPECT_EQ(far[150].tail, "tail");
  EXPECT_TRUE(far[150].passed);
  // Reading through a const reference past the written point gives an unset point whose tail is
  // noString.
  const road& seen = far;
  EXPECT_FALSE(seen[199].isSet());
  EXPECT_EQ(seen[199].tail, noString);
}

TEST(gameObjects, aStaticObjectStandsAtItsCoordinates) {
  radar station;
  station.x = 1;
  station.y = 2;
  station.z = 3;
  EXPECT_EQ(station.getPosition().z, 3);
  EXPECT_EQ(station.side, "NoString");
}
