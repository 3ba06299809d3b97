#pragma once
// The small geometric and numeric pieces every flight plan is built from: the
// triangle flown right after take-off, the square flown around a patrolled point,
// the point at a distance from one position towards another, and the jittered
// attack altitude. Only the jitter keeps state: its call count for the run.
#include "world/map/position.h"

// The triangle flown after take-off: an equilateral triangle whose third corner
// is the centre and whose other two corners lie on the side of smaller x.
class triangleOrbit {
 public:
  static constexpr int pointCount = 3;
  // A copy of point i; an index outside 0..2 is held to the nearest point.
  position point(int i) const;

  position points[pointCount];
};

// The square patrol: centred on the patrolled point, entered at the middle of
// its east side and flown round to that entry point (points 0 and 5 coincide).
class squareOrbit {
 public:
  static constexpr int pointCount = 6;
  // A copy of point i; an index outside 0..5 is held to the nearest point.
  position point(int i) const;

  position points[pointCount];
};

// Fills the triangle whose side is flown in a third of `minutes` at `speed` km/h.
void makeTriangleOrbit(triangleOrbit& orbit, double minutes, const position& p, double speed);
// Fills the square whose side is flown in a quarter of `minutes` at `speed` km/h.
void makeSquareOrbit(squareOrbit& orbit, double minutes, const position& p, double speed);

// The point on the line from a to b at planar distance d from a (behind a for a
// negative d). A distance at or beyond b prints one line and gives b itself; a
// negative distance from a point on top of b has no direction and goes west.
position pointTowards(const position& a, const position& b, double d);

// A whole-numbered altitude in [base - spread, base + spread - 1] (both cut to
// whole numbers). The n-th call of a run takes the n-th value of the generator
// seeded with 1000, whatever came before, so the same calls in the same order
// give the same altitudes on every run and platform. A spread below 1 gives the
// cut base (the call still counts).
double jitterAltitude(double base, double spread);

// The number of jitter calls made so far in this run, plus one.
int jitterCallCount();
