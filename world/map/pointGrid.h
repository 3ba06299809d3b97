#pragma once
// Points of the map found near a place without testing every point: a grid of
// square cells as wide as the reach asked about. Each point carries the number it
// was added with; a query gives the numbers of the points that may lie within
// reach, in ascending order, and the caller tests the distance itself.
#include <unordered_map>
#include <vector>

class pointGrid {
 public:
  explicit pointGrid(double reach) : cellSize(reach > 0 ? reach : 1) {}

  void add(int id, double x, double y);
  std::vector<int> near(double x, double y) const;

 private:
  // A cell's coordinates packed into one key; false for a place off any sane map
  // (not finite, or beyond a million kilometres), which goes on the list of
  // points every query gives.
  bool cellOf(double x, double y, long long& cx, long long& cy) const;
  static long long key(long long cx, long long cy) { return cx * 4194304 + cy; }

  double cellSize;
  std::unordered_map<long long, std::vector<int>> cells;
  std::vector<int> everywhere;
  std::vector<int> all;
};
