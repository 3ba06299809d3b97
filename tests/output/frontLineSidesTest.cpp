/*
 * Checks how markers decide sides: nearestMarkerDistance measures in the plane,
 * takeSideBehindFront turns a red or blue side over only when the other side's nearest marker is
 * strictly nearer, and changeSidesBehindFront applies that to the static, industry and facility
 * stores and writes them back, building a missing store from the given mission. The store tests
 * write their stores into a fresh temporary folder, run the change with markers at (0, 0) and
 * (10000, 0), and read the stores back.
 */
#include "output/frontLineSides.h"

#include <gtest/gtest.h>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/core/programForm.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// One red marker at (0, 0) and one blue marker at (10000, 0): the front runs
// north and south through x = 5000.
struct frontAtFiveThousand {
  frontAtFiveThousand() {
    red.addCopy(position(0, 0));
    blue.addCopy(position(10000, 0));
  }
  markerList red;
  markerList blue;
};

// Sets the program form for one scope and puts vornforge back on leaving it, even when an ASSERT
// ends the test early, so the tests after it run under vornforge again.
struct formGuard {
  explicit formGuard(programForm form) { setProgramForm(form); }
  ~formGuard() { setProgramForm(programForm::vornforge); }
};

template <typename object>
object placed(const std::string& side, double x, double y) {
  object made;
  made.side = side;
  made.x = x;
  made.y = y;
  return made;
}

// All four buildings stand on one point, so the site's position is the same whichever building it
// is measured from; their names run from name_b0 to name_b3.
template <typename site>
site siteAt(const std::string& side, double x, double y, const std::string& name) {
  site made;
  made.side = side;
  made.buildingX.fill(x);
  made.buildingY.fill(y);
  made.buildingNames = {name + "_b0", name + "_b1", name + "_b2", name + "_b3"};
  made.name = name;
  return made;
}

}  // namespace

// Heights are ignored: (30, 40, 1000) lies on the marker at (30, 40, -7), and (-6, 8) is 5 from
// (-3, 4) by the 3-4-5 triangle.
TEST(frontLineSides, nearestMarkerDistanceIsTheSmallestPlanarDistance) {
  markerList markers;
  markers.addCopy(position(0, 0, 500));
  markers.addCopy(position(30, 40, -7));
  markers.addCopy(position(-3, 4));
  EXPECT_DOUBLE_EQ(nearestMarkerDistance(markers, position(30, 40, 1000)), 0);
  EXPECT_DOUBLE_EQ(nearestMarkerDistance(markers, position(-6, 8)), 5);
  EXPECT_DOUBLE_EQ(nearestMarkerDistance(markers, position(0, -1)), 1);
}

// Red at (6000, 0) is 6000 from the red marker and 4000 from the blue one, so it turns blue; at
// (5000, 3000) both distances are equal and it stays. Sides other than the exact words red and
// blue, such as Red or NoString, are left alone, and the returned flag is true just when the side
// text changed.
TEST(frontLineSides, anObjectGoesOverOnlyWhenTheOtherSidesMarkerIsStrictlyNearer) {
  const frontAtFiveThousand front;
  const struct {
    const char* side;
    double x, y;
    const char* after;
  } rows[] = {
      {"red", 6000, 0, "blue"},       {"red", 4000, 0, "red"},
      {"blue", 4000, 0, "red"},       {"blue", 6000, 0, "blue"},
      {"red", 5000, 3000, "red"},     {"blue", 5000, -3000, "blue"},
      {"NoString", 9000, 0, "NoString"}, {"Red", 9000, 0, "Red"},
      {"neutral", 1000, 0, "neutral"},
  };
  for (const auto& row : rows) {
    std::string side = row.side;
    const bool changed = takeSideBehindFront(side, position(row.x, row.y), front.red, front.blue);
    EXPECT_EQ(side, row.after) << row.side << " at " << row.x;
    EXPECT_EQ(changed, side != row.side);
  }
}

