#pragma once
// Small "chiefs.dat" stores for the tests of the ground war: columns on straight
// roads whose points are told apart by their x and their tail.
#include <string>

#include "world/objects/roadPoint.h"
#include "world/stores/chiefStore.h"

// A road of `count` points running east along y = 2000, `spacing` metres apart,
// point p at x = 1000 + p * spacing with the tail "tail<p>".
inline road straightRoad(int count, double spacing = 1000) {
  road points;
  for (int p = 0; p < count; ++p) {
    points[p] = roadPoint(0, 0, 0, 0, 1000 + p * spacing, 2000, 0, "tail" + std::to_string(p));
  }
  return points;
}

// Marks points first .. last (inclusive) passed.
inline road passedFrom(road points, int first, int last) {
  for (int p = first; p <= last; ++p) points[p].passed = true;
  return points;
}

struct columnEntry {
  std::string name;
  std::string cls;
  std::string side;
  int units;
  road points;
  bool backward = false;
  bool turned = false;
  std::string model = "Model";
};

inline void addColumn(chiefStore& store, const columnEntry& column) {
  store.names.addCopy(column.name);
  store.models.addCopy(column.model);
  store.classes.addCopy(column.cls);
  store.countries.addCopy(column.side == "red" ? "gb" : "de");
  store.sides.addCopy(column.side);
  store.unitsLeft.addCopy(column.units);
  store.parameters.addCopy(noString);
  store.roads.addCopy(column.points);
  store.backward.addCopy(column.backward);
  store.turned.addCopy(column.turned);
}

// Writes "chiefs.dat" with the columns, in order.
template <typename... columns>
void writeColumns(const columns&... entries) {
  chiefStore store;
  (addColumn(store, entries), ...);
  store.write();
}

// A road whose points are passed where the marks hold a '1', one character per point.
inline road withMarks(road points, const std::string& marks) {
  for (std::size_t p = 0; p < marks.size(); ++p) points[static_cast<int>(p)].passed = marks[p] == '1';
  return points;
}

// The passed marks of a road's used points, '1' or '0' per point.
inline std::string marksOf(const road& points) {
  std::string marks;
  for (int p = 0; p < road::capacity && points[p].isSet(); ++p) marks += points[p].passed ? '1' : '0';
  return marks;
}
