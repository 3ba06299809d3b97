/*
 * Implements the plain character swaps and the escaped stored words. storedWord writes each
 * character as the substitute, a '%' escape or itself. storedText reads one character at a time
 * and consumes a second one after a '%' that begins an escape.
 */
#include "world/core/substitutions.h"

#include <algorithm>

namespace {

const char escape = '%';

std::string replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// The letter that follows the escape for a white-space character; 0 for any other.
char whiteSpaceLetter(char c) {
  switch (c) {
    case ' ': return 's';
    case '\t': return 't';
    case '\r': return 'r';
    case '\v': return 'v';
    case '\f': return 'f';
    case '\n': return 'n';
    default: return 0;
  }
}

// The white-space character an escaped letter stands for; 0 for any other letter.
char whiteSpaceOf(char letter) {
  switch (letter) {
    case 's': return ' ';
    case 't': return '\t';
    case 'r': return '\r';
    case 'v': return '\v';
    case 'f': return '\f';
    case 'n': return '\n';
    default: return 0;
  }
}

}  // namespace

std::string blanksToDots(std::string text) { return replaced(std::move(text), ' ', '.'); }
std::string dotsToBlanks(std::string text) { return replaced(std::move(text), '.', ' '); }
std::string blanksToUnderscores(std::string text) { return replaced(std::move(text), ' ', '_'); }
std::string underscoresToBlanks(std::string text) { return replaced(std::move(text), '_', ' '); }
std::string blanksToBars(std::string text) { return replaced(std::move(text), ' ', '|'); }
std::string barsToBlanks(std::string text) { return replaced(std::move(text), '|', ' '); }

std::string storedWord(const std::string& text, char substitute) {
  std::string word;
  word.reserve(text.size());
  for (char c : text) {
    // With noSubstitute, a blank skips this branch and reaches the white-space case, becoming
    // "%s".
    if (c == ' ' && substitute != noSubstitute) {
      word += substitute;
    } else if (whiteSpaceLetter(c) != 0) {
      word += escape;
      word += whiteSpaceLetter(c);
    } else if (c == substitute || c == escape) {
      word += escape;
      word += c;
    } else {
      word += c;
    }
  }
  return word;
}

std::string storedText(const std::string& word, char substitute) {
  std::string text;
  text.reserve(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    // A bare substitute always reads as a blank. An escaped substitute never reaches this test,
    // because the '%' before it consumes it.
    if (c == substitute) {
      text += ' ';
      continue;
    }
    // Past the end, '\0' matches no escape, so a trailing '%' stands for itself, as in "100%".
    const char next = i + 1 < word.size() ? word[i + 1] : '\0';
    if (c == escape && (next == escape || (next == substitute && substitute != noSubstitute))) {
      text += next;
      ++i;
    } else if (c == escape && whiteSpaceOf(next) != 0) {
      text += whiteSpaceOf(next);
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}
