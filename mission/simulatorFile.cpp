/*
 * Converts each line feed of a text into the simulator's carriage return and line feed, either
 * appending to a string or writing a whole file.
 */
#include "mission/simulatorFile.h"

#include "platform/textFile.h"

void appendSimulatorText(std::string& content, const std::string& text) {
  std::size_t from = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    content.append(text, from, end - from);
    content += "\r\n";
    from = end + 1;
  }
  // The rest after the last line feed, or all of the text when it has none, gets no line end
  // added.
  content.append(text, from, std::string::npos);
}

void writeSimulatorText(const std::string& name, const std::string& text) {
  std::string content;
  content.reserve(text.size() + text.size() / 16);
  appendSimulatorText(content, text);
  writeWholeFile(name, std::move(content));
}
