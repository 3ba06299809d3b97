#pragma once
// One artillery position or radar station among the mission's stationary objects.
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"

class staticObject {
 public:
  virtual ~staticObject() = 0;

  position getPosition() const { return position(x, y, z); }

  std::string typeTag = noString;  // "artillery" or "radar"
  std::string objectName = noString;
  std::string model = noString;
  std::string country = noString;
  std::string side = noString;  // "red", "blue", or "NoString" when none was found
  bool destroyed = false;
  int timesTargeted = 0;
  bool covered = false;
  double x = 0;
  double y = 0;
  double z = 0;
  std::string parameters = noString;  // the remaining words of its mission line
  std::string gridSquare = noString;
  std::string name = noString;  // "Artillery_placename_" or "Radar_placename_" and a number
};

class artillery : public staticObject {
 public:
  artillery();
};

class radar : public staticObject {
 public:
  radar();
};
