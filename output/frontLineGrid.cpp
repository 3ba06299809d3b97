#include "output/frontLineGrid.h"

#include <cmath>

#include "output/frontLineSectors.h"
#include "world/map/battleArea.h"

namespace {

// Far more cells than a map of the simulator has (about 3 million km² at most);
// a battle area beyond it is a damaged line, whose walk would not end in any
// time a user waits for.
constexpr double mostCells = 1.0e6;

// The columns (or rows) that the walk visits from `start` to `start + extent`,
// counted with the walk's own steps so that rounding gives the same number, and
// no further than one past `limit`: a step too small to move the value counts as
// an endless walk. A negative extent gives none.
double stepsOfWalk(double start, double extent, double limit) {
  if (extent < 0) return 0;
  double steps = 0;
  for (double at = start; at <= start + extent && steps <= limit; at += frontCellSize) ++steps;
  return steps;
}

}  // namespace

frontLineGrid frontLineGridOf(const std::string& missionFile) {
  const battleArea area(missionFile);
  const frontLineGrid read{area.getX0(), area.getY0(), area.getWidth(), area.getHeight()};
  if (std::isfinite(read.x0) && std::isfinite(read.y0) && std::isfinite(read.width) &&
      std::isfinite(read.height)) {
    // Both counts stay at most a million and one, so their product is exact.
    const double cells =
        stepsOfWalk(read.x0, read.width, mostCells) * stepsOfWalk(read.y0, read.height, mostCells);
    if (cells <= mostCells) return read;
  }
  return {battleArea::defaultX0, battleArea::defaultY0, battleArea::defaultWidth,
          battleArea::defaultHeight};
}
