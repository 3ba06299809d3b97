#pragma once
// The parts of a line of "kill.log", the simulator's event log of a flown
// mission, that Vornhold reads: the actor that a line names and, for an
// aircraft, its group, flight and slot.
#include <string>

// The text from three characters after the line's first '[' to just before the
// first ']' that follows it (the '[' and the two characters behind it carry the
// simulator's own prefix). Empty when the line has no '[' followed by a ']' or
// too few characters between them to hold a name: such a line names nothing.
std::string actorNameOf(const std::string& line);

// The text before the line's first blank; the whole line when it has none.
std::string firstWordOf(const std::string& line);

// An aircraft's actor name: the group part, then one digit for the flight and
// one for the slot in that flight.
struct aircraftActor {
  std::string groupPart;  // matched as a substring of group names and section tags
  int flight = 0;
  int slot = 0;
};

// False, leaving `actor` as it was, when the name does not end in two decimal
// digits or has nothing before them (an empty group part would be found in
// every group).
bool splitAircraftActor(const std::string& name, aircraftActor& actor);
