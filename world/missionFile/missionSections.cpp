/*
 * Two tests on section lines: trimming a group name out of an air-group list line, and counting
 * words to tell a column line in "[Chiefs]".
 */
#include "world/missionFile/missionSections.h"

#include "platform/numberText.h"

std::string groupNameOfListLine(const std::string& line) {
  if (line.size() <= 2) return std::string();
  std::size_t from = 2;
  std::size_t to = line.size();
  while (from < to && isWhiteSpace(line[from])) ++from;
  while (to > from && isWhiteSpace(line[to - 1])) --to;
  return line.substr(from, to - from);
}

bool isColumnLine(const std::string& line) {
  if (isSectionHeader(line)) return false;
  std::string split = line;
  const std::size_t dot = split.find('.');
  // Only the first '.' splits a word, so "  0_Chief Armor.Tank gb" counts four words, while "
  // 0_Chief" counts one and gives false.
  if (dot != std::string::npos) split[dot] = ' ';
  int words = 0;
  std::size_t i = 0;
  while (i < split.size()) {
    while (i < split.size() && isWhiteSpace(split[i])) ++i;
    if (i == split.size()) break;
    ++words;
    while (i < split.size() && !isWhiteSpace(split[i])) ++i;
  }
  return words >= 2;
}
