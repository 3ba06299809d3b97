/*
 * Each function returns its argument with every occurrence of one character swapped for another,
 * using std::replace over the whole string.
 */
#include "world/substitutions.h"

#include <algorithm>

namespace {
std::string replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}
}  // namespace

// A pair undoes itself only when the text lacked the target character: "a.b c" goes to "a.b.c" and
// back to "a b c".
std::string blanksToDots(std::string text) { return replaced(std::move(text), ' ', '.'); }
std::string dotsToBlanks(std::string text) { return replaced(std::move(text), '.', ' '); }
std::string blanksToUnderscores(std::string text) { return replaced(std::move(text), ' ', '_'); }
std::string underscoresToBlanks(std::string text) { return replaced(std::move(text), '_', ' '); }
std::string blanksToBars(std::string text) { return replaced(std::move(text), ' ', '|'); }
std::string barsToBlanks(std::string text) { return replaced(std::move(text), '|', ' '); }
