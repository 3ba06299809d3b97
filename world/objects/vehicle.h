#pragma once
// One unit of a ground column, carrying its route window. The concrete classes
// differ only in their type tag.
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"
#include "world/objects/roadPoint.h"

class vehicle {
 public:
  virtual ~vehicle() = 0;

  // x and y of the first point of the route window, at height 0.
  position getPosition() const;

  std::string typeTag = noString;  // "tank", "ship", "train" or "vehiclect"
  std::string model = noString;
  std::string chiefName = noString;  // the column the unit belongs to
  std::string country = noString;
  std::string parameters = noString;
  int timesTargeted = 0;
  bool covered = false;
  int unitIndex = 0;  // place in the column, from 0
  road route;
};

class tank : public vehicle {
 public:
  tank();
};

class ship : public vehicle {
 public:
  ship();
};

class train : public vehicle {
 public:
  train();
};

class vehiclect : public vehicle {
 public:
  vehiclect();
};
