#pragma once
// The body of one air group's section in a mission being written: the line of
// the section's start entry in the text (the line right after its header) and
// the lines generated to replace the section's own, without the header.
#include <string>

#include "world/core/ptrList.h"

class sectionLines {
 public:
  explicit sectionLines(int entryLine) : entryLine(entryLine) {}
  sectionLines(const sectionLines&) = delete;
  sectionLines& operator=(const sectionLines&) = delete;

  int entryLine;
  ptrList<std::string, 20> lines;
};
