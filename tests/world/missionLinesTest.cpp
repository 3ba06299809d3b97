/*
 * Table tests for two parsers of single mission lines: linePosition, which takes a position from a
 * waypoint or stationary-object line, and parseRoadLine, which splits a road line into an optional
 * S block, its coordinates and a trailing tail. Each row pairs an input text with the exact values
 * expected, and every failure prints the line that caused it.
 */
#include "world/missionFile/missionLines.h"

#include <gtest/gtest.h>

// The NORMFLY row whose second word is Stationary yields 200, 30, 9, so the second word, not the
// first, picks the stationary form. LANDING rows and lines too short to hold three numbers yield
// the origin.
TEST(linePosition, takesWordsTwoToFourOfAWaypointAndFourToSixOfAStationaryLine) {
  const struct {
    const char* line;
    double x, y, z;
  } rows[] = {
      {"  NORMFLY 1000.00 2000.00 500.00 300.00", 1000, 2000, 500},
      {"  TAKEOFF 1000.00 2000.00 500.00 300.00", 1000, 2000, 500},
      {"  HUNTING 1.5 2.5 3.5", 1.5, 2.5, 3.5},
      {"  Static1 Stationary.Environment.Bicycle gb 100.00 200.00 30.00 ", 100, 200, 30},
      {"  Static2 Stationary.Fordson_N gb 100.00 200.00 30.00", 100, 200, 30},
      {"  Static3 Stationary.Unic_P107 de 100.00 200.00 30.00", 100, 200, 30},
      {"  Static4 Stationary.Environment.PortCrane gb 100.00 200.00 30.00", 100, 200, 30},
      {"  Static5 Artillery.Bofors gb 100.00 200.00 30.00 /timeout 0", 100, 200, 30},
      {"  Static6 Stationary.Radar.EnglishRadar1 gb 100.00 200.00 30.00", 100, 200, 30},
      {"  NORMFLY Stationary 100.00 200.00 30.00 9.00", 200, 30, 9},
      {"  LANDING 1000.00 2000.00 500.00", 0, 0, 0},
      {"  Formation VIC3", 0, 0, 0},
      {"", 0, 0, 0},
      {"NORMFLY", 0, 0, 0},
      {"  Bicycle", 0, 0, 0},
      {"  NORMFLY", 0, 0, 0},
  };
  for (const auto& row : rows) {
    const position where = linePosition(row.line);
    EXPECT_DOUBLE_EQ(where.x, row.x) << row.line;
    EXPECT_DOUBLE_EQ(where.y, row.y) << row.line;
    EXPECT_DOUBLE_EQ(where.z, row.z) << row.line;
  }
}

// Rows cover the plain x y z form and the S s0 s1 s2 s3 P x y form, whose z stays 0. Two blanks
// after the last number start a tail, and that tail keeps both blanks. One blank, as in the 4 5 6
// row, starts none, and an absent tail reads as NoString.
TEST(parseRoadLine, readsBothFormsAndKeepsATailAfterTwoBlanks) {
  const struct {
    const char* line;
    double s0, s1, s2, s3, x, y, z;
    const char* tail;
  } rows[] = {
      {"  299984.56 112033.70 38.40  0 2 6.11", 0, 0, 0, 0, 299984.56, 112033.70, 38.40,
       "  0 2 6.11"},
      {"  299744.00 112288.00 20.00", 0, 0, 0, 0, 299744, 112288, 20, "NoString"},
      {"  1.00 2.00 3.00 4 5 6", 0, 0, 0, 0, 1, 2, 3, "NoString"},
      {"  S 1775 18 0.92 10.00 P 299905.19 112045.99", 1775, 18, 0.92, 10, 299905.19,
       112045.99, 0, "NoString"},
      {"  S 2640 4 0.84 5.00 P 125479.68 18262.16  0 2 11.11", 2640, 4, 0.84, 5, 125479.68,
       18262.16, 0, "  0 2 11.11"},
      // As the writer writes a tail, one blank before it: that blank is not the tail's.
      {"  299984.560000 112033.700000 38.400000   0 2 6.11", 0, 0, 0, 0, 299984.56, 112033.70, 38.40,
       "  0 2 6.11"},
      {"  S 2640.000000 4.000000 0.840000 5.000000 P 125479.680000 18262.160000    0  2", 2640, 4,
       0.84, 5, 125479.68, 18262.16, 0, "   0  2"},
      {"  S 1 2 3 4 without the mark", 1, 2, 3, 4, 0, 0, 0, "NoString"},
      {"[0_Chief_Road]", 0, 0, 0, 0, 0, 0, 0, "NoString"},
      {"", 0, 0, 0, 0, 0, 0, 0, "NoString"},
      {" S ", 0, 0, 0, 0, 0, 0, 0, "NoString"},
      {"  1", 0, 0, 0, 0, 1, 0, 0, "NoString"},
  };
  for (const auto& row : rows) {
    const roadPoint point = parseRoadLine(row.line);
    EXPECT_DOUBLE_EQ(point.s0, row.s0) << row.line;
    EXPECT_DOUBLE_EQ(point.s1, row.s1) << row.line;
    EXPECT_DOUBLE_EQ(point.s2, row.s2) << row.line;
    EXPECT_DOUBLE_EQ(point.s3, row.s3) << row.line;
    EXPECT_DOUBLE_EQ(point.x, row.x) << row.line;
    EXPECT_DOUBLE_EQ(point.y, row.y) << row.line;
    EXPECT_DOUBLE_EQ(point.z, row.z) << row.line;
    EXPECT_EQ(point.tail, row.tail) << row.line;
    // parseRoadLine never sets passed, whatever the input.
    EXPECT_FALSE(point.passed);
  }
}
