#include "world/map/battleArea.h"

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
  x0 = cursor.readNumber();
  cursor.step();
  y0 = cursor.readNumber();
  cursor.step();
  width = cursor.readNumber();
  cursor.step();
  height = cursor.readNumber();
  cursor.step();
  cell = cursor.readNumber();
}