// If either list is empty there is no distance to compare, so the side stays and false comes back.
TEST(frontLineSides, withAnEmptyMarkerListNobodyChangesSide) {
  markerList red;
  markerList blue;
  blue.addCopy(position(10000, 0));
  std::string side = "red";
  EXPECT_FALSE(takeSideBehindFront(side, position(9999, 0), red, blue));
  EXPECT_FALSE(takeSideBehindFront(side, position(9999, 0), blue, red));
  EXPECT_FALSE(takeSideBehindFront(side, position(9999, 0), red, red));
  EXPECT_EQ(side, "red");
}

// Artillery at (6000, 0) stays red where a radar at the same point turns blue, keeping its country
// and destroyed flag; the mission name points at no file, so the store in the folder is what gets
// changed.
TEST(frontLineSides, radarsChangeSideButArtilleryAtTheSamePlaceDoesNot) {
  tempFolder folder;
  {
    staticStore store;
    ::artillery gun = placed<::artillery>("red", 6000, 0);
    gun.objectName = "Static1";
    store.artillery.addCopy(gun);
    radar station = placed<radar>("red", 6000, 0);
    station.objectName = "Static2";
    station.country = "gb";
    station.destroyed = true;
    store.radars.addCopy(station);
    radar behind = placed<radar>("red", 4000, 0);
    behind.objectName = "Static3";
    store.radars.addCopy(behind);
    store.write();
  }
  const frontAtFiveThousand front;
  changeSidesBehindFront(front.red, front.blue, "no-such.state");

  staticStore after;
  after.read("no-such.state");
  ASSERT_EQ(after.artillery.count(), 1);
  ASSERT_EQ(after.radars.count(), 2);
  EXPECT_EQ(after.artillery.at(0).side, "red");
  EXPECT_EQ(after.radars.at(0).side, "blue");
  EXPECT_EQ(after.radars.at(0).country, "gb");
  EXPECT_TRUE(after.radars.at(0).destroyed);
  EXPECT_EQ(after.radars.at(1).side, "red");
}

