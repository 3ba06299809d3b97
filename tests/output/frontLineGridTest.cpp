#include "output/frontLineGrid.h"

#include <gtest/gtest.h>

#include "support/tempFolder.h"

TEST(frontLineGrid, takesTheBattleAreaOrTheDefaultsWhenItsNumbersWouldNotLetTheWalkEnd) {
  const struct {
    const char* line;
    double x0, y0, width, height;
  } rows[] = {
      {"  BattleArea 10000 20000 340000 300000 10000", 10000, 20000, 340000, 300000},
      {"  TIME 12", 5000, 5000, 360000, 310000},
      // A negative extent: no cell, however far the other reaches.
      {"  BattleArea 10000 20000 -5 300000 10000", 10000, 20000, -5, 300000},
      {"  BattleArea 10000 20000 -1e7 -1e7 10000", 10000, 20000, -1e7, -1e7},
      {"  BattleArea 0 0 1e19 -1 10000", 0, 0, 1e19, -1},
      {"  BattleArea 0 0 -1 1e19 10000", 0, 0, -1, 1e19},
      {"  BattleArea 1e20 0 0 -1 10000", 1e20, 0, 0, -1},
      // A zero or tiny extent still gives one column or row.
      {"  BattleArea 0 0 1e15 0 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 0 0 0 1e15 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 0 0 0.01 300000 10000", 0, 0, 0.01, 300000},
      {"  BattleArea 0 0 0 0 10000", 0, 0, 0, 0},
      // Not finite, even beside a negative extent.
      {"  BattleArea 1e400 20000 340000 300000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea -inf 20000 340000 300000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 10000 20000 nan 300000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 10000 20000 -1 inf 10000", 5000, 5000, 360000, 310000},
      // A step that no longer moves the value walks without end.
      {"  BattleArea 10000 1e20 340000 300000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 10000 20000 340000 1e20 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 1e308 20000 1e308 300000 10000", 5000, 5000, 360000, 310000},
      // Whole columns times whole rows, both ends included: at most a million.
      {"  BattleArea 0 0 1e12 300000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 0 0 4995000 4995000 10000", 0, 0, 4995000, 4995000},
      {"  BattleArea 0 0 4995000 4999999 10000", 0, 0, 4995000, 4999999},
      {"  BattleArea 0 0 4995000 5000000 10000", 5000, 5000, 360000, 310000},
      {"  BattleArea 0 0 0 4999995000 10000", 0, 0, 0, 4999995000},
      {"  BattleArea 0 0 0 5000000000 10000", 5000, 5000, 360000, 310000},
  };
  tempFolder folder;
  for (const auto& row : rows) {
    folder.write("VORNMission.state", std::string("[MAIN]\r\n") + row.line + "\r\n");
    const frontLineGrid grid = frontLineGridOf("VORNMission.state");
    EXPECT_EQ(grid.x0, row.x0) << row.line;
    EXPECT_EQ(grid.y0, row.y0) << row.line;
    EXPECT_EQ(grid.width, row.width) << row.line;
    EXPECT_EQ(grid.height, row.height) << row.line;
  }
  const frontLineGrid missing = frontLineGridOf("no-such.state");
  EXPECT_EQ(missing.x0, 5000);
  EXPECT_EQ(missing.height, 310000);
}
