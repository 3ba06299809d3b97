#pragma once
// The lines of a briefing addressed to the player when his own group is
// served: his home base, whether he flies escorted, his place in the formation,
// how to take off, his pilot record and any pending message.
#include <string>

#include "generator/generationRun.h"

// Where the player's lines stand among the briefing lines.
enum class briefingLayout {
  bomberAndJabo,  // from line 2, with the escort line
  interception,   // from line 3; line 2 is the step's own
  fighter,        // from line 2, without the escort line
};

// What the leader of the group is told to do after taking off.
enum class takeOffFamily { climb, proceed, intercept, rendezvous };

struct takeOffOrder {
  takeOffFamily family;
  std::string altitude;  // the climb altitude as the briefing writes it; climb and proceed only
};

// An altitude in metres as whole feet (red briefings) or whole metres, cut toward
// zero; one beyond the range of an int, from an absurd service ceiling, is held
// at its limit.
std::string wholeFeet(double metres);
std::string wholeMetres(double metres);

// Writes the lines into the current group's first plane. Only for the player's
// own group; see `generationRun::isPlayersGroup`.
void writePlayerLines(generationRun& run, briefingLayout layout, const takeOffOrder& order);

// The last three actions of every assignment: the player's lines when the group
// is his, then the advance to the next group.
void finishAssignment(generationRun& run, briefingLayout layout, const takeOffOrder& order);
