#include "output/missionWriter.h"

#include <algorithm>

#include "campaign/clock/seasonMapLine.h"
#include "campaign/clock/timeLine.h"
#include "campaign/clock/weatherLines.h"
#include "campaign/files/modeFlag.h"
#include "mission/missionText.h"
#include "mission/simulatorFile.h"
#include "output/airGroupSection.h"
#include "output/nameLookups.h"
#include "output/objectLine.h"
#include "output/objectStillExists.h"
#include "output/playerEntryLines.h"
#include "output/roadSection.h"
#include "output/sectionLines.h"
#include "output/waypointSection.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"

namespace {

class missionWalk {
 public:
  missionWalk(const campaignWorld& world, const missionText& text, const modeFlag& mode)
      : text(text), mode(mode), lookups(world, text) {}

  void run();

 private:
  int lineOf(int k) const { return text.entryLine.copyAt(k); }
  const std::string& tagOf(int k) const { return text.entryTag.at(k); }
  bool isSingle(int k) const { return text.entryStarts.copyAt(k) && text.entrySingle.copyAt(k); }
  bool isBlockStart(int k) const { return text.entryStarts.copyAt(k) && !text.entrySingle.copyAt(k); }
  bool isBlockEnd(int k) const { return !text.entryStarts.copyAt(k) && !text.entrySingle.copyAt(k); }

  // Keeps room for at least `lines` more output lines, and for far more than any
  // one section holds. The list itself grows by a small fixed step, which would
  // copy its whole array every few lines; widened here by doubling, it keeps the
  // walk linear in the size of the text.
  void makeRoom(int lines);
  // Copies lines `from` to `to`; a range that does not ascend copies nothing,
  // and only lines of the text are copied.
  void copyLines(int from, int to);
  void singleEntry(int k);
  void blockStart(int k);
  void linesAfter(int k);
  void objectLine(int k);
  void airGroupSection(int k);
  void write();

  const missionText& text;
  const modeFlag& mode;
  nameLookups lookups;  // the stores read, and each list indexed, once for the whole text
  outputLines output;
};

constexpr int roomAhead = 4096;

void missionWalk::makeRoom(int lines) {
  const int spare = output.slotCount() - output.count();
  if (spare >= std::max(lines, roomAhead)) return;
  output.reserveMore(std::max(lines, output.count() + roomAhead));
}

void missionWalk::copyLines(int from, int to) {
  if (from < 0) from = 0;
  if (to > text.lines.count() - 1) to = text.lines.count() - 1;
  makeRoom(to - from + 1);
  for (int i = from; i <= to; ++i) output.addCopy(text.lines.at(i));
}

void missionWalk::objectLine(int k) {
  if (!objectStillExists(tagOf(k), lookups)) return;
  const std::string line = buildObjectLine(tagOf(k), lookups);
  if (line != noString) output.addCopy(line);
}

void missionWalk::singleEntry(int k) {
  const std::string& tag = tagOf(k);
  if (tag == "MAP") {
    output.addCopy(seasonMapLine(text));
  } else if (tag == "TIME" && k != 0) {
    output.addCopy(timeLine());
  } else if (tag == "player" && k != 0) {
    appendPlayerLines(text, output);
  } else if (tag != "TIME" && tag != "player") {
    objectLine(k);
  }
}

void missionWalk::airGroupSection(int k) {
  sectionLines section(lineOf(k));
  buildAirGroupSection(section, lookups);
  output.addCopy("[" + tagOf(k) + "]");
  for (int i = 0; i < section.lines.count(); ++i) output.addCopy(section.lines.at(i));
}

void missionWalk::blockStart(int k) {
  const std::string& tag = tagOf(k);
  if (tag == "Weather") {
    weatherLines weather(lineOf(k));
    weather.generate();
    for (int i = 0; i < weather.lines.count(); ++i) output.addCopy(weather.lines.at(i));
  }
  if (!objectStillExists(tag, lookups)) return;
  const std::string header = text.lines.copyAt(lineOf(k) - 1);
  appendRoadSection(k, output, lookups);
  appendWaypointSection(k, mode, output, lookups);
  if (lineContains(header, tag) && !lineContains(header, "Road") && !lineContains(header, "Way")) {
    airGroupSection(k);
  }
}

void missionWalk::linesAfter(int k) {
  const int next = k + 1;
  if (isBlockStart(next)) {
    // The next block's header is left out: the block writes its own or is dropped.
    const bool headerNamesBlock = lineContains(text.lines.copyAt(lineOf(next) - 1), tagOf(next));
    copyLines(lineOf(k) + 1, lineOf(next) - (headerNamesBlock ? 2 : 1));
  } else if (isSingle(next)) {
    copyLines(lineOf(k) + 1, lineOf(next) - 1);
  }
}

void missionWalk::write() {
  if (mode.get()) writeSimulatorFile(stateFileName, output);
  if (!mode.get()) writeSimulatorFile(missionFileName, output);
}

void missionWalk::run() {
  const int n = text.entryLine.count();
  for (int k = 0; k < n; ++k) {
    makeRoom(0);
    if (k == 0) copyLines(0, lineOf(0) - 1);
    if (k == n - 1) {
      copyLines(lineOf(k) + 1, text.lines.count() - 1);
      write();
      return;
    }
    if (isSingle(k)) singleEntry(k);
    if (isBlockStart(k) && k != 0) blockStart(k);
    if (isSingle(k) || isBlockEnd(k)) {
      linesAfter(k);
      if (k == n - 2) objectLine(n - 1);
    }
  }
}

}  // namespace

void writeMission(const campaignWorld& world, const missionText& text, const modeFlag& mode) {
  missionWalk walk(world, text, mode);
  walk.run();
}