// A site that changes side loses the stock of each named slot and keeps the rest: Factory_0 has
// two products named, so 5, 6, 7, 8 becomes 0, 0, 7, 8, and one input named, so 3, 4 becomes 0, 4.
// Factory_1 has no input named and keeps its input stock of 3. The subcontractor supplies three
// named factories, so its first three stocks go and 4 stays, while its capacity of 18 is
// untouched.
TEST(frontLineSides, productionSitesThatChangeSideLoseExactlyTheirUsedStocks) {
  tempFolder folder;
  {
    industryStore store;
    factory taken = siteAt<factory>("blue", 4000, 0, "Factory_0");
    taken.products[0] = "Tent";
    taken.products[1] = "Fuel_Drum";
    taken.productStock = {5, 6, 7, 8, 0, 0, 0, 0, 0, 0};
    taken.inputs[0] = "Sub_for_Factory_0";
    taken.inputStock = {3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    taken.buildingDestroyed.fill(true);
    store.factories.addCopy(taken);
    factory withoutInputs = siteAt<factory>("red", 6000, 0, "Factory_1");
    withoutInputs.products[0] = "Tent";
    withoutInputs.productStock = {5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    withoutInputs.inputStock = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    store.factories.addCopy(withoutInputs);
    factory kept = siteAt<factory>("red", 4000, 0, "Factory_2");
    kept.products[0] = "Tent";
    kept.productStock[0] = 9;
    store.factories.addCopy(kept);
    subcontractor supplier = siteAt<subcontractor>("red", 8000, 100, "Subcontractor_0");
    supplier.suppliedFactories = {"Factory_0", "Factory_1", "Factory_2", noString, noString,
                                  noString,    noString,    noString,    noString, noString};
    supplier.stock = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
    supplier.capacity = 18;
    store.subcontractors.addCopy(supplier);
    store.write();
  }
  const frontAtFiveThousand front;
  changeSidesBehindFront(front.red, front.blue, "no-such.state");

  industryStore after;
  after.read("no-such.state");
  ASSERT_EQ(after.factories.count(), 3);
  ASSERT_EQ(after.subcontractors.count(), 1);
  const factory& taken = after.factories.at(0);
  EXPECT_EQ(taken.side, "red");
  EXPECT_EQ(taken.productStock, (std::array<int, 10>{0, 0, 7, 8, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(taken.inputStock, (std::array<int, 10>{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(taken.products[1], "Fuel_Drum");
  const factory& withoutInputs = after.factories.at(1);
  EXPECT_EQ(withoutInputs.side, "blue");
  EXPECT_EQ(withoutInputs.productStock, (std::array<int, 10>{0, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(withoutInputs.inputStock, (std::array<int, 10>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(after.factories.at(2).side, "red");
  EXPECT_EQ(after.factories.at(2).productStock[0], 9);
  const subcontractor& supplier = after.subcontractors.at(0);
  EXPECT_EQ(supplier.side, "blue");
  EXPECT_EQ(supplier.stock, (std::array<int, 10>{0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(supplier.capacity, 18);
}

// Airfield_0 stays red under vornforge and turns blue under vornhold, so the two program forms
// measure an airfield from different points; its destroyed flag survives either way. Airfield_1 on
// x = 5000 stays red, and Port_0 at (6000, 0) turns blue under both forms.
TEST(frontLineSides, airfieldsAndPortsAreMeasuredFromThePositionOfTheRunningProgram) {
  const struct {
    programForm form;
    const char* airfieldSide;
  } rows[] = {{programForm::vornforge, "red"}, {programForm::vornhold, "blue"}};
  for (const auto& row : rows) {
    tempFolder folder;
    {
      facilityStore store;
      // Building 0, destroyed, stands on the red side; building 1 on the blue side.
      airfield field = siteAt<airfield>("red", 9000, 0, "Airfield_0");
      field.buildingX[0] = 1000;
      field.buildingDestroyed[0] = true;
      store.airfields.addCopy(field);
      store.airfields.addCopy(siteAt<airfield>("red", 5000, 3000, "Airfield_1"));
      store.ports.addCopy(siteAt<port>("red", 6000, 0, "Port_0"));
      store.write();
    }
    formGuard guard(row.form);
    const frontAtFiveThousand front;
    changeSidesBehindFront(front.red, front.blue, "no-such.state");

    facilityStore after;
    after.read("no-such.state");
    ASSERT_EQ(after.airfields.count(), 2);
    EXPECT_EQ(after.airfields.at(0).side, row.airfieldSide);
    EXPECT_TRUE(after.airfields.at(0).buildingDestroyed[0]);
    EXPECT_EQ(after.airfields.at(1).side, "red");
    EXPECT_EQ(after.ports.at(0).side, "blue");
  }
}

// With no store in the folder, the radar of the state file is read into static.dat, which is
// written even when no side changes, while factories.dat and facilities.dat are not created. The
// gb radar reads as red, as the row with empty marker lists shows, and turns blue with the front
// at x = 5000.
TEST(frontLineSides, aMissingStoreIsBuiltFromTheFallbackMissionAndWritten) {
  const char* const mission =
      "[MAIN]\r\n"
      "  MAP Land$English_Channel_1940\r\n"
      "[Stationary]\r\n"
      "  Static0 Stationary.Radar.EnglishRadar1 gb 6000.00 0.00 0.00\r\n"
      "[Buildings]\r\n";
  const frontAtFiveThousand front;
  markerList none;
  // The rows hold references, so front and none must outlive the loop.
  const struct {
    const markerList& red;
    const markerList& blue;
    const char* radarSide;
  } rows[] = {{front.red, front.blue, "blue"}, {none, none, "red"}};
  for (const auto& row : rows) {
    tempFolder folder;
    folder.write("VORNMission.state", mission);
    scriptedConsole script;
    changeSidesBehindFront(row.red, row.blue, "VORNMission.state");
    ASSERT_TRUE(folder.exists("static.dat"));
    EXPECT_FALSE(folder.exists("factories.dat"));
    EXPECT_FALSE(folder.exists("facilities.dat"));
    staticStore after;
    after.read("no-such.state");
    ASSERT_EQ(after.radars.count(), 1);
    EXPECT_EQ(after.radars.at(0).side, row.radarSide);
    EXPECT_EQ(after.radars.at(0).objectName, "Static0");
  }
}
