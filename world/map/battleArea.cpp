/*
 * Takes a grid's origin, size and cell size from the first mission line that holds BattleArea. The
 * constructor's values are kept when no such line exists or when its cell is not a positive finite
 * number.
 */
#include "world/map/battleArea.h"

#include <cmath>

#include "platform/fileCache.h"
#include "world/missionFile/lineCursor.h"

namespace {
const char* const keyword = "BattleArea";
}

battleArea::battleArea(const std::string& missionFile, double x0, double y0, double width,
                       double height, double cell)
    : x0(x0), y0(y0), width(width), height(height), cell(cell) {
  read(missionFile);
}

std::string battleArea::findLine(const std::string& missionFile) {
  // Every grid-square name asks for it: kept per version of the mission file.
  static builtFromFiles<std::string> found;
  // The key combines the keyword and the mission file name. An unreadable file, or one without the
  // keyword, caches the empty string, which read then ignores.
  return *found.get("BattleArea\n" + missionFile, [&missionFile] {
    const auto lines = cachedTextLines(missionFile);
    if (lines) {
      for (const std::string& line : *lines) {
        if (line.find(keyword) != std::string::npos) return line;
      }
    }
    return std::string();
  });
}

void battleArea::read(const std::string& missionFile) {
  const std::string line = findLine(missionFile);
  const std::size_t start = line.find(keyword);
  if (start == std::string::npos) return;
  lineCursor cursor(line);
  cursor.stepFrom(start);
  double numbers[5];
  // Reads five numbers after the keyword, in order: x0, y0, width, height, cell.
  for (double& number : numbers) {
    number = cursor.readNumber();
    cursor.step();
  }
  // A grid without squares names no square: such a line counts as none.
  const double lineCell = numbers[4];
  // !(lineCell > 0) also rejects NaN. For example, a cell of 0 or -100 keeps all five constructor
  // values, since none is assigned before this check.
  if (!(lineCell > 0) || !std::isfinite(lineCell)) return;
  x0 = numbers[0];
  y0 = numbers[1];
  width = numbers[2];
  height = numbers[3];
  cell = lineCell;
}
