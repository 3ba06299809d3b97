/*
 * Checks and builds the record lines of the campaign's ".dat" files. Readers split each line with
 * isRecordLine, convert number words in the strict form and send every failed check to
 * reportDamagedDatFile, which ends the program. Writers build lines with recordLine, so a written
 * line reads back with the same words. A chain of nested datFilesCopiedFrom objects, reached
 * through one file-level pointer, decides which path a damage report names.
 */
#include "world/stores/datLines.h"

#include <utility>

#include "platform/damagedFileReport.h"
#include "platform/numberText.h"
#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/objects/siteBuildings.h"

bool isRecordLine(const std::string& line, int wordCount, const std::string& marker,
                  lineWords& words) {
  words.split(line);
  // Example: with wordCount 3 and marker M, "a b M" passes, "a M" and "a b c M" fail on the count,
  // and "a b c" fails on its last word.
  return words.count() == wordCount && words.is(wordCount - 1, marker);
}

namespace {

// The innermost living datFilesCopiedFrom, or null when none lives; each one keeps the one it hid
// and puts it back when it ends, so they must end in reverse order of construction.
const datFilesCopiedFrom* copiedFrom = nullptr;

}  // namespace

datFilesCopiedFrom::datFilesCopiedFrom(std::string folder, std::string advice)
    : folder(std::move(folder)), advice(std::move(advice)), outer(copiedFrom) {
  copiedFrom = this;
}

datFilesCopiedFrom::~datFilesCopiedFrom() { copiedFrom = outer; }

void reportDamagedDatFile(const std::string& datFile) {
  if (copiedFrom != nullptr) {
    const std::string original = joinedPath(copiedFrom->folder, datFile);
    // The backup's file is named only when the folder really holds a file of that name; otherwise
    // control reaches the plain report of the working file.
    if (fileOpensForReading(original)) reportDamagedFile(original + " file corrupt!", copiedFrom->advice);
  }
  reportDamagedFile(datFile + " file corrupt!");
}

void refuseEmptyDatFile(const textView& lines, const std::string& datFile) {
  if (lines.opened() && lines.count() == 0) reportDamagedDatFile(datFile);
}

namespace {

template <typename number, typename reader>
number fieldOrDamaged(const std::string& word, const std::string& datFile, reader read) {
  const auto value = read(word);
  // reportDamagedDatFile never returns, so the dereference is reached only when the reader gave a
  // value.
  if (!value) reportDamagedDatFile(datFile);
  return *value;
}

}  // namespace

bool flagFieldOf(const std::string& word, const std::string& datFile) {
  return fieldOrDamaged<bool>(word, datFile, flagField);
}

int intFieldOf(const std::string& word, const std::string& datFile) {
  return fieldOrDamaged<int>(word, datFile, intField);
}

double doubleFieldOf(const std::string& word, const std::string& datFile) {
  return fieldOrDamaged<double>(word, datFile, doubleField);
}

std::string fieldWord(const std::string& text) { return text.empty() ? noString : text; }

std::string recordLine(std::initializer_list<std::string> fields, const std::string& marker) {
  std::string line;
  // Example: fields {"", "12"} with marker M give "NoString 12 M"; the empty field keeps its
  // place, so the reader's word count still matches.
  for (const std::string& field : fields) line += fieldWord(field) + ' ';
  return line + marker;
}

datRecordReader::datRecordReader(const textView& lines, std::string marker, std::string datFile)
    : lines(lines), marker(std::move(marker)), datFile(std::move(datFile)) {}

std::unique_ptr<lineWords> datRecordReader::fields(int index, int fieldCount) const {
  auto words = std::make_unique<lineWords>();
  // Example: fieldCount 4 needs five words, the marker last; a failed check ends the program, so a
  // returned pointer always holds a checked line.
  if (!isRecordLine(lines.at(index), fieldCount + 1, marker, *words)) damaged();
  return words;
}

void datRecordReader::separator(int index, const std::string& separatorLine) const {
  if (lines.at(index) != separatorLine) damaged();
}

int datRecordReader::intAt(const lineWords& words, int index) const {
  return intFieldOf(words.copyAt(index), datFile);
}

void datRecordReader::damaged() const { reportDamagedDatFile(datFile); }

void readBuildingLines(const datRecordReader& file, int first, siteBuildings& site) {
  file.texts(first, site.buildingNames);
  file.texts(first + 1, site.buildingModels);
  file.texts(first + 2, site.buildingCountries);
  file.doubles(first + 3, site.buildingX);
  file.doubles(first + 4, site.buildingY);
  file.doubles(first + 5, site.buildingZ);
  file.flags(first + 6, site.buildingDestroyed);
}

void appendBuildingLines(const siteBuildings& site, const std::string& marker, std::string& text) {
  text += recordLine(site.buildingNames, marker) + '\n';
  text += recordLine(site.buildingModels, marker) + '\n';
  text += recordLine(site.buildingCountries, marker) + '\n';
  text += recordLine(doubleWords(site.buildingX), marker) + '\n';
  text += recordLine(doubleWords(site.buildingY), marker) + '\n';
  text += recordLine(doubleWords(site.buildingZ), marker) + '\n';
  text += recordLine(flagWords(site.buildingDestroyed), marker) + '\n';
}
