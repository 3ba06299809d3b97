/*
 * Reads, copies and writes the ground-column store kept in "chiefs.dat". `read` appends a copy of
 * the store that `keptStore` keeps per file version, and `readFile` and `write` share one record
 * format. Each record is a header line of ten words, road lines of eleven words, then the
 * separator line. Every line but the separator ends in `lineMarker`, so its kind is told by its
 * word count and its last word. Any other line, or a number field that is not a number, ends the
 * program through `damaged`.
 */
#include "world/stores/chiefStore.h"

#include <memory>

#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"
#include "world/core/substitutions.h"
#include "world/core/textLines.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/datLines.h"
#include "world/stores/keptStore.h"

namespace {

const char* const lineMarker = "@%!##@";
const std::string separator(51, '*');
// What the texts of this file hold in place of a blank.
const char bang = '!';

// reportDamagedDatFile does not return, so each check in readFile stops reading at the first fault
// and nothing after it is stored.
[[noreturn]] void damaged() { reportDamagedDatFile(chiefsFileName); }

// The number fields of the file: a word that is not its number makes it damaged.
bool flagOf(const std::string& word) { return flagFieldOf(word, chiefsFileName); }
int intOf(const std::string& word) { return intFieldOf(word, chiefsFileName); }
double doubleOf(const std::string& word) { return doubleFieldOf(word, chiefsFileName); }

}  // namespace

// Copying from the shared store leaves that kept instance unchanged while this one is changed and
// written.
void chiefStore::read(const std::string& missionFile) { appendCopyOf(*shared(missionFile)); }

std::shared_ptr<const chiefStore> chiefStore::shared(const std::string& missionFile) {
  // writtenAtOnce makes a store built from the mission with console answers be written at once, so
  // no question is asked twice in a run.
  return keptStore<chiefStore>(chiefsFileName, missionFile, answersOfBuilding::writtenAtOnce);
}

// All ten lists grow together so that entry i of each still belongs to the same column.
void chiefStore::appendCopyOf(const chiefStore& other) {
  appendCopies(names, other.names);
  appendCopies(models, other.models);
  appendCopies(classes, other.classes);
  appendCopies(countries, other.countries);
  appendCopies(sides, other.sides);
  appendCopies(unitsLeft, other.unitsLeft);
  appendCopies(parameters, other.parameters);
  appendCopies(roads, other.roads);
  appendCopies(backward, other.backward);
  appendCopies(turned, other.turned);
}

// Every record holds one header, at most a road's worth of road lines (before or
// after its header) and ends with the separator; anything else would put the
// lists out of step or overrun a road.
void chiefStore::readFile(const textView& lines) {
  // The road being read collects points until the separator, which hands it to `roads` and starts
  // a new one.
  auto current = std::make_unique<road>();
  bool hasHeader = false;
  int n = 0;
  for (int l = 0; l < lines.count(); ++l) {
    const std::string line = lines.copyAt(l);
    if (line == separator) {
      // A record without a header would add a road with no names entry and put the lists out of
      // step.
      if (!hasHeader) damaged();
      roads.add(current.release());
      current = std::make_unique<road>();
      hasHeader = false;
      n = 0;
      continue;
    }
    textList<11> words;
    splitWords(line, words);
    // Header words: 0 name, 1 model, 2 class, 3 side, 4 units left, 5 parameters with '!' for
    // blanks, 6 backward flag, 7 turned flag, 8 country.
    if (words.count() == 10 && words.copyAt(9) == lineMarker) {
      if (hasHeader) damaged();
      names.addCopy(words.copyAt(0));
      models.addCopy(words.copyAt(1));
      classes.addCopy(words.copyAt(2));
      sides.addCopy(words.copyAt(3));
      const int units = intOf(words.copyAt(4));
      if (units > unitCapacity) damaged();
      unitsLeft.addCopy(units);
      parameters.addCopy(storedText(words.copyAt(5), bang));
      backward.addCopy(flagOf(words.copyAt(6)));
      turned.addCopy(flagOf(words.copyAt(7)));
      countries.addCopy(words.copyAt(8));
      hasHeader = true;
    } else if (words.count() == 11 && words.copyAt(10) == lineMarker) {
      // More road lines than road::capacity in one record would overrun the road.
      if (n >= road::capacity) damaged();
      roadPoint& point = (*current)[n];
      point.s0 = doubleOf(words.copyAt(0));
      point.s1 = doubleOf(words.copyAt(1));
      point.s2 = doubleOf(words.copyAt(2));
      point.s3 = doubleOf(words.copyAt(3));
      point.x = doubleOf(words.copyAt(4));
      point.y = doubleOf(words.copyAt(5));
      point.z = doubleOf(words.copyAt(6));
      point.tail = storedText(words.copyAt(7), bang);
      point.passed = flagOf(words.copyAt(8));
      ++n;
    } else {
      damaged();
    }
  }
  // A file that ends inside a record, after a header or road lines but before a separator, is
  // damaged.
  if (hasHeader || n > 0) damaged();
}

void chiefStore::write() const {
  if (chiefCount() < 1) return;
  std::string content;
  for (int i = 0; i < chiefCount(); ++i) {
    content += fieldWord(names.copyAt(i)) + ' ' + fieldWord(models.copyAt(i)) + ' ' + fieldWord(classes.copyAt(i)) +
               ' ' + fieldWord(sides.copyAt(i)) + ' ' + formatInt(unitsLeft.copyAt(i)) + ' ' +
               fieldWord(storedWord(parameters.copyAt(i), bang)) + ' ' + formatInt(backward.copyAt(i) ? 1 : 0) +
               ' ' + formatInt(turned.copyAt(i) ? 1 : 0) + ' ' + fieldWord(countries.copyAt(i)) + ' ' +
               lineMarker + '\n';
    const road& points = roads.at(i);
    // Only points 0 through lastRoadPoint are written; later points are left out of the file.
    for (int j = 0; j <= lastRoadPoint(points); ++j) {
      const roadPoint& point = points[j];
      content += formatDouble(point.s0) + ' ' + formatDouble(point.s1) + ' ' + formatDouble(point.s2) + ' ' +
                 formatDouble(point.s3) + ' ' + formatDouble(point.x) + ' ' + formatDouble(point.y) + ' ' +
                 formatDouble(point.z) + ' ' + fieldWord(storedWord(point.tail, bang)) + ' ' +
                 formatInt(point.passed ? 1 : 0) + " WPline  " + lineMarker + '\n';
    }
    content += separator + '\n';
  }
  writeWholeFile(chiefsFileName, std::move(content));
}

bool chiefStore::anyAlive(const std::string& cls, const std::string& side) const {
  int matching = 0;
  int destroyedCount = 0;
  for (int i = 0; i < chiefCount(); ++i) {
    if (classes.copyAt(i) != cls || sides.copyAt(i) != side) continue;
    ++matching;
    if (unitsLeft.copyAt(i) == 0) ++destroyedCount;
  }
  // This is true when at least one matching column has a unit count other than 0, and false when
  // no column matches; with 3 matches, all at 0, it gives 3 > 3, which is false.
  return matching > destroyedCount;
}
