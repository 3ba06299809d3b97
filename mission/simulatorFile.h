#pragma once
// The files that the simulator itself reads ("VORNMission.state",
// "VORNMission.mis", "VORNMission.briefing") carry the line ends of its own
// mission builder, a carriage return and a line feed, on every platform.
#include <string>

#include "world/ptrList.h"

// The lines gathered for one file, in order, without line ends.
using outputLines = ptrList<std::string, 30>;

// Replaces the file by the lines, each followed by "\r\n" (platform/textFile.h:
// replaced in one step; a failure is reported and ends the program).
template <int step>
void writeSimulatorFile(const std::string& name, const ptrList<std::string, step>& lines);

// The same for text already joined (each line followed by "\n"): every "\n"
// becomes "\r\n".
void writeSimulatorText(const std::string& name, const std::string& text);

template <int step>
void writeSimulatorFile(const std::string& name, const ptrList<std::string, step>& lines) {
  std::string text;
  for (int i = 0; i < lines.count(); ++i) {
    text += lines.at(i);
    text += '\n';
  }
  writeSimulatorText(name, text);
}
