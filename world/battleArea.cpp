/*
 * Reads the battle area's origin, size and cell from the first mission-file line that holds the
 * keyword. When no line holds it, the values given to the constructor stay.
 */
#include "world/battleArea.h"

#include "platform/textFile.h"
#include "world/lineCursor.h"

namespace {
const char* const keyword = "BattleArea";
}

battleArea::battleArea(const std::string& missionFile, double x0, double y0, double width,
                       double height, double cell)
    : x0(x0), y0(y0), width(width), height(height), cell(cell) {
  read(missionFile);
}

std::string battleArea::findLine(const std::string& missionFile) {
  std::string found;
  bool seen = false;
  // The flag keeps the first matching line, so later lines holding the keyword are ignored.
  forEachTextLine(missionFile, [&](std::string& line) {
    if (!seen && line.find(keyword) != std::string::npos) {
      found = line;
      seen = true;
    }
  });
  return found;
}

void battleArea::read(const std::string& missionFile) {
  const std::string line = findLine(missionFile);
  const std::size_t start = line.find(keyword);
  if (start == std::string::npos) return;
  lineCursor cursor(line);
  // The five numbers follow the keyword in the order x0, y0, width, height, cell, as in
  // "BattleArea 10000 10000 350000 310000 10000".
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
