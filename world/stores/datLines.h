#pragma once
// The line shape shared by the campaign's ".dat" files: blank-separated fields,
// each followed by one blank, and a marker word of the file at the end of every
// record line; and the conversions of the fields to and from their words. A
// number field is read in the strict form of platform/numberText.h: a word that
// is not its number makes the file damaged, as a wrong word count does.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/numberText.h"
#include "world/core/ptrList.h"
#include "world/core/textLines.h"

using lineWords = wordViews;
struct siteBuildings;

// Splits the line into `words` (which see into the line, so it must outlive
// them) and tells whether it holds exactly `wordCount` words, the last being `marker`.
bool isRecordLine(const std::string& line, int wordCount, const std::string& marker,
                  lineWords& words);

// A ".dat" file its reader cannot accept: "<file> file corrupt!" is reported and
// the program ends with exit code 1 (platform/damagedFileReport.h).
[[noreturn]] void reportDamagedDatFile(const std::string& datFile);

// A ".dat" file of 0 bytes is damaged: the programs never write one (a store
// without entries writes no file), so it is a cut copy or a disk fault, not a
// campaign without entries. A byte-order mark or a line end alone is a line of
// the file, read as its reader reads any line.
void refuseEmptyDatFile(const textView& lines, const std::string& datFile);

// While one lives, a damaged ".dat" file of which `folder` holds a file of the
// same name is reported as that file ("<folder>/<file> file corrupt!"), with
// `advice` in place of the request to delete it. A restore or a reset reads the
// databases it has just copied from a backup before any of them reaches the
// disk: the backup's file is the one to mend, the working folder has none yet.
class datFilesCopiedFrom {
 public:
  datFilesCopiedFrom(std::string folder, std::string advice);
  ~datFilesCopiedFrom();
  datFilesCopiedFrom(const datFilesCopiedFrom&) = delete;
  datFilesCopiedFrom& operator=(const datFilesCopiedFrom&) = delete;

 private:
  friend void reportDamagedDatFile(const std::string& datFile);
  std::string folder;
  std::string advice;
  const datFilesCopiedFrom* outer;
};

// The value of a number field of the ".dat" file `datFile`; a word that is not
// its number (platform/numberText.h) makes the file damaged, as above.
bool flagFieldOf(const std::string& word, const std::string& datFile);
int intFieldOf(const std::string& word, const std::string& datFile);
double doubleFieldOf(const std::string& word, const std::string& datFile);

// The word a text field is written as: "NoString" for the empty text.
std::string fieldWord(const std::string& text);

// The fields, each followed by one blank, then the marker. An empty field is
// written as "NoString", so that every written line reads back with its words.
std::string recordLine(std::initializer_list<std::string> fields, const std::string& marker);

template <std::size_t n>
std::string recordLine(const std::array<std::string, n>& fields, const std::string& marker) {
  std::string line;
  for (const std::string& field : fields) line += fieldWord(field) + ' ';
  return line + marker;
}

template <std::size_t n>
std::array<std::string, n> intWords(const std::array<int, n>& values) {
  std::array<std::string, n> words;
  for (std::size_t i = 0; i < n; ++i) words[i] = formatInt(values[i]);
  return words;
}

template <std::size_t n>
std::array<std::string, n> int64Words(const std::array<long long, n>& values) {
  std::array<std::string, n> words;
  for (std::size_t i = 0; i < n; ++i) words[i] = formatInt64(values[i]);
  return words;
}

template <std::size_t n>
std::array<std::string, n> doubleWords(const std::array<double, n>& values) {
  std::array<std::string, n> words;
  for (std::size_t i = 0; i < n; ++i) words[i] = formatDouble(values[i]);
  return words;
}

template <std::size_t n>
std::array<std::string, n> flagWords(const std::array<bool, n>& flags) {
  std::array<std::string, n> words;
  for (std::size_t i = 0; i < n; ++i) words[i] = formatInt(flags[i] ? 1 : 0);
  return words;
}

// Words `first` to `first + n - 1` of a checked record line into a field array;
// the number forms give false when a word is not a number of their kind.
template <std::size_t n>
void textsFrom(const lineWords& words, int first, std::array<std::string, n>& texts) {
  for (std::size_t i = 0; i < n; ++i) texts[i] = words.copyAt(first + static_cast<int>(i));
}

template <typename number, std::size_t n, typename reader>
bool numbersFrom(const lineWords& words, int first, std::array<number, n>& values, reader read) {
  for (std::size_t i = 0; i < n; ++i) {
    const auto value = read(words.copyAt(first + static_cast<int>(i)));
    if (!value) return false;
    values[i] = *value;
  }
  return true;
}

template <std::size_t n>
bool intsFrom(const lineWords& words, int first, std::array<int, n>& values) {
  return numbersFrom(words, first, values, intField);
}

template <std::size_t n>
bool int64sFrom(const lineWords& words, int first, std::array<long long, n>& values) {
  return numbersFrom(words, first, values, int64Field);
}

template <std::size_t n>
bool doublesFrom(const lineWords& words, int first, std::array<double, n>& values) {
  return numbersFrom(words, first, values, doubleField);
}

template <std::size_t n>
bool flagsFrom(const lineWords& words, int first, std::array<bool, n>& flags) {
  return numbersFrom(words, first, flags, flagField);
}

// The lines of one ".dat" file as its reader walks its records: each record line
// must hold its number of fields and then the file's marker, and its number fields
// their numbers; a line of any other shape ends the program with the file's
// damaged-file report. An index past the end of the file gives its last line.
class datRecordReader {
 public:
  datRecordReader(const textView& lines, std::string marker, std::string datFile);

  // The words of line `index` (its fields, then the marker).
  std::unique_ptr<lineWords> fields(int index, int fieldCount) const;
  // Line `index` must be exactly `separator`.
  void separator(int index, const std::string& separatorLine) const;
  [[noreturn]] void damaged() const;

  template <std::size_t n>
  void texts(int index, std::array<std::string, n>& into) const {
    textsFrom(*fields(index, static_cast<int>(n)), 0, into);
  }
  template <std::size_t n>
  void ints(int index, std::array<int, n>& into) const {
    if (!intsFrom(*fields(index, static_cast<int>(n)), 0, into)) damaged();
  }
  template <std::size_t n>
  void int64s(int index, std::array<long long, n>& into) const {
    if (!int64sFrom(*fields(index, static_cast<int>(n)), 0, into)) damaged();
  }
  template <std::size_t n>
  void doubles(int index, std::array<double, n>& into) const {
    if (!doublesFrom(*fields(index, static_cast<int>(n)), 0, into)) damaged();
  }
  template <std::size_t n>
  void flags(int index, std::array<bool, n>& into) const {
    if (!flagsFrom(*fields(index, static_cast<int>(n)), 0, into)) damaged();
  }
  // A number field of a line already split: the file is damaged when it is none.
  int intAt(const lineWords& words, int index) const;

 private:
  const textView& lines;
  const std::string marker;
  const std::string datFile;
};

// A site's four buildings as the industry and facility files hold them: seven
// lines, from line `first` on, of the names, models, countries, x, y and z
// positions and destroyed flags.
void readBuildingLines(const datRecordReader& file, int first, siteBuildings& site);
void appendBuildingLines(const siteBuildings& site, const std::string& marker, std::string& text);
