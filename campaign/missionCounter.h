#pragma once
// The number of the last mission written, kept in "MissionCount". The roads
// increment and write it after each mission file; the weather seeds its random
// numbers with it.
class missionCounter {
 public:
  // Count 0, then `read`: a missing "MissionCount" is created holding "0".
  missionCounter();

  // The count from the first line of "MissionCount" as a decimal number (0 when
  // it does not begin with one; held at the limits of int when too large). When
  // the file cannot be opened it is written with the count held in memory.
  void read();
  // Rewrites "MissionCount" with the count in decimal and no line end.
  void write() const;

  // In memory only; the count stops at the largest int rather than wrapping.
  void increment();
  int get() const { return count; }

 private:
  int count = 0;
};
