#pragma once
// The line shape shared by the campaign's ".dat" files: blank-separated fields,
// each followed by one blank, and a marker word of the file at the end of every
// record line; and the conversions of the fields to and from their words.
#include <array>
#include <cstddef>
#include <initializer_list>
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
