/*
 * Writes the player's own lines into his group's briefing: home base, flight and position, a
 * take-off order that depends on whether he leads the group, a flight or neither, his pilot record
 * and any pending message. Altitudes become whole feet or metres, with values beyond an int held
 * at its limit. `finishAssignment` writes these lines and then moves on to the next group.
 */
#include "generator/playerBriefingLines.h"

#include <climits>
#include <cmath>

#include "campaign/pilot/pilot.h"
#include "platform/numberText.h"

namespace {

// A one-plane group is not told to form up or to mind the formation. The intercept and rendezvous
// orders ignore the altitude. The empty string is only reached for a value outside the enum.
std::string leaderText(const takeOffOrder& order, bool onePlane, const char* unit) {
  const std::string climb = order.altitude + unit;
  switch (order.family) {
    case takeOffFamily::climb:
      if (onePlane) return "After You' ve taken off climb to " + climb + ".";
      return "After You' ve taken off and formed up, climb to " + climb +
             ". Make sure the rest of the formation can keep up with You.";
    case takeOffFamily::proceed:
      if (onePlane) return "After You' ve taken off proceed to the altitude of " + climb + ".";
      return "After You' ve taken off and formed up, proceed to the altitude of " + climb +
             ". Make sure the rest of the formation can keep up with You.";
    case takeOffFamily::intercept:
      return "After You' ve taken off, proceed to intercept imediately!";
    case takeOffFamily::rendezvous:
      return "After You' ve taken off, proceed to the rendez- vous point.";
  }
  return "";
}

std::string takeOffText(generationRun& run, const takeOffOrder& order) {
  // Only position 1 of flight 1 leads the whole group and gets the order from `leaderText`.
  const bool firstFlight = run.player.flightNumber == 1;
  const bool leadsAFlight = run.player.flightPosition == 1;
  if (firstFlight && leadsAFlight) {
    return leaderText(order, run.currentGroupIsOnePlane(), run.altitudeUnit());
  }
  if (firstFlight) return "Take off, form up and follow the group leader.";
  // The leader of a later flight needs a line of his own too, or the briefing
  // would end before his pilot information.
  if (leadsAFlight) return "Take off, form up your flight and follow the group leader.";
  return "Take off, form up and follow the flight leader.";
}

// Converting a double outside the range of an int is undefined.
int cutToInt(double value) {
  // NaN compares false with both limits, so it is caught first and becomes 0.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

// 3.2808 feet to the metre, cut toward zero: 1000 m gives 3280.8, written "3280".
std::string wholeFeet(double metres) { return formatInt(cutToInt(metres * 3.2808)); }
std::string wholeMetres(double metres) { return formatInt(cutToInt(metres)); }

void writePlayerLines(generationRun& run, briefingLayout layout, const takeOffOrder& order) {
  const playerRecord& player = run.player;
  auto& lines = run.current().briefingLines;
  int line = layout == briefingLayout::interception ? 3 : 2;
  lines[line++] = "\n\nHome base: " + player.homeAirfield + ".";
  if (layout == briefingLayout::bomberAndJabo) lines[line++] = "\n\nYou will be flying unescorted!";
  lines[line++] = "\n\nYour plane will be a member of flight number " +
                  formatInt(player.flightNumber) + ", at position number " +
                  formatInt(player.flightPosition) + ".";
  lines[line++] = takeOffText(run, order);
  lines[line++] = "\n\nPilot information:";
  lines[line++] = "Name: " + player.name;
  lines[line++] = "Rank: " + player.rankTitle;
  lines[line++] = "Flight hours: " + formatDouble(player.flightHours);
  lines[line++] = "Aerial victories: " + formatInt(player.victories);
  // The squadron check's notice is a signal to the other steps, not news for the player.
  if (player.message != noString && player.message != noPlanesLeftNotice) {
    lines[line++] = "\nAdditional information:";
    // The message is the last line, so the index is not advanced.
    lines[line] = player.message;
  }
}

void finishAssignment(generationRun& run, briefingLayout layout, const takeOffOrder& order) {
  // The lines go into `run.current()`, so they must be written before the move changes the current
  // group.
  if (run.isPlayersGroup()) writePlayerLines(run, layout, order);
  run.moveToNextGroup();
}
