#pragma once
// The map grid of a mission: origin, extent and square size, from the mission's
// "BattleArea" line. A file that is missing or has no such line leaves the
// values the caller gave; so does a line whose square size is not a positive
// number (0, negative, missing or infinite), which would make every square name
// meaningless. Nothing is reported.
#include <string>

class battleArea {
 public:
  // The values every caller gives when the mission does not say otherwise.
  static constexpr double defaultX0 = 5000;
  static constexpr double defaultY0 = 5000;
  static constexpr double defaultWidth = 360000;
  static constexpr double defaultHeight = 310000;
  static constexpr double defaultCell = 1000;

  battleArea(const std::string& missionFile, double x0 = defaultX0, double y0 = defaultY0,
             double width = defaultWidth, double height = defaultHeight,
             double cell = defaultCell);

  void read(const std::string& missionFile);
  // The first line of the file that contains "BattleArea"; empty when there is
  // none. Looked up once per version of the file.
  static std::string findLine(const std::string& missionFile);

  double getX0() const { return x0; }
  double getY0() const { return y0; }
  double getWidth() const { return width; }
  double getHeight() const { return height; }
  double getCell() const { return cell; }

 private:
  double x0;
  double y0;
  double width;
  double height;
  double cell;
};
