/*
 * Tests the lookups that generationRun builds over an object list. indicesNamed lists the indices
 * that match by a chosen name function, and gridOf places the list by reach, filter and position
 * function. Calls with different functions on the same list must each get their own result,
 * whatever order they come in.
 */
#include "generator/generationRun.h"

#include <gtest/gtest.h>

#include <vector>

#include "generatorWorld.h"

namespace {

class generationRunLookups : public generatorWorld {
 protected:
  playerRecord player;
  ptrList<artillery, 3> guns;

  // Adds a gun at ground level, then sets destroyed on the entry just added at the end.
  void addGun(const std::string& objectName, const std::string& name, double x, double y, bool destroyed = false) {
    addObject(guns, objectName, name, position(x, y, 0));
    guns.get(guns.count() - 1)->destroyed = destroyed;
  }
};

// Two namings of one list each get their own index, whichever is asked first
// and however often the two take turns.
TEST_F(generationRunLookups, eachNamingOfAListKeepsItsOwnIndex) {
  addGun("A", "B", 0, 0);
  addGun("B", "A", 0, 0);
  addGun("A", "A", 0, 0);
  generationRun run(world, player);
  const auto byObjectName = [](const artillery& gun) { return gun.objectName; };
  const auto byName = [](const artillery& gun) { return gun.name; };
  // byObjectName matches guns 0 and 2 for A, while byName matches guns 1 and 2.
  EXPECT_EQ(run.indicesNamed(guns, "A", byObjectName), (std::vector<int>{0, 2}));
  EXPECT_EQ(run.indicesNamed(guns, "A", byName), (std::vector<int>{1, 2}));
  EXPECT_EQ(run.indicesNamed(guns, "B", byObjectName), (std::vector<int>{1}));
  EXPECT_EQ(run.indicesNamed(guns, "B", byName), (std::vector<int>{0}));
  EXPECT_TRUE(run.indicesNamed(guns, "C", byName).empty());
}

// Grids of one list made with another reach, placed-test or position function
// each place the list their own way.
TEST_F(generationRunLookups, eachReachTestAndPositionOfAListKeepsItsOwnGrid) {
  addGun("G0", "", 0, 0);
  addGun("G1", "", 50000, 0, true);
  addGun("G2", "", 0, 50000);
  generationRun run(world, player);
  const auto everyGun = [](const artillery&) { return true; };
  const auto standingGuns = [](const artillery& gun) { return !gun.destroyed; };
  const auto whereItStands = [](const artillery& gun) { return gun.getPosition(); };
  const auto fiftyKilometresEast = [](const artillery& gun) { return position(gun.x + 50000, gun.y, gun.z); };
  // A 1000 m reach around the origin holds only gun 0; 100 km takes in all three, including the
  // guns 50 km away.
  EXPECT_EQ(run.gridOf(guns, 1000, everyGun, whereItStands).near(0, 0), (std::vector<int>{0}));
  EXPECT_EQ(run.gridOf(guns, 100000, everyGun, whereItStands).near(0, 0), (std::vector<int>{0, 1, 2}));
  // Leaving out destroyed gun 1 keeps guns 0 and 2.
  EXPECT_EQ(run.gridOf(guns, 100000, standingGuns, whereItStands).near(0, 0), (std::vector<int>{0, 2}));
  // Shifted 50 km east, gun 0 sits at 50000; with true positions, gun 1 is there instead.
  EXPECT_EQ(run.gridOf(guns, 1000, everyGun, fiftyKilometresEast).near(50000, 0), (std::vector<int>{0}));
  EXPECT_EQ(run.gridOf(guns, 1000, everyGun, whereItStands).near(50000, 0), (std::vector<int>{1}));
}

}  // namespace
