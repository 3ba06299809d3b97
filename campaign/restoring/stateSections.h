#pragma once
// How the restoring passes find their way in "VORNMission.state" and in its
// initial copy "DataBackup/VORNMission.state": both are mission files whose
// sections run from a "[...]" header to the line before the next one. Every
// search stops at the end of the text, so a text without the line sought never
// makes a pass loop or read past its lines.
#include <string>

#include "world/core/ptrList.h"

using stateLines = ptrList<std::string, 20>;

// The first line from `from` on that contains `word`; -1 when none does.
int firstLineWith(const stateLines& lines, int from, const std::string& word);

// The section's last line: the line before the first line after `header` that
// contains '['; the text's last line when no such line follows.
int sectionEnd(const stateLines& lines, int header);

// Inserts lines one after the other, the first after line `after`. A place
// outside the text takes nothing (the lines are dropped rather than put at a
// wrong place); `inserted` then stays false.
class lineInserter {
 public:
  lineInserter(stateLines& lines, int after) : lines_(lines), after_(after) {}
  void insert(const std::string& line);
  bool inserted() const { return inserted_; }

 private:
  stateLines& lines_;
  int after_;
  bool inserted_ = false;
};

// Rewrites "VORNMission.state" whole, every line followed by "\r\n" as in the
// simulator's own files (platform/textFile.h: replaced in one step; a failure
// is reported and ends the program).
void writeStateFile(const stateLines& lines);
