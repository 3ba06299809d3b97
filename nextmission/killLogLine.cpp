/*
 * Picks the actor name or the first word out of a "kill.log" line, and splits an aircraft name
 * into group part, flight digit and slot digit.
 */
#include "nextmission/killLogLine.h"

namespace {

constexpr std::size_t prefixLength = 3;  // the '[' and two characters

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string actorNameOf(const std::string& line) {
  const std::size_t open = line.find('[');
  if (open == std::string::npos) return "";
  const std::size_t close = line.find(']', open);
  // A ']' right after the two prefix characters leaves no name: "[ab]" gives open 0 and close 3,
  // so it is rejected.
  if (close == std::string::npos || close <= open + prefixLength) return "";
  return line.substr(open + prefixLength, close - open - prefixLength);
}

std::string firstWordOf(const std::string& line) { return line.substr(0, line.find(' ')); }

bool splitAircraftActor(const std::string& name, aircraftActor& actor) {
  const std::size_t size = name.size();
  // For example, "Wing12" gives group "Wing", flight 1 and slot 2.
  if (size < 3 || !isDigit(name[size - 2]) || !isDigit(name[size - 1])) return false;
  actor.groupPart = name.substr(0, size - 2);
  actor.flight = name[size - 2] - '0';
  actor.slot = name[size - 1] - '0';
  return true;
}
