#pragma once
// Fixture texts in the form the simulator's mission builder writes on Windows.
#include <string>
#include <vector>

// The text with a carriage return before every line feed.
inline std::string windowsLines(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// The lines, each ended by a carriage return and a line feed.
inline std::string windowsLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Windows line ends behind a UTF-8 byte-order mark, as many templates arrive.
inline std::string windowsFormWithMark(const std::string& text) {
  return "\xEF\xBB\xBF" + windowsLines(text);
}
