#pragma once
// The number of the last mission written, kept in "MissionCount". The roads
// increment and write it after each mission file; the weather seeds its random
// numbers with it.
#include <optional>

// The count "MissionCount" holds, read without writing anything (for a run that
// only looks); empty when the file is missing or holds no count.
std::optional<int> countedMissions();

class missionCounter {
 public:
  // Count 0, then `read`: a missing "MissionCount" is created holding "0".
  missionCounter();

  // The count from the first line of "MissionCount", which must be a whole
  // decimal number within an int's range (platform/numberText.h); any other line
  // is a damaged file: "MissionCount file corrupt!" is reported and the program
  // ends with exit code 1. When the file is missing it is written with the
  // count held in memory.
  void read();
  // Rewrites "MissionCount" with the count in decimal and no line end.
  void write() const;

  // In memory only; the count stops at the largest int rather than wrapping.
  void increment();
  int get() const { return count; }

 private:
  int count = 0;
};
