#include "output/frontLineGrid.h"

#include "output/frontLineSectors.h"
#include "world/battleArea.h"

namespace {

// False for a value that is not a number or infinite, too.
bool stepMoves(double value) { return value + frontCellSize > value; }

// Far more cells than a map of the simulator has (about 3 million km² at most);
// a battle area beyond it is a damaged line, whose walk would not end in any
// time a user waits for.
constexpr double mostCells = 1.0e6;

bool walkEndsSoon(double width, double height) {
  return width / frontCellSize * (height / frontCellSize) <= mostCells;
}

}  // namespace

frontLineGrid frontLineGridOf(const std::string& missionFile) {
  const battleArea area(missionFile);
  const frontLineGrid read{area.getX0(), area.getY0(), area.getWidth(), area.getHeight()};
  // The walk steps from each origin to origin + extent; when the step moves at
  // both ends it moves everywhere between them.
  if (stepMoves(read.x0) && stepMoves(read.x0 + read.width) && stepMoves(read.y0) &&
      stepMoves(read.y0 + read.height) && walkEndsSoon(read.width, read.height)) {
    return read;
  }
  return {battleArea::defaultX0, battleArea::defaultY0, battleArea::defaultWidth,
          battleArea::defaultHeight};
}
