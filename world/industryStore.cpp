/*
 * Reads and writes factories.dat and subcontractors.dat, which share one marker and separator. A
 * factory record has a header of type tag, side and capacity, then four ten-slot lines: inputs,
 * input stock, products and product stock. A subcontractor record has the same header, then three
 * slot lines: supplied factories, sub-assemblies and stock. Both kinds end with the same building
 * block: seven lines of four values, a grid-square and name line, and the separator. read builds
 * from the mission only when factories.dat does not open; a missing subcontractors.dat leaves that
 * list as it was.
 */
#include "world/industryStore.h"

#include "platform/damagedFileReport.h"
#include "world/datLines.h"
#include "world/textLines.h"

const char* const factoriesFileName = "factories.dat";
const char* const subcontractorsFileName = "subcontractors.dat";

namespace {

const std::string marker = "@!**#";
const std::string separator = "*************";
// 1 header + 4 slot lines + 8 building lines + 1 separator = 14.
constexpr int factoryLines = 14;
// 1 header + 3 slot lines + 8 building lines + 1 separator = 13.
constexpr int subcontractorLines = 13;

std::string damagedMessage(const char* fileName) {
  return std::string(fileName) + " file corrupt!";
}

// Checks one record line and hands its words on; a line of another shape is a damaged file.
template <typename takeWords>
void readLine(const textList<50>& lines, int index, int wordCount, const char* fileName,
              takeWords take) {
  lineWords words;
  if (!isRecordLine(lines.copyAt(index), wordCount, marker, words)) {
    // The damaged-file report ends the program, so take only ever sees words that passed the
    // check.
    reportDamagedFile(damagedMessage(fileName));
  }
  take(words);
}

void readSeparator(const textList<50>& lines, int index, const char* fileName) {
  if (lines.copyAt(index) != separator) reportDamagedFile(damagedMessage(fileName));
}

template <typename site>
void readBuildings(const textList<50>& lines, int first, const char* fileName, site& record) {
  readLine(lines, first, 5, fileName, [&](const lineWords& w) { textsFrom(w, 0, record.buildingNames); });
  readLine(lines, first + 1, 5, fileName, [&](const lineWords& w) { textsFrom(w, 0, record.buildingModels); });
  readLine(lines, first + 2, 5, fileName, [&](const lineWords& w) { textsFrom(w, 0, record.buildingCountries); });
  readLine(lines, first + 3, 5, fileName, [&](const lineWords& w) { doublesFrom(w, 0, record.buildingX); });
  readLine(lines, first + 4, 5, fileName, [&](const lineWords& w) { doublesFrom(w, 0, record.buildingY); });
  readLine(lines, first + 5, 5, fileName, [&](const lineWords& w) { doublesFrom(w, 0, record.buildingZ); });
  readLine(lines, first + 6, 5, fileName, [&](const lineWords& w) { flagsFrom(w, 0, record.buildingDestroyed); });
  // Three words: grid square, name and the marker.
  readLine(lines, first + 7, 3, fileName, [&](const lineWords& w) {
    record.gridSquare = w.copyAt(0);
    record.name = w.copyAt(1);
  });
}

template <typename site>
void readHeader(const textList<50>& lines, int index, const char* fileName, site& record) {
  // Four words: type tag, side, capacity and the marker; capacity is the only header field parsed
  // as a number.
  readLine(lines, index, 4, fileName, [&](const lineWords& w) {
    record.typeTag = w.copyAt(0);
    record.side = w.copyAt(1);
    record.capacity = parseInt(w.copyAt(2));
  });
}

template <typename site>
void appendBuildings(const site& record, std::string& text) {
  text += recordLine(record.buildingNames, marker) + '\n';
  text += recordLine(record.buildingModels, marker) + '\n';
  text += recordLine(record.buildingCountries, marker) + '\n';
  text += recordLine(doubleWords(record.buildingX), marker) + '\n';
  text += recordLine(doubleWords(record.buildingY), marker) + '\n';
  text += recordLine(doubleWords(record.buildingZ), marker) + '\n';
  text += recordLine(flagWords(record.buildingDestroyed), marker) + '\n';
  // Written after the seven building-value lines, matching the order readBuildings checks.
  text += recordLine({record.gridSquare, record.name}, marker) + '\n';
  // The separator is written here but checked by the caller through readSeparator, because
  // readBuildings stops at the grid-square line.
  text += separator + '\n';
}

template <typename site>
int anyStanding(ptrList<site, 5>& sites, const std::string& side) {
  for (int i = 0; i < sites.count(); ++i) {
    const site* record = sites.get(i);
    // intactFraction is 0 only when all four buildings are destroyed, so one standing building of
    // the side is enough; the walk stops at the first match.
    if (record->side == side && record->intactFraction() != 0) return 1;
  }
  return 0;
}

}  // namespace

