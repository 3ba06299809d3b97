#pragma once
// The geometry of one front-line cell: its four quadrants and its eight sectors,
// two per quadrant (north-east 1 and 2, north-west 3 and 4, south-west 5 and 6,
// south-east 7 and 8). The odd sector of a quadrant looks along the x axis, the
// even one along the y axis.
#include "world/map/position.h"

constexpr double frontCellSize = 5000;
constexpr double frontHalfCell = frontCellSize / 2;

enum class cellQuadrant { northEast, northWest, southWest, southEast };

// Whether (x, y) lies in the quadrant of the cell with that centre. Every bound
// is inclusive: a point on an edge lies in both quadrants, or both cells, it divides.
bool inQuadrant(cellQuadrant quadrant, const position& centre, double x, double y);

struct frontSector {
  // The quadrant whose red units give the sector's reference.
  cellQuadrant quadrant;
  // Whether a blue unit at (dx, dy) from the cell centre lies in the sector's
  // octant. Octants reach across the whole map; the centre and the diagonals
  // through it belong to none.
  bool (*inBlueOctant)(double dx, double dy);
  // Whether a red unit of the quadrant at `candidate` replaces the reference:
  // both comparisons are strict, and each moves the reference towards the
  // quadrant's edge that the sector's octant crosses.
  bool (*replacesReference)(const position& candidate, const position& reference);
};

// The eight sectors in the order they are taken, sector 1 first.
extern const frontSector frontSectors[8];
