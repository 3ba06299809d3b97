/*
 * Tests battleArea's reading of a mission's first BattleArea line, with defaults when no usable
 * line exists, and the distance helpers that ignore height.
 */
#include "world/map/battleArea.h"

#include <gtest/gtest.h>

#include "support/tempFolder.h"
#include "world/map/distances.h"

TEST(battleArea, readsTheFirstBattleAreaLineOrKeepsTheCallersValues) {
  tempFolder folder;
  // Rows with no usable line give the defaults 5000, 5000, 360000, 310000 and 1000; a square size
  // of 0 or less, or a short line, counts as no line.
  const struct {
    const char* content;
    double x0, y0, width, height, cell;
  } rows[] = {
      {"[MAIN]\r\n  MAP Land$English_Channel_1940\r\n  BattleArea 10000 10000 350000 310000 10000\r\n"
       "  BattleArea 1 1 1 1 1\r\n",
       10000, 10000, 350000, 310000, 10000},
      {"[MAIN]\n  TIME 7\n", 5000, 5000, 360000, 310000, 1000},
      // A line whose square size is no positive number counts as no line.
      {"  BattleArea 10000 10000 350000 310000 0\n", 5000, 5000, 360000, 310000, 1000},
      {"  BattleArea 10000 10000 350000 310000 -10000\n", 5000, 5000, 360000, 310000, 1000},
      {"  BattleArea 0 0 26000\n", 5000, 5000, 360000, 310000, 1000},
  };
  for (const auto& row : rows) {
    folder.write("m.mis", row.content);
    const battleArea area("m.mis");
    EXPECT_DOUBLE_EQ(area.getX0(), row.x0);
    EXPECT_DOUBLE_EQ(area.getY0(), row.y0);
    EXPECT_DOUBLE_EQ(area.getWidth(), row.width);
    EXPECT_DOUBLE_EQ(area.getHeight(), row.height);
    EXPECT_DOUBLE_EQ(area.getCell(), row.cell);
  }
  // A missing file keeps the values passed in, and findLine gives an empty string.
  const battleArea missing("no-such.mis", 1, 2, 3, 4, 5);
  EXPECT_DOUBLE_EQ(missing.getX0(), 1);
  EXPECT_DOUBLE_EQ(missing.getCell(), 5);
  EXPECT_EQ(battleArea::findLine("no-such.mis"), "");
}

TEST(distances, ignoreHeight) {
  EXPECT_DOUBLE_EQ(planarDistance(position(0, 0, 100), position(3, 4, -50)), 5);
  EXPECT_DOUBLE_EQ(planarDistanceXY(1, 1, 4, 5), 5);
  // Only a road point's x and y count: from (0, 0) to (6, 8) is 10.
  EXPECT_DOUBLE_EQ(roadPointDistance(roadPoint(9, 9, 9, 9, 0, 0, 7), roadPoint(0, 0, 0, 0, 6, 8, 0)),
                   10);
}
