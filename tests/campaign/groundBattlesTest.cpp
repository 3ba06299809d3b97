/*
 * Checks the ground battle pass. Each case builds a chief store of columns and a static store of
 * guns and radars, runs fightGroundBattles once on the mission state, and reads back every
 * column's backward and turned flags. Every road point and piece lies on the line y = baseY, at x
 * = baseX plus an offset, so the distance between two things is just the difference of their dx
 * values. flagsAfterBattle keeps the needed order: write the columns, write the pieces, fight,
 * then read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/groundWar/groundBattles.h"
#include "columnFixture.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/stores/staticStore.h"

namespace {

constexpr double baseX = 100000;
constexpr double baseY = 100000;

// A three-point road on which the column stands at point 1, (baseX + dx, baseY),
// whichever way it travels; its other points lie 20 km to either side.
road standingAt(double dx, bool backward) {
  road points;
  // Point p lies at baseX + dx + (p - 1) · 20000. With dx = 0 the three points are at x = 80000,
  // 100000 and 120000.
  for (int p = 0; p < 3; ++p) points[p] = roadPoint(0, 0, 0, 0, baseX + dx + (p - 1) * 20000.0, baseY, 0);
  // A 1 marks a passed point. Forward "110" has passed points 0 and 1, and backward "011" has
  // passed points 2 and 1, so in both directions point 1 is the last point reached.
  return withMarks(points, backward ? "011" : "110");
}

columnEntry column(const char* cls, const char* side, int units, double dx = 0, bool backward = false,
                   const char* model = "Model") {
  // One counter is shared by every call in the program, so the names run c0, c1 and so on and
  // never repeat between cases.
  static int made = 0;
  return columnEntry{"c" + std::to_string(made++), cls,      side,  units,
                     standingAt(dx, backward),     backward, false, model};
}

// A gun or radar placed dx metres from the base point along x; destroyed ones are written with the
// flag already set.
struct piece {
  const char* kind;  // "artillery" or "radar"
  const char* side;
  double dx;
  bool destroyed = false;
};

void writeObjects(const std::vector<piece>& pieces) {
  staticStore store;
  for (const piece& p : pieces) {
    // Radars and artillery are kept in separate lists of the store, and both are filled in through
    // their common staticObject part.
    staticObject* object = std::string(p.kind) == "radar"
                               ? static_cast<staticObject*>(store.radars.get(store.radars.addCopy(radar())))
                               : store.artillery.get(store.artillery.addCopy(artillery()));
    // The two counts are summed after the add, giving Static1, Static2 and so on, so names stay
    // unique across both kinds.
    object->objectName = "Static" + std::to_string(store.artillery.count() + store.radars.count());
    object->model = "Gun";
    object->side = p.side;
    object->destroyed = p.destroyed;
    object->x = baseX + p.dx;
    object->y = baseY;
  }
  store.write();
}

// Per column "<backward><turned>" after one pass, the columns joined by blanks.
std::string flagsAfterBattle(const std::vector<columnEntry>& columns, const std::vector<piece>& pieces) {
  tempFolder folder;
  scriptedConsole script;
  chiefStore before;
  for (const columnEntry& c : columns) addColumn(before, c);
  before.write();
  writeObjects(pieces);
  fightGroundBattles(missionText("VORNMission.state"));
  chiefStore after;
  after.read("VORNMission.state");
  std::string flags;
  for (int c = 0; c < after.chiefCount(); ++c) {
    if (c > 0) flags += ' ';
    // A column that breaks off shows "11", with backward and turned both set. A column that holds
    // shows "00". A column already travelling back that is left alone keeps "10".
    flags += std::string(after.backward.copyAt(c) ? "1" : "0") + (after.turned.copyAt(c) ? "1" : "0");
  }
  return flags;
}

}  // namespace

// By the labelled figures, red tanks count 15 per unit and blue tanks and warships 20. Against 45,
// a blue 240 (over five times) makes red break off, while 240 against 60 (four times) and 90
// against 20 (four and a half times) hold. Only distances under 5000 m count, so 4999 m is in
// range and 5000 m is out.
TEST(fightGroundBattles, anOutnumberedCombatColumnBreaksOff) {
  const struct {
    const char* label;
    // A supply ship turns only for a warship of the other side that has units and is within range.
    // In the earlier-break case the cruiser first breaks off and then travels back, so on its
    // "110" road it stands at point 2, 20 km away, and the tanker holds.
    std::vector<columnEntry> columns;
    // Guns count for their own side at 40 each. Destroyed guns and all radars add nothing.
    std::vector<piece> pieces;
    const char* expected;
  } cases[] = {
      {"red 3 tanks (45) against 12 blue (240)",
       {column("tank", "red", 3), column("tank", "blue", 8, 1000), column("tank", "blue", 4, -4999)},
       {},
       "11 00 00"},
      {"red 4 tanks (60) against 12 blue (240)",
       {column("tank", "red", 4), column("tank", "blue", 8, 1000), column("tank", "blue", 4, -4999)},
       {},
       "00 00 00"},
      {"blue units at exactly 5000 m do not count",
       {column("tank", "red", 3), column("tank", "blue", 8), column("tank", "blue", 4, 5000)},
       {},
       "00 00 00"},
      {"red neighbours in range count for it, a blue warship at 20 per unit",
       {column("tank", "red", 3), column("tank", "red", 1, 4999), column("ship", "blue", 12, 10)},
       {},
       "00 00 00"},
      {"red warships count 20 per unit",
       {column("tank", "red", 2), column("ship", "red", 1, 100, false, "Ship.Destroyer"),
        column("tank", "blue", 12)},
       {},
       "00 00 00"},
      {"no enemy in range", {column("tank", "red", 1), column("tank", "blue", 50, 6000)}, {}, "00 00"},
      {"blue 1 tank (20) against 7 red (105)",
       {column("tank", "blue", 1), column("tank", "red", 7, 10)},
       {},
       "11 00"},
      {"blue 1 tank (20) against 6 red (90)",
       {column("tank", "blue", 1), column("tank", "red", 6, 10)},
       {},
       "00 00"},
      {"blue warship 1 unit (20) against 7 red tanks",
       {column("ship", "blue", 1, 0, false, "Ship.Destroyer"), column("tank", "red", 7, 10)},
       {},
       "11 00"},
      {"two blue guns at 4999 m (80) against 1 red tank (15)",
       {column("tank", "red", 1)},
       {{"artillery", "blue", 4999}, {"artillery", "blue", -4999}},
       "11"},
      {"a blue gun at exactly 5000 m does not count",
       {column("tank", "red", 1)},
       {{"artillery", "blue", 4999}, {"artillery", "blue", 5000}},
       "00"},
      {"destroyed guns and radars never count",
       {column("tank", "red", 1)},
       {{"artillery", "blue", 10},
        {"artillery", "blue", 20, true},
        {"radar", "blue", 30},
        {"radar", "blue", 40}},
       "00"},
      {"red guns count for red",
       {column("tank", "red", 1)},
       {{"artillery", "blue", 10}, {"artillery", "blue", 20}, {"artillery", "red", 30}},
       "00"},
      {"vehiclects, trains and supply ships add no strength",
       {column("tank", "red", 1), column("vehiclect", "blue", 8), column("train", "blue", 8),
        column("ship", "blue", 8, 0, false, "Ship.Tanker_A")},
       {},
       "00 00 00 00"},
      {"a column without units does not decide",
       {column("tank", "red", 0), column("tank", "blue", 8, 10)},
       {},
       "00 00"},
      {"a column travelling back is not re-examined but counts for its side",
       {column("tank", "red", 1, 0, true), column("tank", "red", 4, 10), column("tank", "blue", 12, 20)},
       {},
       "10 00 00"},
      {"a red supply ship near a blue warship turns back",
       {column("ship", "red", 1, 0, false, "Ship.Tanker_A"),
        column("ship", "blue", 1, 4999, false, "Ship.Cruiser")},
       {},
       "11 00"},
      {"a supply ship travelling back turns again, located by the forward rule",
       {columnEntry{"back", "ship", "blue", 1, standingAt(0, false), true, false, "Ship.Barge_B"},
        column("ship", "red", 1, 10, false, "Ship.Cruiser")},
       {},
       "11 00"},
      {"a supply ship that has passed nothing going forward stands at point 0 as it travels back",
       {columnEntry{"back", "ship", "blue", 1, standingAt(0, true), true, false, "Ship.Barge_B"},
        column("ship", "red", 1, -20000 + 10, false, "Ship.Cruiser")},
       {},
       "11 00"},
      {"a blue supply ship or a warship without units makes it hold",
       {column("ship", "red", 1, 0, false, "Ship.Tanker_A"),
        column("ship", "blue", 1, 10, false, "Ship.Barge_B"),
        column("ship", "blue", 0, 20, false, "Ship.Cruiser"), column("tank", "blue", 8, 30)},
       {},
       "00 00 00 00"},
      {"a warship that broke off earlier is looked for where it travels back to",
       {column("ship", "blue", 1, 0, false, "Ship.Cruiser"), column("tank", "red", 8, 10),
        column("ship", "red", 1, 20, false, "Ship.Tanker_A")},
       {},
       "11 00 00"},
      {"the same warship holding makes the supply ship turn",
       {column("ship", "blue", 1, 0, false, "Ship.Cruiser"), column("tank", "red", 1, 10),
        column("ship", "red", 1, 20, false, "Ship.Tanker_A")},
       {},
       "00 00 11"},
  };
  // Every case runs through flagsAfterBattle on its own; the label is printed only for a failing
  // case.
  for (const auto& c : cases) EXPECT_EQ(flagsAfterBattle(c.columns, c.pieces), c.expected) << c.label;
}

// r has passed nothing and goes forward, so it stands at point 0, x = 80000. b1 stands at its
// point 1, x = 80100, 100 m away. b2 goes back with nothing passed, so it stands at its point 2, x
// = 80200, 200 m away. Both blue columns are in range, and b2, being backward, keeps "10".
TEST(fightGroundBattles, aColumnThatHasPassedNothingStandsAtItsFirstPointInItsDirection) {
  // Forward with point 0 not passed: point 0. Back with the last point not passed: the last point.
  // The red column (15) breaks off only when both blue columns (60 + 20) count.
  const std::vector<columnEntry> columns = {
      columnEntry{"r", "tank", "red", 1, withMarks(standingAt(0, false), "000")},
      columnEntry{"b1", "tank", "blue", 3, standingAt(-20000 + 100, false)},
      columnEntry{"b2", "tank", "blue", 1, withMarks(standingAt(-40000 + 200, true), "000"), true},
  };
  EXPECT_EQ(flagsAfterBattle(columns, {}), "11 00 10");

  // A road without points: no position, neither deciding nor counted; the file keeps it.
  const std::vector<columnEntry> withEmpty = {
      columnEntry{"r", "tank", "red", 1, standingAt(0, false)},
      columnEntry{"e", "tank", "blue", 50, road()},
      columnEntry{"f", "tank", "red", 1, road()},
      columnEntry{"b", "tank", "blue", 50, standingAt(6000, false)},
  };
  // r's only enemy is b, 6000 m away, so every column holds. All four columns, including the two
  // without points, come back from the file.
  EXPECT_EQ(flagsAfterBattle(withEmpty, {}), "00 00 00 00");
}
