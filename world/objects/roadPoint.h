#pragma once
// One point of a ground column's road and the fixed road of 200 of them.
#include <array>
#include <string>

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

// Used points first; the first empty point ends the road. A road never grows.
struct road {
  static constexpr int capacity = 200;
  roadPoint& operator[](int i) { return points[i]; }
  const roadPoint& operator[](int i) const { return points[i]; }
  std::array<roadPoint, capacity> points;
};
