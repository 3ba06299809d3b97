#pragma once
// A point of the map: x and y along the ground and z the height, in metres.
struct position {
  position(double x = 0, double y = 0, double z = 0) : x(x), y(y), z(z) {}
  double x;
  double y;
  double z;
};
