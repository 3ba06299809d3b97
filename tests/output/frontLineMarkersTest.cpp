#include "output/frontLineMarkers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/campaignWorld.h"
#include "platform/numberText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace {

const char* const pointTowardsMessage =
    "The distace sent to the function exceeds the distance between the positions sent!\n";

template <typename unit, int step>
void addOnRoute(ptrList<unit, step>& units, double x, double y) {
  unit made;
  made.route[0] = roadPoint(0, 0, 0, 0, x, y, 0);
  units.addCopy(made);
}

// A unit whose route window is unset, though its road goes on at (x, y).
template <typename unit, int step>
void addOffRoute(ptrList<unit, step>& units, double x, double y) {
  unit made;
  made.route[1] = roadPoint(0, 0, 0, 0, x, y, 0);
  units.addCopy(made);
}

void addGun(ptrList<artillery, 3>& guns, double x, double y) {
  artillery made;
  made.x = x;
  made.y = y;
  made.z = 40;
  guns.addCopy(made);
}

std::string pointText(const position& p) { return formatDouble(p.x) + " " + formatDouble(p.y); }

// An empty world in a folder of its own, to be filled unit by unit.
struct scene {
  tempFolder folder;
  campaignWorld world{"none.mis"};

  // The pairs laid over the battle area from (5000, 5000), as "red > blue".
  std::vector<std::string> lay(double width = 360000, double height = 310000) const {
    markerList red;
    markerList blue;
    layFrontMarkers(world, 5000, 5000, width, height, red, blue);
    EXPECT_EQ(red.count(), blue.count());
    std::vector<std::string> pairs;
    for (int i = 0; i < red.count(); ++i) {
      EXPECT_EQ(red.at(i).z, 0);
      EXPECT_EQ(blue.at(i).z, 0);
      pairs.push_back(pointText(red.at(i)) + " > " + pointText(blue.at(i)));
    }
    return pairs;
  }
};

using pairList = std::vector<std::string>;

}  // namespace

TEST(frontMarkers, fourTanksAndAShipGiveSectorOneThenSectorSix) {
  scriptedConsole script;
  scene s;
  addOnRoute(s.world.redTanks, 8000, 9500);
  addOnRoute(s.world.redTanks, 9000, 9000);
  addOnRoute(s.world.redTanks, 9500, 9800);
  addOnRoute(s.world.redTanks, 8500, 7600);
  addOnRoute(s.world.blueTanks, 20000, 10000);
  addOnRoute(s.world.blueShips, 7000, 3000);
  EXPECT_EQ(s.lay(), (pairList{"10100.000000 9100.000000 > 18900.000000 9900.000000",
                               "7900.000000 8850.000000 > 7100.000000 3650.000000"}));
  EXPECT_EQ(script.printed(), "");
}

TEST(frontMarkers, artilleryAloneMakesAFront) {
  scene s;
  addGun(s.world.redArtillery, 8000, 9500);
  addGun(s.world.blueArtillery, 20000, 10000);
  EXPECT_EQ(s.lay(), (pairList{"9200.000000 9550.000000 > 18800.000000 9950.000000"}));
}

TEST(frontMarkers, withoutUnitsOnBothSidesOrWithANegativeExtentNothingIsLaid) {
  scene s;
  EXPECT_TRUE(s.lay().empty());
  addOnRoute(s.world.redTanks, 8000, 9500);
  EXPECT_TRUE(s.lay().empty());
  addGun(s.world.blueArtillery, 20000, 10000);
  EXPECT_EQ(s.lay().size(), 1u);
  EXPECT_TRUE(s.lay(-1, 310000).empty());
  EXPECT_TRUE(s.lay(360000, -0.5).empty());
}

// One red gun at (8000, 9500) in the cell centred on (7500, 7500); the blue
// units all lie in the octant of sector 1, the first three 5000 m from the gun.
TEST(frontMarkers, onEqualDistanceTanksComeBeforeShipsShipsBeforeArtilleryAndLowerIndexesFirst) {
  const position p1(13000, 9500), p2(12800, 10900), p3(12800, 8100), nearer(12000, 9500);
  const struct {
    std::vector<position> tanks, ships, guns;
    position partner;
  } rows[] = {
      {{p1}, {p2}, {p3}, p1},     {{p3}, {p1}, {p2}, p3},   {{}, {p2}, {p1}, p2},
      {{}, {}, {p3, p1}, p3},     {{p2, p1}, {}, {}, p2},   {{}, {p1, p3}, {}, p1},
      {{p1}, {}, {nearer}, nearer},
  };
  for (const auto& row : rows) {
    scene s;
    addGun(s.world.redArtillery, 8000, 9500);
    for (const position& p : row.tanks) addOnRoute(s.world.blueTanks, p.x, p.y);
    for (const position& p : row.ships) addOnRoute(s.world.blueShips, p.x, p.y);
    for (const position& p : row.guns) addGun(s.world.blueArtillery, p.x, p.y);
    const position blueEnd(8000 + 0.9 * (row.partner.x - 8000), 9500 + 0.9 * (row.partner.y - 9500));
    const position redEnd(8000 + 0.1 * (row.partner.x - 8000), 9500 + 0.1 * (row.partner.y - 9500));
    EXPECT_EQ(s.lay(), (pairList{pointText(redEnd) + " > " + pointText(blueEnd)}))
        << pointText(row.partner);
  }
}

