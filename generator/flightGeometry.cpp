/*
 * Builds the orbit shapes, the point between two positions and the jittered altitude. The jitter's
 * position in the run is kept in callCount, which only grows.
 */
#include "generator/flightGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/console.h"
#include "platform/randomGenerator.h"
#include "world/map/distances.h"

namespace {

// The cosine of 30 degrees as the flight plans have always used it.
constexpr double triangleWidthFactor = 0.8660254;

// Starts at 1 so it always equals the calls made plus one, which is what jitterCallCount reports.
// It stops at INT_MAX instead of wrapping.
int callCount = 1;

// Metres flown along one of `parts` sides. For example, 10 minutes at 350 km/h over 4 sides gives
// 5833.3 * 10 / 4, about 14583 m.
double sideFlown(double minutes, double speed, double parts) {
  return speed * 1000 / 60 * minutes / parts;
}

}  // namespace

position triangleOrbit::point(int i) const {
  return points[std::clamp(i, 0, pointCount - 1)];
}

position squareOrbit::point(int i) const {
  return points[std::clamp(i, 0, pointCount - 1)];
}

void makeTriangleOrbit(triangleOrbit& orbit, double minutes, const position& p, double speed) {
  const double s = sideFlown(minutes, speed, 3);
  // Corner 0 lies at distance s from p, since 0.866² + 0.5² is 1, and corner 1 lies s below it in
  // y.
  orbit.points[0] = position(p.x - triangleWidthFactor * s, p.y + 0.5 * s, p.z);
  orbit.points[1] = position(orbit.points[0].x, orbit.points[0].y - s, p.z);
  orbit.points[2] = p;
}

void makeSquareOrbit(squareOrbit& orbit, double minutes, const position& p, double speed) {
  const double s = sideFlown(minutes, speed, 4);
  const double h = s / 2;
  orbit.points[0] = position(p.x + h, p.y, p.z);
  orbit.points[1] = position(p.x + h, p.y + h, p.z);
  orbit.points[2] = position(orbit.points[1].x - s, p.y + h, p.z);
  orbit.points[3] = position(p.x - h, orbit.points[2].y - s, p.z);
  orbit.points[4] = position(orbit.points[0].x, orbit.points[3].y, p.z);
  orbit.points[5] = orbit.points[0];
}

position pointTowards(const position& a, const position& b, double d) {
  const double apart = planarDistance(a, b);
  if (d >= apart) {
    console::active().print(
        "The distace sent to the function exceeds the distance between the positions sent!\n");
    return b;
  }
  if (apart == 0) return position(a.x - std::fabs(d), a.y, a.z);
  // Weighting b by k = d / (apart - d) moves a fraction d / apart of the way, z included. For
  // example, apart 1000 and d 250 give k = 1/3, so the result is three quarters a plus one quarter
  // b.
  const double k = d / (apart - d);
  return position((a.x + k * b.x) / (1 + k), (a.y + k * b.y) / (1 + k),
                  (a.z + k * b.z) / (1 + k));
}

double jitterAltitude(double base, double spread) {
  const double cutSpread = std::trunc(spread);
  const double cutBase = std::trunc(base);
  const int calls = callCount;
  if (callCount < INT_MAX) ++callCount;
  if (!(cutSpread >= 1)) return cutBase;
  // A fresh generator is skipped past the values of all earlier calls, so the result depends only
  // on the call's position in the run.
  randomGenerator generator(1000);
  generator.skip(static_cast<std::uint64_t>(calls - 1));
  const double r = generator.next();
  return cutBase - cutSpread + std::fmod(r, 2 * cutSpread);
}

int jitterCallCount() { return callCount; }
