/*
 * Checks that gridName turns map coordinates into a square name: letters for the column, a row
 * number, and a num pad digit for the ninth of the square. It uses the BattleArea line of the
 * given mission file, or defaults when the file or a usable line is missing. Every name must stay
 * one printable word for any input, however far off the map.
 */
#include "world/map/gridName.h"

#include <gtest/gtest.h>

#include "support/tempFolder.h"

namespace {
// The file is named after the hash of the area text, so each area gets its own file in the folder.
// The lines end in CRLF like a mission file.
std::string areaFile(tempFolder& folder, const std::string& area) {
  const std::string name = "area-" + std::to_string(std::hash<std::string>()(area)) + ".mis";
  folder.write(name, "[MAIN]\r\n  MAP Land$English_Channel_1940\r\n  BattleArea " + area + "\r\n");
  return name;
}

// True only for a non-empty name whose bytes are all printable ASCII other than space.
bool isOneVisibleWord(const std::string& name) {
  for (unsigned char c : name) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  return !name.empty();
}
}  // namespace

TEST(gridName, namesSquaresAcrossTheGridShapes) {
  tempFolder folder;
  const std::string standard = "no-such-file.mis";  // the defaults 5000 5000 360000 310000 1000
  const std::string wide = areaFile(folder, "10000 10000 350000 310000 10000");
  const std::string narrow = areaFile(folder, "0 0 26000 26000 1000");
  const std::string coarse = areaFile(folder, "0 0 360000 310000 3000");
  // Without squares of a positive size the line counts as missing: the defaults hold.
  const std::string noSquares = areaFile(folder, "10000 10000 350000 310000 0");
  const std::string negativeSquares = areaFile(folder, "10000 10000 350000 310000 -10000");
  // With the defaults, (35500, 17100) lies 30.5 and 12.1 squares from the origin (5000, 5000).
  // Column 30 comes after AA to AZ (0 to 25) and BA to BD, so it is BE; the row is 13, and the
  // point sits in the bottom middle ninth, num pad 2. The 30999 and 31000 rows show the column
  // turning from AZ to BA. On the narrow map, columns are single letters, so column 26 follows Z
  // as '['.
  const struct {
    double x, y;
    const std::string& file;
    const char* expected;
  } rows[] = {
      {35500, 17100, standard, "BE-13,_num_pad_2"},
      {5000, 5000, standard, "AA-1,_num_pad_1"},
      {5900, 5900, standard, "AA-1,_num_pad_9"},
      {5500, 5800, standard, "AA-1,_num_pad_8"},
      {5200, 5500, standard, "AA-1,_num_pad_4"},
      {5800, 5500, standard, "AA-1,_num_pad_6"},
      {5200, 5800, standard, "AA-1,_num_pad_7"},
      {5800, 5200, standard, "AA-1,_num_pad_3"},
      {30999, 5500, standard, "AZ-1,_num_pad_6"},
      {31000, 5500, standard, "BA-1,_num_pad_4"},
      {364500, 314500, standard, "NV-310,_num_pad_5"},
      {165000, 215000, wide, "AP-21,_num_pad_5"},
      {12500, 6700, narrow, "M-7,_num_pad_8"},
      {26500, 6700, narrow, "[-7,_num_pad_8"},
      {1000, 500, coarse, "AA-1"},
      {2000, 2500, coarse, "AA-1"},
      {3000, 1500, coarse, "AB-1,_num_pad_4"},
      {4500, 4500, standard, "AA-0,_num_pad_4"},
      {3500, 3500, standard, "A@-0,_num_pad_1"},
      {35500, 17100, noSquares, "BE-13,_num_pad_2"},
      {165000, 215000, negativeSquares, "GE-211,_num_pad_1"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(gridName(row.x, row.y, row.file), row.expected) << row.x << " " << row.y;
  }
  // Both wrappers use only x and y. The height 99 and the first four road point numbers change
  // nothing.
  EXPECT_EQ(gridNameOfPosition(position(35500, 17100, 99), standard), "BE-13,_num_pad_2");
  EXPECT_EQ(gridNameOfRoadPoint(roadPoint(1, 2, 3, 4, 35500, 17100), standard),
            "BE-13,_num_pad_2");
}

TEST(gridName, everyNameIsOneVisibleWordEvenFarOffTheMap) {
  tempFolder folder;
  const std::string standard = "no-such-file.mis";
  // The sweep reaches far past every edge of the map, where column letters fall before 'A' or
  // after 'Z' and rows drop below 1.
  for (double x = -2e6; x <= 2e6; x += 7919) {
    for (double y = -2e6; y <= 2e6; y += 104729) {
      const std::string name = gridName(x, y, standard);
      ASSERT_TRUE(isOneVisibleWord(name)) << x << " " << y << " '" << name << "'";
    }
  }
  const double absurd[] = {1e300, -1e300, 3e9, -3e9, 1e15};
  for (double x : absurd) {
    EXPECT_TRUE(isOneVisibleWord(gridName(x, x, standard))) << x;
  }
  // A zero square size gives the defaults, as the noSquares row shows. These calls near the origin
  // must still give one printable word.
  const std::string noCell = areaFile(folder, "0 0 360000 310000 0");
  EXPECT_TRUE(isOneVisibleWord(gridName(100, 100, noCell)));
  EXPECT_TRUE(isOneVisibleWord(gridName(0, 0, noCell)));
}
