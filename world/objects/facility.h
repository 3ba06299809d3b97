#pragma once
// A site of four marker buildings (world/objects/siteBuildings.h): an airfield or a
// port. `destroyedAt` holds one entry per building, as the building arrays do.
#include <array>
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"
#include "world/objects/siteBuildings.h"

class facility : public siteBuildings {
 public:
  virtual ~facility() = 0;

  // Where the site is: in Vornforge building 0; in Vornhold the first building
  // still standing (building 0 when all four are destroyed).
  position getPosition() const;
  position firstStandingBuildingPosition() const;

  // All four buildings destroyed.
  bool isDestroyed() const;

  std::string typeTag = noString;  // "airfield" or "port"
  std::string side = noString;     // "red", "blue", or "NoString" when none was found
  std::array<long long, buildingCount> destroyedAt{};  // campaign-clock seconds; 0 while standing
  std::string gridSquare = noString;
  std::string name = noString;  // "Airfield_" or "Port_" and the site's number
};

class airfield : public facility {
 public:
  airfield();
};

class port : public facility {
 public:
  port();
};
