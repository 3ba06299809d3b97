/*
 * Moves a position along a borrowed line. Every move is clamped to the line's length, so rest()
 * and readNumber() start at most at the end.
 */
#include "world/missionFile/lineCursor.h"

#include <algorithm>

#include "platform/numberText.h"

// The line is held by reference, so the string must outlive the cursor.
lineCursor::lineCursor(const std::string& line, std::size_t start)
    : line(line), at(std::min(start, line.size())) {}

double lineCursor::readNumber() const { return parseDouble(line, at); }

void lineCursor::step() { stepFrom(at); }

void lineCursor::stepFrom(std::size_t from) {
  const std::size_t blank = line.find(' ', std::min(from, line.size()));
  at = blank == std::string::npos ? line.size() : blank + 1;
}

void lineCursor::skipPast(char mark, std::size_t offset) {
  const std::size_t found = line.find(mark, at);
  at = found == std::string::npos ? line.size() : std::min(found + offset, line.size());
}
