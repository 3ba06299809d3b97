#include "mission/simulatorFile.h"

#include "platform/textFile.h"

void writeSimulatorText(const std::string& name, const std::string& text) {
  std::string content;
  content.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') content += '\r';
    content += c;
  }
  writeWholeFile(name, content);
}
