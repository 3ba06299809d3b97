/*
 * Decides which quadrant of a cell a point lies in, and holds the table of eight sectors that the
 * marker walk takes in order. Each sector pairs a quadrant with two tests: one for blue octants
 * and one for refining the red reference.
 */
#include "output/frontLineSectors.h"

bool inQuadrant(cellQuadrant quadrant, const position& centre, double x, double y) {
  const double cx = centre.x;
  const double cy = centre.y;
  // Each quadrant is a closed square of side h with the cell centre as one of its corners.
  const double h = frontHalfCell;
  switch (quadrant) {
    case cellQuadrant::northEast:
      // With the centre at (2500, 2500), the point (2500, 4000) passes both this test and the
      // north-west one, since x equals cx.
      return cx <= x && x <= cx + h && cy <= y && y <= cy + h;
    case cellQuadrant::northWest:
      return cx - h <= x && x <= cx && cy <= y && y <= cy + h;
    case cellQuadrant::southWest:
      return cx - h <= x && x <= cx && cy - h <= y && y <= cy;
    case cellQuadrant::southEast:
      return cx <= x && x <= cx + h && cy - h <= y && y <= cy;
  }
  // Reached only by a value that is none of the four enumerators.
  return false;
}

// Each octant includes the axis on its own side of the quadrant (sector 1 leaves
// due east to sector 7) and excludes its diagonal.
const frontSector frontSectors[8] = {
    {cellQuadrant::northEast, [](double dx, double dy) { return dx > 0 && dy > 0 && dy < dx; },
     [](const position& c, const position& r) { return c.x > r.x && c.y < r.y; }},
    {cellQuadrant::northEast, [](double dx, double dy) { return dx >= 0 && dy > 0 && dx < dy; },
     [](const position& c, const position& r) { return c.x < r.x && c.y > r.y; }},
    {cellQuadrant::northWest, [](double dx, double dy) { return dx < 0 && dy >= 0 && dy < -dx; },
     [](const position& c, const position& r) { return c.x < r.x && c.y < r.y; }},
    {cellQuadrant::northWest, [](double dx, double dy) { return dx <= 0 && dy > 0 && -dx < dy; },
     [](const position& c, const position& r) { return c.x > r.x && c.y > r.y; }},
    {cellQuadrant::southWest, [](double dx, double dy) { return dx < 0 && dy <= 0 && -dy < -dx; },
     [](const position& c, const position& r) { return c.x < r.x && c.y > r.y; }},
    {cellQuadrant::southWest, [](double dx, double dy) { return dx <= 0 && dy < 0 && -dx < -dy; },
     [](const position& c, const position& r) { return c.x > r.x && c.y < r.y; }},
    {cellQuadrant::southEast, [](double dx, double dy) { return dx > 0 && dy <= 0 && -dy < dx; },
     [](const position& c, const position& r) { return c.x > r.x && c.y > r.y; }},
    {cellQuadrant::southEast, [](double dx, double dy) { return dx >= 0 && dy < 0 && dx < -dy; },
     [](const position& c, const position& r) { return c.x < r.x && c.y < r.y; }},
};
