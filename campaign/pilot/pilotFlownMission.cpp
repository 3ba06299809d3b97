// What a flown mission adds to the pilot's career in Vornhold: its hours, its
// victories and his death.
#include <algorithm>
#include <climits>
#include <optional>

#include "campaign/clock/campaignDate.h"
#include "campaign/pilot/pilot.h"
#include "campaign/pilot/playerActorName.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

void pilot::addFlightHours(const campaignDate& date) {
  flightHours_ += static_cast<double>(date.missionMinutes()) / 60.0;
}

void pilot::readKillLog() {
  long long newVictories = 0;
  // The mission file is read at the first "human(0)" line, and only then.
  bool actorLookedUp = false;
  std::optional<std::string> actor;
  forEachTextLine(killLogFileName, [&](std::string& line) {
    if (line == "DeadPilot") alive_ = false;
    if (lineContains(line, "human(0)")) {
      if (!actorLookedUp) {
        actor = playerActorName();
        actorLookedUp = true;
      }
      if (actor && lineContains(line, *actor)) alive_ = false;
    }
    if (line == "KilledByPilot") ++newVictories;
  });
  // A log book edited by hand may hold any count; the sum stays an int.
  victories_ = static_cast<int>(std::clamp<long long>(victories_ + newVictories, INT_MIN, INT_MAX));
}
