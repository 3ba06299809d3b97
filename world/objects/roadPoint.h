#pragma once
// One point of a ground column's road and the fixed road of 200 of them.
#include <cstddef>
#include <string>
#include <vector>

#include "world/core/noString.h"

struct roadPoint {
  roadPoint(double s0 = 0, double s1 = 0, double s2 = 0, double s3 = 0, double x = 0,
            double y = 0, double z = 0, std::string tail = noString, bool passed = false);

  // Whether any of the seven numbers differs from 0; an all-zero point is an
  // empty slot whatever its tail and flag.
  bool isSet() const;

  double s0, s1, s2, s3;  // the four numbers of an "S" road line; 0 on a plain line
  double x, y, z;
  std::string tail;  // what follows the numbers in the road line
  bool passed;       // the column has passed this point
};

// Used points first; the first empty point ends the road. A road has room for
// `capacity` points and never more; every point after the last one written is
// empty. Only the points up to the last one written take memory: most roads and
// route windows use a few of their 200, and every unit of every column carries one.
class road {
 public:
  static constexpr int capacity = 200;

  // Point i, 0 <= i < capacity. Writing a point beyond the ones held makes room
  // up to it (a reference to an earlier point may then move).
  roadPoint& operator[](int i) {
    if (static_cast<std::size_t>(i) >= points_.size()) points_.resize(static_cast<std::size_t>(i) + 1);
    return points_[static_cast<std::size_t>(i)];
  }
  const roadPoint& operator[](int i) const {
    return static_cast<std::size_t>(i) < points_.size() ? points_[static_cast<std::size_t>(i)] : emptyPoint();
  }

 private:
  static const roadPoint& emptyPoint() {
    static const roadPoint empty;
    return empty;
  }

  std::vector<roadPoint> points_;
};
