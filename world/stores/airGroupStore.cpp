/*
 * Keeps a mission's air groups as parallel per-group lists and moves them between memory and the
 * planes file. Each group takes 26 lines in the file: a 32-word header, 24 roster lines of 11
 * words and a separator line. Every header and roster line ends with a marker word, so a line that
 * splits into the wrong words is caught. read appends a copy of the shared store that keptStore
 * gives for a mission file, readFile parses a whole file into the lists, and write rebuilds the
 * file from them. The remaining methods answer about, or update, one group by its index.
 */
#include "world/stores/airGroupStore.h"

#include "platform/console.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"
#include "world/core/saturatingSum.h"
#include "world/core/substitutions.h"
#include "world/core/textLines.h"
#include "world/stores/datLines.h"
#include "world/stores/keptStore.h"

namespace {

// Last word of every header and roster line; splitChecked treats any other last word as damage.
const char* const lineMarker = "@@*%!";
// The last of a group's 26 lines; readFile compares it exactly and write appends it after the
// roster lines.
const char* const separator = "**************************";
// One header line, 24 roster lines and one separator line.
constexpr int recordLines = 26;
// Six blocks of four lines, one line per flight: aircraft, destroyed flags, skill, aging, skin and
// serial.
constexpr int rosterLines = 24;
// Header words 0 to 30 hold the fields and word 31 is the marker.
constexpr int headerWords = 32;
// Ten slot values and the marker.
constexpr int rosterWords = 11;

// Every damage check ends here, and the function is declared not to return, so parsing never
// continues past a failed check.
[[noreturn]] void damaged() { reportDamagedDatFile(planesFileName); }

// The words of a line when there are exactly `wanted` of them ending with the marker.
void splitChecked(const std::string& line, int wanted, wordViews& words) {
  words.split(line);
  // A wrong count, such as 31 words for a header, or a different last word counts as damage.
  if (words.count() != wanted || !words.is(wanted - 1, lineMarker)) damaged();
}

// The number fields of the file: a word that is not its number makes it damaged.
bool flagOf(const std::string& word) { return flagFieldOf(word, planesFileName); }
int intOf(const std::string& word) { return intFieldOf(word, planesFileName); }
double doubleOf(const std::string& word) { return doubleFieldOf(word, planesFileName); }

// A hand-edited count beyond its slots would make users read past them.
int lineCount(const std::string& word, int capacity) {
  const int count = intOf(word);
  // A negative count reads as 0, and a belt count of 12 is cut to 10.
  if (count < 0) return 0;
  return count > capacity ? capacity : count;
}

}  // namespace

// Appends rather than replaces, so reading two mission files into one store puts their groups one
// after the other.
void airGroupStore::read(const std::string& missionFile) { appendCopyOf(*shared(missionFile)); }

std::shared_ptr<const airGroupStore> airGroupStore::shared(const std::string& missionFile) {
  // Callers receive the store as const and cannot change the shared copy.
  return keptStore<airGroupStore>(planesFileName, missionFile, answersOfBuilding::writtenAtOnce);
}

void airGroupStore::appendCopyOf(const airGroupStore& other) {
  // Every list has to be appended here in the same order as the others; otherwise index i would
  // name different groups in different lists.
  appendCopies(names, other.names);
  appendCopies(rosters, other.rosters);
  appendCopies(formations, other.formations);
  appendCopies(callSigns, other.callSigns);
  appendCopies(weapons, other.weapons);
  appendCopies(detonators, other.detonators);
  appendCopies(belts, other.belts);
  appendCopies(models, other.models);
  appendCopies(classes, other.classes);
  appendCopies(ceilings, other.ceilings);
  appendCopies(radii, other.radii);
  appendCopies(aircraftCounts, other.aircraftCounts);
  appendCopies(startX, other.startX);
  appendCopies(startY, other.startY);
  appendCopies(sides, other.sides);
  appendCopies(destroyed, other.destroyed);
}

