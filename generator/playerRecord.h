#pragma once
// What the briefing of the player's own group tells about him: his squadron,
// base and place in the formation, his record and any pending message. Taken
// from the pilot before generation; generation only reads it.
#include <string>

#include "world/core/noString.h"

class pilot;

struct playerRecord {
  std::string squadron = noString;  // the name of the player's air group
  std::string homeAirfield = noString;
  int flightNumber = 0;    // from 1; 0 when he was placed in no flight
  int flightPosition = 0;  // from 1
  std::string name = noString;
  std::string rankTitle = noString;
  double flightHours = 0;
  int victories = 0;
  std::string message = noString;  // the pending message; "NoString" when none
};

playerRecord playerRecordOf(const pilot& player);
