/*
 * Checks the fixed table frontSectors and the quadrant test that the front-marker code builds on:
 * which of the eight sectors, numbered 1 to 8 from index 0, hold a direction from a cell centre in
 * their blue octant, which quadrants of a cell hold a point, and which diagonal moves each sector
 * lets replace a reference point.
 */
#include "output/frontLineSectors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sectors, as digits, whose blue octant holds the offset from the centre.
std::string octantsHolding(double dx, double dy) {
  std::string sectors;
  for (int s = 0; s < 8; ++s) {
    if (frontSectors[s].inBlueOctant(dx, dy)) sectors += static_cast<char>('1' + s);
  }
  return sectors;
}

std::string quadrantsHolding(const position& centre, double x, double y) {
  std::string quadrants;
  const char* names[] = {"NE", "NW", "SW", "SE"};
  const cellQuadrant all[] = {cellQuadrant::northEast, cellQuadrant::northWest,
                              cellQuadrant::southWest, cellQuadrant::southEast};
  for (int q = 0; q < 4; ++q) {
    if (inQuadrant(all[q], centre, x, y)) quadrants += names[q];
  }
  return quadrants;
}

}  // namespace

// Only the direction counts, not the distance: due east falls in sector 7 alone, due north, west
// and south each fall in two sectors, and the exact diagonals and the centre in none.
TEST(frontLineSectors, eachDirectionFromTheCentreFallsInItsOwnOctants) {
  const struct {
    double dx, dy;
    const char* sectors;
  } rows[] = {
      {0, 0, ""},         {100, 0, "7"},      {0, 100, "24"},     {-100, 0, "35"},
      {0, -100, "68"},    {100, 100, ""},     {-100, 100, ""},    {-100, -100, ""},
      {100, -100, ""},    {100, 50, "1"},     {50, 100, "2"},     {-100, 50, "3"},
      {-50, 100, "4"},    {-100, -50, "5"},   {-50, -100, "6"},   {100, -50, "7"},
      {50, -100, "8"},    {900000, 1, "1"},   {-1, -900000, "6"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(octantsHolding(row.dx, row.dy), row.sectors) << row.dx << ", " << row.dy;
  }
}

// A point counts only within 2500 of the centre on each axis, edges included, so 10000 is inside
// and 10000.001 outside; the axis lines through the centre belong to both neighbouring quadrants
// and the centre to all four.
TEST(frontLineSectors, quadrantEdgesBelongToBothSides) {
  const position centre(7500, 7500);
  const struct {
    double x, y;
    const char* quadrants;
  } rows[] = {
      {8000, 9500, "NE"},     {7000, 9500, "NW"},     {7000, 5500, "SW"},
      {8000, 5500, "SE"},     {7500, 9000, "NENW"},   {8000, 7500, "NESE"},
      {7500, 7500, "NENWSWSE"}, {10000, 10000, "NE"}, {5000, 5000, "SW"},
      {10000.001, 8000, ""},  {7000, 4999.999, ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(quadrantsHolding(centre, row.x, row.y), row.quadrants) << row.x << ", " << row.y;
  }
}

TEST(frontLineSectors, eachSectorMovesTheReferenceTowardsItsOwnEdge) {
  const position reference(100, 100);
  // Candidates one step away on each diagonal: north-east, north-west, south-west, south-east.
  const position diagonals[] = {{101, 101}, {99, 101}, {99, 99}, {101, 99}};
  const char* const expected[] = {"SE", "NW", "SW", "NE", "NW", "SE", "NE", "SW"};
  const char* names[] = {"NE", "NW", "SW", "SE"};
  // A candidate one step off on a single axis never replaces the reference, so each sector needs a
  // move on both axes along its own diagonal.
  for (int s = 0; s < 8; ++s) {
    std::string moves;
    for (int d = 0; d < 4; ++d) {
      if (frontSectors[s].replacesReference(diagonals[d], reference)) moves += names[d];
    }
    EXPECT_EQ(moves, expected[s]) << "sector " << s + 1;
    EXPECT_FALSE(frontSectors[s].replacesReference(position(100, 101), reference));
    EXPECT_FALSE(frontSectors[s].replacesReference(position(101, 100), reference));
  }
}