// One red tank at (8000, 9500) in the north-east quadrant of the cell centred
// on (7500, 7500), and one blue tank.
TEST(frontMarkers, aBlueUnitOnAnAxisServesOnlyItsOwnSectorsAndOneOnADiagonalNone) {
  const struct {
    double x, y;
    pairList pairs;
  } rows[] = {
      // Due north: sector 2, then sector 4 again with the carried-over reference.
      {7500, 20000,
       {"7950.000000 10550.000000 > 7550.000000 18950.000000",
        "7950.000000 10550.000000 > 7550.000000 18950.000000"}},
      // Due east: sector 7 alone, with the reference of the north-east quadrant.
      {20000, 7500, {"9200.000000 9300.000000 > 18800.000000 7700.000000"}},
      {20000, 20000, {}},
      {0, 15000, {}},
      {7500, 7500, {}},
  };
  for (const auto& row : rows) {
    scene s;
    addOnRoute(s.world.redTanks, 8000, 9500);
    addOnRoute(s.world.blueTanks, row.x, row.y);
    EXPECT_EQ(s.lay(), row.pairs) << row.x << ", " << row.y;
  }
}

// From the cell centred on (12500, 7500) the origin lies in the octant of
// sector 5, where the reference of the red gun's north-west quadrant carries over.
TEST(frontMarkers, aUnitWhoseRouteWindowIsUnsetTakesNoPartButArtilleryThereDoes) {
  const pairList atOrigin{"10800.000000 8550.000000 > 1200.000000 950.000000"};
  {
    scene s;
    addGun(s.world.redArtillery, 12000, 9500);
    addOffRoute(s.world.blueTanks, 20000, 30000);
    addOffRoute(s.world.blueShips, 20000, 30000);
    EXPECT_TRUE(s.lay().empty());
    addGun(s.world.blueArtillery, 0, 0);
    EXPECT_EQ(s.lay(), atOrigin);
  }
  {
    scene s;
    addOffRoute(s.world.redTanks, 12000, 9500);
    addOffRoute(s.world.redShips, 12000, 9500);
    addGun(s.world.blueArtillery, 0, 0);
    EXPECT_TRUE(s.lay().empty());
  }
}

// Red units in the north-east quadrant of the cell centred on (7500, 7500) and a
// blue tank in the octant of sector 1, whose refinement moves the reference east
// and south.
TEST(frontMarkers, theFirstTankOfAQuadrantComesBeforeShipsAndGunsButTheRefinementTakesAll) {
  const position west(8000, 9500), northEast(9000, 9900), between(8500, 9000), eastSouth(9000, 8000);
  const struct {
    std::vector<position> tanks, ships, guns;
    position reference;
  } rows[] = {
      {{west}, {}, {northEast}, west},
      {{west}, {northEast}, {}, west},
      {{}, {northEast}, {west}, northEast},
      {{}, {}, {northEast, west}, northEast},
      {{west}, {between}, {eastSouth}, eastSouth},
      {{west, eastSouth, between}, {}, {}, eastSouth},
  };
  for (const auto& row : rows) {
    scene s;
    for (const position& p : row.tanks) addOnRoute(s.world.redTanks, p.x, p.y);
    for (const position& p : row.ships) addOnRoute(s.world.redShips, p.x, p.y);
    for (const position& p : row.guns) addGun(s.world.redArtillery, p.x, p.y);
    addOnRoute(s.world.blueTanks, 20000, 10000);
    const position r = row.reference;
    const position redEnd(r.x + 0.1 * (20000 - r.x), r.y + 0.1 * (10000 - r.y));
    const position blueEnd(r.x + 0.9 * (20000 - r.x), r.y + 0.9 * (10000 - r.y));
    EXPECT_EQ(s.lay().front(), pointText(redEnd) + " > " + pointText(blueEnd)) << pointText(r);
  }
}

TEST(frontMarkers, aUnitOnTheEdgeOfTwoCellsTakesPartInBoth) {
  scene s;
  addGun(s.world.redArtillery, 10000, 9500);
  addOnRoute(s.world.blueTanks, 30000, 7000);
  const std::string pair = "12000.000000 9250.000000 > 28000.000000 7250.000000";
  EXPECT_EQ(s.lay(), (pairList{pair, pair}));
}

TEST(frontMarkers, theLastColumnAndRowStartOnTheFarEdgeOfTheBattleArea) {
  scene s;
  addGun(s.world.redArtillery, 367000, 317000);
  addGun(s.world.redArtillery, 370001, 317000);
  addGun(s.world.blueArtillery, 400000, 317499);
  ASSERT_EQ(s.lay().size(), 1u);
  EXPECT_EQ(s.lay().front(), "370300.000000 317049.900000 > 396700.000000 317449.100000");
}

TEST(frontMarkers, aReferenceOnItsPartnerGivesThePartnerTwiceAndTwoConsoleLines) {
  scriptedConsole script;
  scene s;
  addGun(s.world.redArtillery, 8000, 9500);
  addGun(s.world.blueArtillery, 8000, 9500);
  EXPECT_EQ(s.lay(), (pairList{"8000.000000 9500.000000 > 8000.000000 9500.000000"}));
  EXPECT_EQ(script.printed(), std::string(pointTowardsMessage) + pointTowardsMessage);
}
