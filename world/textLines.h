#pragma once
// Text files and lines as lists: the whole file as its lines, a line as its words.
#include <string>

#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/ptrList.h"

// Whether the word occurs anywhere in the line (case matters): the way mission
// lines are recognised throughout.
inline bool lineContains(const std::string& line, const std::string& word) {
  return line.find(word) != std::string::npos;
}

// Appends every line of the file; false when it cannot be opened (an empty file
// opens and adds nothing).
template <int step>
bool readTextLines(const std::string& path, ptrList<std::string, step>& lines) {
  return forEachTextLine(path, [&lines](std::string& line) { lines.addCopy(line); });
}

// Appends the words of a line, split on white space.
template <int step>
void splitWords(const std::string& line, ptrList<std::string, step>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isWhiteSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isWhiteSpace(line[i])) ++i;
    if (i > start) words.addCopy(line.substr(start, i - start));
  }
}

// Writes the lines, each followed by a line feed; false when the file cannot be written.
template <int step>
bool writeTextLines(const std::string& path, ptrList<std::string, step>& lines) {
  std::string content;
  for (int i = 0; i < lines.count(); ++i) content += *lines.get(i) + '\n';
  return writeWholeFile(path, content);
}
