#pragma once
// The roster of one air group: which aircraft each of its four flights holds,
// which of them are lost, and the per-aircraft attributes the mission gives them.
// A slot is used when it and every slot before it in its flight hold an aircraft
// (the first "NoString" ends a flight).
#include <array>
#include <string>

#include "world/core/noString.h"

class airGroupRoster {
 public:
  static constexpr int flightCapacity = 4;
  static constexpr int slotsPerFlight = 10;
  // Attribute entry of slot s of flight k: slotsPerFlight * k + s.
  static constexpr int attributeCapacity = flightCapacity * slotsPerFlight;

  airGroupRoster();

  // Index (-1 to 9) of the last used slot of flight 0, 1, 2 or 3.
  int lastSlotFlight0() const;
  int lastSlotFlight1() const;
  int lastSlotFlight2() const;
  int lastSlotFlight3() const;
  // The same for any flight index; -1 for an index outside 0 to 3.
  int lastSlot(int flight) const;

  // 1 when the flight has a used slot whose aircraft is not destroyed, else 0.
  int flightAlive0() const;
  int flightAlive1() const;
  int flightAlive2() const;
  int flightAlive3() const;
  int flightAlive(int flight) const;

  // The number written right after the key of a mission line's first word:
  // the flight for "Flight<k>", the attribute entry for "Skill<n>", "Aging<n>",
  // "Skin<n>" and "Serial<n>"; -1 for a bare "Skill", "Aging", "Skin" or "Serial";
  // 0 for a word with none of the five keys or a key without a number.
  static int keyNumber(const std::string& word);

  int flightCount = 0;  // the number of the group's flight lines
  std::array<std::array<std::string, slotsPerFlight>, flightCapacity> aircraft;
  std::array<std::array<bool, slotsPerFlight>, flightCapacity> destroyed{};
  std::array<std::string, attributeCapacity> skill = noStrings<attributeCapacity>();
  std::array<std::string, attributeCapacity> aging = noStrings<attributeCapacity>();
  std::array<std::string, attributeCapacity> skin = noStrings<attributeCapacity>();
  std::array<std::string, attributeCapacity> serial = noStrings<attributeCapacity>();
};
