// The mission's "player" line: the aircraft of the pilot's squadron that his rank
// gives him, the highest rank leading the first flight.
#include "campaign/pilot/pilot.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/airGroupStore.h"

std::string pilot::playerLine() {
  // Only the notice alone stops the line: a message that goes on after it (the
  // pilot was also killed or relocated) still places him.
  if (message_ == noPlanesLeftNotice) return std::string();

  const std::size_t dot = squadron_.find('.');
  const std::string baseName = squadron_.substr(0, dot);
  int squadronDigit = 0;
  if (dot != std::string::npos && dot + 1 < squadron_.size() && squadron_[dot + 1] >= '0' &&
      squadron_[dot + 1] <= '9') {
    squadronDigit = squadron_[dot + 1] - '0';
  }

  const auto groupsKept = airGroupStore::shared(stateFileName);
  const airGroupStore& groups = *groupsKept;
  int living = 0;
  int flightSize = 0;
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (groups.names.at(g) != squadron_) continue;
    const airGroupRoster& roster = groups.rosters.at(g);
    for (int flight = 0; flight < airGroupRoster::flightCapacity; ++flight) {
      const int last = roster.lastSlot(flight);
      for (int s = 0; s <= last; ++s) {
        if (!roster.destroyed[flight][s]) ++living;
      }
      if (last + 1 > flightSize) flightSize = last + 1;
    }
    break;
  }

  int flightIndex = 0;
  int placeIndex = 0;
  // Without a living aircraft there is no place to choose: the first one stands in.
  if (living > 0 && flightSize > 0) {
    int aircraftNumber = 1;
    if (rankIndex_ >= living - 1) {
      aircraftNumber = living;
    } else if (rankIndex_ > 0) {
      aircraftNumber = rankIndex_ + 1;
    }
    // The aircraft are counted in flights of the largest flight's size, as if all were full.
    flightIndex = (aircraftNumber - 1) / flightSize;
    placeIndex = (aircraftNumber - 1) % flightSize;
  }
  flightNumber_ = flightIndex + 1;
  flightPosition_ = placeIndex + 1;
  return "  player " + baseName + "." + formatInt(squadronDigit) + formatInt(flightIndex) +
         formatInt(placeIndex);
}
