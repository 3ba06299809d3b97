#include "world/objects/roadPoint.h"

#include <utility>

roadPoint::roadPoint(double s0, double s1, double s2, double s3, double x, double y, double z,
                     std::string tail, bool passed)
    : s0(s0), s1(s1), s2(s2), s3(s3), x(x), y(y), z(z), tail(std::move(tail)), passed(passed) {}

bool roadPoint::isSet() const {
  // Comparisons with != so that a value that is not a number counts as set.
  return s0 != 0 || s1 != 0 || s2 != 0 || s3 != 0 || x != 0 || y != 0 || z != 0;
}
