#pragma once
// The weather block of a mission being written: the line of the block's start
// entry in the text and the four lines generated to replace the block. The
// state and mission writer builds one per weather block, has it generated and
// copies its lines.
#include <string>

#include "world/core/ptrList.h"

class weatherLines {
 public:
  explicit weatherLines(int entryLine) : entryLine(entryLine) {}
  weatherLines(const weatherLines&) = delete;
  weatherLines& operator=(const weatherLines&) = delete;

  // Appends "  WeatherIndex ", "  CloudsHeight ", "  BreezeActivity " and
  // "  ThermalActivity ", each with its value, for the campaign's season.
  // The random numbers are seeded with the count in "MissionCount" (created with
  // 0 when missing), so the same count and season always give the same lines,
  // on every platform. Reads "campaignTime" (asking the start date when missing).
  void generate();

  int entryLine;
  ptrList<std::string, 10> lines;
};
