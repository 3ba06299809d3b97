#pragma once
// The files that the simulator itself reads ("VORNMission.state",
// "VORNMission.mis", "VORNMission.briefing") carry the line ends of its own
// mission builder, a carriage return and a line feed, on every platform.
#include <string>

#include "platform/textFile.h"
#include "world/core/ptrList.h"

// The lines gathered for one file, in order, without line ends.
using outputLines = ptrList<std::string, 30>;

// Replaces the file by the lines, each followed by "\r\n" (platform/textFile.h:
// replaced in one step; a failure is reported and ends the program).
template <int step>
void writeSimulatorFile(const std::string& name, const ptrList<std::string, step>& lines);

// The same for text already joined (each line followed by "\n"): every "\n"
// becomes "\r\n".
void writeSimulatorText(const std::string& name, const std::string& text);

// Appends the text with every "\n" in it as "\r\n".
void appendSimulatorText(std::string& content, const std::string& text);

template <int step>
void writeSimulatorFile(const std::string& name, const ptrList<std::string, step>& lines) {
  std::size_t size = 0;
  for (int i = 0; i < lines.count(); ++i) size += lines.at(i).size() + 2;
  std::string content;
  content.reserve(size);
  for (int i = 0; i < lines.count(); ++i) {
    appendSimulatorText(content, lines.at(i));
    content += "\r\n";
  }
  writeWholeFile(name, std::move(content));
}