void industryStore::read(const std::string& missionFile) {
  textList<50> factoryFile;
  if (!readTextLines(factoriesFileName, factoryFile)) {
    // Without factories.dat both lists come from the mission, and subcontractors.dat is not read
    // even if it exists.
    buildFromMission(missionFile);
    return;
  }
  readFactories(factoryFile);
  textList<50> subcontractorFile;
  if (readTextLines(subcontractorsFileName, subcontractorFile)) readSubcontractors(subcontractorFile);
}

void industryStore::readFactories(const textList<50>& lines) {
  const char* file = factoriesFileName;
  for (int start = 0; start < lines.count(); start += factoryLines) {
    factory record;
    readHeader(lines, start, file, record);
    // Eleven words: ten slots and the marker.
    readLine(lines, start + 1, 11, file, [&](const lineWords& w) { textsFrom(w, 0, record.inputs); });
    readLine(lines, start + 2, 11, file, [&](const lineWords& w) { intsFrom(w, 0, record.inputStock); });
    readLine(lines, start + 3, 11, file, [&](const lineWords& w) { textsFrom(w, 0, record.products); });
    readLine(lines, start + 4, 11, file, [&](const lineWords& w) { intsFrom(w, 0, record.productStock); });
    readBuildings(lines, start + 5, file, record);
    // The building block starts at start + 5 and spans eight lines, which puts the separator at
    // start + 13.
    readSeparator(lines, start + 13, file);
    factories.addCopy(record);
  }
}

void industryStore::readSubcontractors(const textList<50>& lines) {
  const char* file = subcontractorsFileName;
  for (int start = 0; start < lines.count(); start += subcontractorLines) {
    subcontractor record;
    readHeader(lines, start, file, record);
    readLine(lines, start + 1, 11, file, [&](const lineWords& w) { textsFrom(w, 0, record.suppliedFactories); });
    readLine(lines, start + 2, 11, file, [&](const lineWords& w) { textsFrom(w, 0, record.subassemblies); });
    readLine(lines, start + 3, 11, file, [&](const lineWords& w) { intsFrom(w, 0, record.stock); });
    readBuildings(lines, start + 4, file, record);
    // The building block starts at start + 4 and spans eight lines, which puts the separator at
    // start + 12.
    readSeparator(lines, start + 12, file);
    subcontractors.addCopy(record);
  }
}

void industryStore::write() {
  // Each file is written only when its list is non-empty, so an empty list leaves an existing file
  // untouched.
  if (factories.count() > 0) {
    std::string text;
    for (int i = 0; i < factories.count(); ++i) {
      const factory& record = *factories.get(i);
      // Capacity is written as decimal text and read back with parseInt in readHeader.
      text += recordLine({record.typeTag, record.side, formatInt(record.capacity)}, marker) + '\n';
      text += recordLine(record.inputs, marker) + '\n';
      text += recordLine(intWords(record.inputStock), marker) + '\n';
      text += recordLine(record.products, marker) + '\n';
      text += recordLine(intWords(record.productStock), marker) + '\n';
      appendBuildings(record, text);
    }
    writeWholeFile(factoriesFileName, text);
  }
  if (subcontractors.count() > 0) {
    std::string text;
    for (int i = 0; i < subcontractors.count(); ++i) {
      const subcontractor& record = *subcontractors.get(i);
      text += recordLine({record.typeTag, record.side, formatInt(record.capacity)}, marker) + '\n';
      text += recordLine(record.suppliedFactories, marker) + '\n';
      text += recordLine(record.subassemblies, marker) + '\n';
      text += recordLine(intWords(record.stock), marker) + '\n';
      appendBuildings(record, text);
    }
    writeWholeFile(subcontractorsFileName, text);
  }
}

int industryStore::anyAlive(const std::string& kind, const std::string& side) {
  if (kind == "factory") return anyStanding(factories, side);
  if (kind == "subcontractor") return anyStanding(subcontractors, side);
  // Any other kind counts as none alive.
  return 0;
}