void airGroupStore::readFile(const textView& lines) {
  wordViews header;
  wordViews words;
  // Steps through the file one record at a time; s is the line index of the record's header.
  for (int s = 0; s < lines.count(); s += recordLines) {
    if (s + recordLines > lines.count()) damaged();

    splitChecked(lines.at(s), headerWords, header);
    // Each text field is read with the same substitute character that write passes to storedWord
    // for it ('.', '|', '_' or none), so any change has to be made on both sides.
    names.addCopy(storedText(header.copyAt(0), noSubstitute));
    formations.addCopy(storedText(header.copyAt(1), '.'));
    callSigns.addCopy(storedText(header.copyAt(2), '.'));
    weapons.addCopy(storedText(header.copyAt(3), '.'));
    auto* detonatorSet = new detonatorLines;
    for (int t = 0; t < detonatorLines::capacity; ++t) {
      detonatorSet->lines[t] = storedText(header.copyAt(4 + t), '|');
    }
    // All five detonator slots are read whatever the count says; only the count is clamped to 0 to
    // 5.
    detonatorSet->count = lineCount(header.copyAt(9), detonatorLines::capacity);
    detonators.add(detonatorSet);
    auto* beltSet = new beltLines;
    for (int t = 0; t < beltLines::capacity; ++t) beltSet->lines[t] = storedText(header.copyAt(10 + t), '|');
    beltSet->count = lineCount(header.copyAt(20), beltLines::capacity);
    belts.add(beltSet);
    models.addCopy(storedText(header.copyAt(21), noSubstitute));
    // The class and side words are stored as read, with no substitute character.
    classes.addCopy(header.copyAt(22));
    ceilings.addCopy(doubleOf(header.copyAt(23)));
    radii.addCopy(doubleOf(header.copyAt(24)));
    aircraftCounts.addCopy(intOf(header.copyAt(25)));
    startX.addCopy(doubleOf(header.copyAt(26)));
    startY.addCopy(doubleOf(header.copyAt(27)));
    sides.addCopy(header.copyAt(28));
    destroyed.addCopy(flagOf(header.copyAt(29)));

    auto* roster = new airGroupRoster;
    // The flight count is taken as read and, unlike the line counts, is not clamped.
    roster->flightCount = intOf(header.copyAt(30));
    for (int j = 1; j <= rosterLines; ++j) {
      splitChecked(lines.at(s + j), rosterWords, words);
      const int row = (j - 1) % airGroupRoster::flightCapacity;  // flight, or group of ten entries
      const int block = (j - 1) / airGroupRoster::flightCapacity;
      for (int v = 0; v < airGroupRoster::slotsPerFlight; ++v) {
        const std::string word = words.copyAt(v);
        // Row 2, slot 3, for example, gives attribute entry 23.
        const int entry = airGroupRoster::slotsPerFlight * row + v;
        switch (block) {
          case 0: roster->aircraft[row][v] = word; break;
          case 1: roster->destroyed[row][v] = flagOf(word); break;
          case 2: roster->skill[entry] = storedText(word, '_'); break;
          case 3: roster->aging[entry] = storedText(word, '_'); break;
          case 4: roster->skin[entry] = storedText(word, '|'); break;
          // Block 5, the last, holds the serials.
          default: roster->serial[entry] = storedText(word, '_'); break;
        }
      }
    }
    // Checked only after the 24 roster lines, so a record of the wrong length is caught here at
    // the latest.
    if (lines.at(s + recordLines - 1) != separator) damaged();
    // The roster is added only after the separator check has passed.
    rosters.add(roster);
  }
}

void airGroupStore::write() const {
  // With no groups nothing is written, so any file already present stays as it was.
  if (groupCount() < 1) return;
  std::string content;
  for (int i = 0; i < groupCount(); ++i) {
    const detonatorLines detonatorSet = detonators.copyAt(i);
    const beltLines beltSet = belts.copyAt(i);
    const airGroupRoster& roster = rosters.at(i);

    std::string header = fieldWord(storedWord(names.copyAt(i), noSubstitute)) + ' ' +
                         fieldWord(storedWord(formations.copyAt(i), '.')) + ' ' +
                         fieldWord(storedWord(callSigns.copyAt(i), '.')) + ' ' +
                         fieldWord(storedWord(weapons.copyAt(i), '.')) + ' ';
    // All slots are written, used or not, so every header has 32 words whatever the counts say.
    for (const std::string& text : detonatorSet.lines) header += fieldWord(storedWord(text, '|')) + ' ';
    header += formatInt(detonatorSet.count) + ' ';
    for (const std::string& text : beltSet.lines) header += fieldWord(storedWord(text, '|')) + ' ';
    header += formatInt(beltSet.count) + ' ';
    header += fieldWord(storedWord(models.copyAt(i), noSubstitute)) + ' ' + fieldWord(classes.copyAt(i)) +
              ' ' + formatDouble(ceilings.copyAt(i)) + ' ' + formatDouble(radii.copyAt(i)) + ' ' +
              formatInt(aircraftCounts.copyAt(i)) + ' ' + formatDouble(startX.copyAt(i)) + ' ' +
              formatDouble(startY.copyAt(i)) + ' ' + fieldWord(sides.copyAt(i)) + ' ' +
              formatInt(destroyed.copyAt(i) ? 1 : 0) + ' ' + formatInt(roster.flightCount) + ' ' +
              lineMarker + '\n';
    content += header;

    // The block order must match readFile: aircraft, destroyed, skill, aging, skin and serial,
    // each as four lines by row.
    for (int block = 0; block < 6; ++block) {
      for (int row = 0; row < airGroupRoster::flightCapacity; ++row) {
        std::string line;
        for (int v = 0; v < airGroupRoster::slotsPerFlight; ++v) {
          const int entry = airGroupRoster::slotsPerFlight * row + v;
          std::string value;
          switch (block) {
            case 0: value = roster.aircraft[row][v]; break;
            case 1: value = formatInt(roster.destroyed[row][v] ? 1 : 0); break;
            case 2: value = storedWord(roster.skill[entry], '_'); break;
            case 3: value = storedWord(roster.aging[entry], '_'); break;
            case 4: value = storedWord(roster.skin[entry], '|'); break;
            default: value = storedWord(roster.serial[entry], '_'); break;
          }
          line += fieldWord(value) + ' ';
        }
        content += line + ' ' + lineMarker + '\n';
      }
    }
    content += std::string(separator) + '\n';
  }
  // The file is written only after the text of every group has been built.
  writeWholeFile(planesFileName, std::move(content));
}

