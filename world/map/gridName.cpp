/*
 * Turns a map position into a grid-square name. The offsets from the battle area's origin are
 * divided by the square size to give the column letters, a row number counted from 1 and a keypad
 * suffix for the third of the square the point falls in along each axis. The column part is one
 * letter when the area is at most 26 squares wide, and otherwise two, the first counting groups of
 * 26 squares.
 */
#include "world/map/gridName.h"

#include <cmath>
#include <limits>

#include "platform/numberText.h"

namespace {

// Cuts toward zero; a quotient that does not fit is held at the limits.
int truncated(double value) {
  // A NaN offset gives square 0, and the limits keep huge offsets from overflowing the cast.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

// 'A' + n as an 8-bit character; one that would not print as a single visible
// character (far off the map) becomes '?'.
char columnLetter(long long n) {
  // Reduces the code into 0 to 255 even for a negative n, since % can leave a negative remainder:
  // n = -1 gives 64, '@'.
  const long long code = (('A' + n) % 256 + 256) % 256;
  if (code < 0x21 || code > 0x7E) return '?';
  return static_cast<char>(code);
}

const char* keypadSuffix(double rx, double ry, double cell) {
  const double third = cell / 3;
  const double twoThirds = (cell + cell) / 3;
  const bool left = rx < third;
  const bool middle = third < rx && rx < twoThirds;
  const bool right = twoThirds < rx && rx < cell;
  const bool bottom = ry < third;
  const bool centre = third < ry && ry < twoThirds;
  const bool top = twoThirds < ry && ry < cell;
  if (left && bottom) return ",_num_pad_1";
  if (middle && bottom) return ",_num_pad_2";
  if (right && bottom) return ",_num_pad_3";
  if (left && centre) return ",_num_pad_4";
  if (middle && centre) return ",_num_pad_5";
  if (right && centre) return ",_num_pad_6";
  if (left && top) return ",_num_pad_7";
  if (middle && top) return ",_num_pad_8";
  if (right && top) return ",_num_pad_9";
  // A point exactly on a third line, or at or past the square's far edge, matches no case and gets
  // no suffix.
  return "";
}

}  // namespace

std::string gridName(double x, double y, const std::string& missionFile) {
  return gridName(x, y, battleArea(missionFile));
}

std::string gridName(double x, double y, const battleArea& area) {
  const double c = area.getCell();
  const double dx = x - area.getX0();
  const double dy = y - area.getY0();

  std::string name;
  double rx = 0;
  // The index of the group of 26 squares that the x offset falls in.
  const int g = truncated(dx / (26 * c));
  if (area.getWidth() <= 26 * c) {
    const int n = truncated(dx / c);
    name += columnLetter(n);
    rx = dx - n * c;
  } else if (g == 0) {
    const int n = truncated(dx / c);
    name += 'A';
    name += columnLetter(n);
    rx = dx - n * c;
  } else {
    const long long groupStart = 26LL * g;
    const int k = truncated((dx - static_cast<double>(groupStart) * c) / c);
    name += columnLetter(g);
    name += columnLetter(k);
    rx = dx - static_cast<double>(groupStart + k) * c;
  }

  // Rows count from 1: dy = 20500 gives r = 21 and ry = 500. With rx = 500, both fall in the
  // middle third, so the name ends "-21,_num_pad_5".
  const int r = truncated(dy / c + 1);
  const double ry = dy - (static_cast<double>(r) - 1) * c;
  name += "-" + formatInt(r);
  name += keypadSuffix(rx, ry, c);
  return name;
}

std::string gridNameOfPosition(const position& where, const std::string& missionFile) {
  return gridName(where.x, where.y, missionFile);
}

std::string gridNameOfRoadPoint(const roadPoint& point, const std::string& missionFile) {
  return gridName(point.x, point.y, missionFile);
}
