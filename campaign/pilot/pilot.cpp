/*
 * Loads, creates and saves the pilot's career files. `read` takes the rank titles first, running
 * the nation menu when the ranks file cannot be opened, then the log book. A missing log book sets
 * up a new pilot from the mission file and writes both files. `write` puts each field on its own
 * line in the order `readLogBook` expects, then the marker, so the two must change together. The
 * rank helpers treat the title table as filled from the highest rank down, with "NoString" marking
 * slots that are not used.
 */
#include "campaign/pilot/pilot.h"

#include "platform/console.h"
#include "platform/damagedFileReport.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"

const char* const noPlanesLeftNotice = "No planes or no airfields left. ";

bool pilot::hasNoPlanesOrAirfieldsLeft() const {
  return lineContains(message_, "No planes or no airfields left");
}

namespace {

const char* const logBookMarker = "@@!&@";
constexpr int logBookLines = 11;

}  // namespace

pilot::pilot()
    : name_(noString),
      squadron_(noString),
      ranks_(noStrings<rankCount>()),
      nation_(noString),
      side_(noString),
      message_(noString),
      homeAirfield_(noString) {}

void pilot::read(const std::string& missionFile) {
  readRanks();
  readLogBook(missionFile);
}

void pilot::readRanks() {
  int slot = 0;
  const bool opened = forEachTextLine(ranksFileName, [this, &slot](std::string& line) {
    // Lines past the tenth are ignored, and a shorter file leaves the later titles as they were.
    if (slot < rankCount) ranks_[slot++] = line;
  });
  if (!opened) chooseNation();
}

void pilot::readLogBook(const std::string& missionFile) {
  textList<10> lines;
  if (!readTextLines(logBookFileName, lines)) {
    setUpNewPilot(missionFile);
    return;
  }
  // A log book that cannot hold its fields would lose the career to zeros.
  const bool complete = lines.count() >= logBookLines && lines.copyAt(logBookLines - 1) == logBookMarker;
  const auto hours = doubleField(lines.copyAt(1));
  const auto victories = intField(lines.copyAt(2));
  const auto alive = flagField(lines.copyAt(3));
  const auto rankIndex = intField(lines.copyAt(5));
  // Every field is checked before any member is assigned, so a damaged log book changes nothing in
  // the pilot when it is reported.
  if (!complete || !hours || !victories || !alive || !rankIndex) {
    reportDamagedFile(std::string(logBookFileName) + " file corrupt!");
  }

  name_ = lines.copyAt(0);
  flightHours_ = *hours;
  victories_ = *victories;
  alive_ = *alive;
  squadron_ = lines.copyAt(4);
  rankIndex_ = *rankIndex;
  nation_ = lines.copyAt(6);
  side_ = lines.copyAt(7);
  message_ = lines.copyAt(8);
  homeAirfield_ = lines.copyAt(9);
}

void pilot::setUpNewPilot(const std::string& missionFile) {
  askName();
  // The squadron is found before the stores are fetched, because the home airfield is looked up by
  // the squadron's name.
  squadron_ = findSquadron(missionFile);
  const auto groupsKept = airGroupStore::shared(missionFile);
  const airGroupStore& groups = *groupsKept;
  const auto facilitiesKept = facilityStore::shared(missionFile);
  const facilityStore& facilities = *facilitiesKept;
  setHomeAirfield(squadron_, groups, facilities);
  // Writing at once lets the next run find a log book, so the name is not asked for again.
  write();
}

void pilot::write() const {
  std::string ranksText;
  for (const std::string& title : ranks_) ranksText += title + '\n';
  writeWholeFile(ranksFileName, ranksText);

  const std::string logBook = name_ + '\n' + formatDouble(flightHours_) + '\n' + formatInt(victories_) +
                              '\n' + (alive_ ? "1" : "0") + '\n' + squadron_ + '\n' + formatInt(rankIndex_) +
                              '\n' + nation_ + '\n' + side_ + '\n' + message_ + '\n' + homeAirfield_ + '\n' +
                              logBookMarker;
  writeWholeFile(logBookFileName, logBook);
}

void pilot::askName() {
  console& dialogue = console::active();
  dialogue.print("\nPlease type the name of the pilot:\n");
  name_ = dialogue.readNameWord();
}

int pilot::lowestRankIndex() const {
  for (int i = 0; i < rankCount; ++i) {
    // For example, titles set at 0 to 6 and index 7 "NoString" give 6.
    if (ranks_[i] == noString) return i - 1;
  }
  return rankCount - 1;
}

const std::string& pilot::titleAt(int index) const {
  // Clamps the index: -1, which `lowestRankIndex` gives for an empty table, yields the first
  // title.
  if (index < 0) return ranks_[0];
  if (index >= rankCount) return ranks_[rankCount - 1];
  return ranks_[index];
}

std::string pilot::rankTitle() const { return titleAt(rankIndex_); }

void pilot::takeSquadronFrom(const std::string& missionFile) { squadron_ = findSquadron(missionFile); }

void pilot::clearMessage() { message_ = noString; }
