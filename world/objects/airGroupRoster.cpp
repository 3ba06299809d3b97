/*
 * Holds each flight's aircraft slots, where an empty slot holds noString. It reports the last
 * filled slot and whether any aircraft in a flight is not destroyed, and the numbered wrappers fix
 * the flight to 0 to 3.
 */
#include "world/objects/airGroupRoster.h"

#include "platform/numberText.h"

airGroupRoster::airGroupRoster() {
  for (auto& flight : aircraft) flight.fill(noString);
}

int airGroupRoster::lastSlot(int flight) const {
  if (flight < 0 || flight >= flightCapacity) return -1;
  for (int s = 0; s < slotsPerFlight; ++s) {
    // The first empty slot ends the flight: slots 0 to 2 filled gives 2, an empty flight gives -1,
    // and slots after a gap are not counted.
    if (aircraft[flight][s] == noString) return s - 1;
  }
  return slotsPerFlight - 1;
}

int airGroupRoster::lastSlotFlight0() const { return lastSlot(0); }
int airGroupRoster::lastSlotFlight1() const { return lastSlot(1); }
int airGroupRoster::lastSlotFlight2() const { return lastSlot(2); }
int airGroupRoster::lastSlotFlight3() const { return lastSlot(3); }

int airGroupRoster::flightAlive(int flight) const {
  const int last = lastSlot(flight);
  // An empty or out-of-range flight has last = -1, so the loop never runs and the flight counts as
  // not alive.
  for (int s = 0; s <= last; ++s) {
    if (!destroyed[flight][s]) return 1;
  }
  return 0;
}

int airGroupRoster::flightAlive0() const { return flightAlive(0); }
int airGroupRoster::flightAlive1() const { return flightAlive(1); }
int airGroupRoster::flightAlive2() const { return flightAlive(2); }
int airGroupRoster::flightAlive3() const { return flightAlive(3); }

namespace {
// The number after the first `mark` of the word; 0 when nothing follows it or
// no number does.
int numberAfter(const std::string& word, const char* mark, std::size_t markLength) {
  const std::size_t at = word.find(mark);
  if (at == std::string::npos) return 0;
  return parseInt(word.substr(at + markLength));
}
}  // namespace

// Each key is matched on the first occurrence of its mark: "Flight3" gives 3, "Skill2" gives 2,
// and a bare "Skill" gives -1.
int airGroupRoster::keyNumber(const std::string& word) {
  if (word.find("Flight") != std::string::npos) return numberAfter(word, "t", 1);
  if (word.find("Skill") != std::string::npos) return word == "Skill" ? -1 : numberAfter(word, "ll", 2);
  if (word.find("Aging") != std::string::npos) return word == "Aging" ? -1 : numberAfter(word, "ng", 2);
  if (word.find("Skin") != std::string::npos) return word == "Skin" ? -1 : numberAfter(word, "n", 1);
  if (word.find("Serial") != std::string::npos) {
    return word == "Serial" ? -1 : numberAfter(word, "l", 1);
  }
  return 0;
}
