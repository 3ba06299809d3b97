#pragma once
// A site of four marker buildings: an airfield or a port. Every array holds one
// entry per building, the same index in each.
#include <array>
#include <string>

#include "world/noString.h"
#include "world/position.h"

class facility {
 public:
  static constexpr int buildingCount = 4;

  virtual ~facility() = 0;

  // Where the site is: in Vornforge building 0; in Vornhold the first building
  // still standing (building 0 when all four are destroyed).
  position getPosition() const;
  position firstBuildingPosition() const;
  position firstStandingBuildingPosition() const;

  // All four buildings destroyed.
  bool isDestroyed() const;
  // One of the buildings stands exactly at the position's x and y.
  bool hasBuildingAt(const position& where) const;

  std::string typeTag = noString;  // "airfield" or "port"
  std::string side = noString;     // "red", "blue", or "NoString" when none was found
  std::array<std::string, buildingCount> buildingNames = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingModels = noStrings<buildingCount>();
  std::array<std::string, buildingCount> buildingCountries = noStrings<buildingCount>();
  std::array<double, buildingCount> buildingX{};
  std::array<double, buildingCount> buildingY{};
  std::array<double, buildingCount> buildingZ{};
  std::array<bool, buildingCount> buildingDestroyed{};
  std::array<long long, buildingCount> destroyedAt{};  // campaign-clock seconds; 0 while standing
  std::string gridSquare = noString;
  std::string name = noString;  // "Airfield_" or "Port_" and the site's number

 private:
  position buildingPosition(int building) const;
};

class airfield : public facility {
 public:
  airfield();
};

class port : public facility {
 public:
  port();
};
