#pragma once
// The line shape shared by the campaign's ".dat" files: blank-separated fields,
// each followed by one blank, and a marker word of the file at the end of every
// record line; and the conversions of the fields to and from their words.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/numberText.h"
#include "world/ptrList.h"

using lineWords = textList<15>;

// Splits the line into `words` (a fresh list) and tells whether it holds exactly
// `wordCount` words, the last being `marker`.
bool isRecordLine(const std::string& line, int wordCount, const std::string& marker,
                  lineWords& words);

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

// A flag as the files hold it: any number other than 0 sets it.
bool flagFromWord(const std::string& word);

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

// Words `first` to `first + n - 1` of a checked record line into a field array.
template <std::size_t n>
void textsFrom(const lineWords& words, int first, std::array<std::string, n>& texts) {
  for (std::size_t i = 0; i < n; ++i) texts[i] = words.copyAt(first + static_cast<int>(i));
}

template <std::size_t n>
void intsFrom(const lineWords& words, int first, std::array<int, n>& values) {
  for (std::size_t i = 0; i < n; ++i) values[i] = parseInt(words.copyAt(first + static_cast<int>(i)));
}

template <std::size_t n>
void int64sFrom(const lineWords& words, int first, std::array<long long, n>& values) {
  for (std::size_t i = 0; i < n; ++i) {
    values[i] = parseInt64(words.copyAt(first + static_cast<int>(i)));
  }
}

template <std::size_t n>
void doublesFrom(const lineWords& words, int first, std::array<double, n>& values) {
  for (std::size_t i = 0; i < n; ++i) {
    values[i] = parseDouble(words.copyAt(first + static_cast<int>(i)));
  }
}

template <std::size_t n>
void flagsFrom(const lineWords& words, int first, std::array<bool, n>& flags) {
  for (std::size_t i = 0; i < n; ++i) flags[i] = flagFromWord(words.copyAt(first + static_cast<int>(i)));
}

// The lines of one ".dat" file as its reader walks its records: each record line
// must hold its number of fields and then the file's marker, and a line of any
// other shape ends the program with the file's damaged-file report. An index past
// the end of the file gives its last line.
class datRecordReader {
 public:
  datRecordReader(const textList<50>& lines, std::string marker, std::string damagedMessage);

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
    intsFrom(*fields(index, static_cast<int>(n)), 0, into);
  }
  template <std::size_t n>
  void int64s(int index, std::array<long long, n>& into) const {
    int64sFrom(*fields(index, static_cast<int>(n)), 0, into);
  }
  template <std::size_t n>
  void doubles(int index, std::array<double, n>& into) const {
    doublesFrom(*fields(index, static_cast<int>(n)), 0, into);
  }
  template <std::size_t n>
  void flags(int index, std::array<bool, n>& into) const {
    flagsFrom(*fields(index, static_cast<int>(n)), 0, into);
  }

 private:
  const textList<50>& lines;
  const std::string marker;
  const std::string damagedMessage;
};
