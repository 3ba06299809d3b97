/*
 * Reads and writes the one-number campaign files through their first line.
 */
#include "campaign/files/oneValueFile.h"

#include "platform/numberText.h"
#include "platform/textFile.h"

bool readFirstLine(const std::string& path, std::string& line) {
  bool first = true;
  line.clear();
  // Every line is visited, but only the first is copied. A file that opens but is empty gives true
  // and an empty line.
  return forEachTextLine(path, [&](std::string& each) {
    if (first) line = each;
    first = false;
  });
}

std::optional<int> firstDigitOf(const std::string& line) {
  // Checks for an empty line first, so `line[0]` is never read past the end.
  if (line.empty() || line[0] < '0' || line[0] > '9') return std::nullopt;
  return line[0] - '0';
}

bool beginsWithDigit(const std::string& path) {
  std::string line;
  return readFirstLine(path, line) && firstDigitOf(line).has_value();
}

void writeOneValue(const std::string& path, int value) { writeWholeFile(path, formatInt(value)); }