// Reads each group's destroyed flag, not its roster, so losses show here only after
// updateDestroyed has run for that group.
int airGroupStore::anyAlive(const std::string& cls, const std::string& side) const {
  for (int i = 0; i < groupCount(); ++i) {
    if (classes.copyAt(i) == cls && sides.copyAt(i) == side && !destroyed.copyAt(i)) return 1;
  }
  return 0;
}

int airGroupStore::aircraftLeft(int i) const {
  // An index outside the store gives 0, the same answer as a group with none left.
  if (i < 0 || i >= groupCount()) return 0;
  const airGroupRoster& roster = rosters.at(i);
  // A count edited down to the least int must not overflow with the losses.
  long long left = aircraftCounts.copyAt(i);
  // Only used slots count, so a destroyed flag after a flight's first empty slot is ignored; a
  // count of 12 with 3 destroyed used slots gives 9.
  for (int flight = 0; flight < airGroupRoster::flightCapacity; ++flight) {
    for (int s = 0; s <= roster.lastSlot(flight); ++s) {
      if (roster.destroyed[flight][s]) --left;
    }
  }
  return saturatedInt(left);
}

void airGroupStore::updateDestroyed(int i) {
  if (i < 0 || i >= groupCount()) return;
  const int left = aircraftLeft(i);
  // A negative result, meaning more losses than the count, leaves the flag as it was.
  if (left == 0) *destroyed.get(i) = true;
  if (left > 0) *destroyed.get(i) = false;
}

position airGroupStore::startPosition(int i) const {
  // An index outside the store gives the origin; the height is always 0.
  if (i < 0 || i >= groupCount()) return position(0, 0, 0);
  return position(startX.copyAt(i), startY.copyAt(i), 0);
}

int airGroupStore::isKnownModel(const std::string& model) {
  for (int i = 0; i + 1 < models.count(); ++i) {
    if (models.copyAt(i) == model) return 1;
  }
  return 0;
}

// Asks at the console for a model's service ceiling, action radius and class; the class question
// repeats until 1, 2 or 3 is entered.
void airGroupStore::askPlaneData(const std::string& model) {
  console& dialogue = console::active();
  dialogue.print("Please enter the data about the plane " + model + "\n");
  dialogue.print("Service ceiling: ");
  const double ceiling = dialogue.readDouble();
  dialogue.print("\n\nAction radius: ");
  const double radius = dialogue.readDouble();
  dialogue.print("\n\nPlease select the type of the plane:\n\t1. for Fighter\n\t2. for Bomber\n\t3. for Jabo\n");
  std::string type;
  while (type.empty()) {
    switch (dialogue.readInt()) {
      case 1: type = "fighter"; break;
      case 2: type = "bomber"; break;
      case 3: type = "jabo"; break;
      default: dialogue.print("Please select 1, 2 or 3!\n"); break;
    }
  }
  // Only the ceiling, radius and class lists receive an entry; the model name is not added here.
  ceilings.addCopy(ceiling);
  radii.addCopy(radius);
  classes.addCopy(type);
}
