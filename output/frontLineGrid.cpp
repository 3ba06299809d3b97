#include "output/frontLineGrid.h"

#include "output/frontLineSectors.h"
#include "world/battleArea.h"

namespace {

// False for a value that is not a number or infinite, too.
bool stepMoves(double value) { return value + frontCellSize > value; }

}  // namespace

frontLineGrid frontLineGridOf(const std::string& missionFile) {
  const battleArea area(missionFile);
  const frontLineGrid read{area.getX0(), area.getY0(), area.getWidth(), area.getHeight()};
  // The walk steps from each origin to origin + extent; when the step moves at
  // both ends it moves everywhere between them.
  if (stepMoves(read.x0) && stepMoves(read.x0 + read.width) && stepMoves(read.y0) &&
      stepMoves(read.y0 + read.height)) {
    return read;
  }
  return {battleArea::defaultX0, battleArea::defaultY0, battleArea::defaultWidth,
          battleArea::defaultHeight};
}
