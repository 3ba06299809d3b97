#pragma once
#include <array>
#include <string>

// The mark of an empty text slot in every record, file and name array.
inline const std::string noString = "NoString";

template <std::size_t n>
std::array<std::string, n> noStrings() {
  std::array<std::string, n> texts;
  texts.fill(noString);
  return texts;
}
