#include "nextmission/landedActors.h"

#include <vector>

#include "nextmission/killLogLine.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

namespace {

// Whether `word` occurs in `text` (an empty word never does), in time that grows
// with the sum of their lengths. A plain search starts a comparison afresh at
// every place, so a long word that nearly fits at each place of a long name costs
// the product of the two.
bool holdsWord(const std::string& text, const std::string& word) {
  if (word.empty()) return false;
  std::size_t i = text.find(word[0]);
  if (i == std::string::npos || text.size() - i < word.size()) return false;
  // border[k]: the length of the longest proper start of word[0..k] that also ends it.
  std::vector<std::size_t> border(word.size(), 0);
  for (std::size_t k = 1, matched = 0; k < word.size(); ++k) {
    while (matched > 0 && word[k] != word[matched]) matched = border[matched - 1];
    if (word[k] == word[matched]) ++matched;
    border[k] = matched;
  }
  for (std::size_t matched = 0; i < text.size(); ++i) {
    if (matched == 0) {
      // With nothing matched only the word's first character can begin a match:
      // the search for it passes over the rest quickly, as a plain search would.
      i = text.find(word[0], i);
      if (i == std::string::npos || text.size() - i < word.size()) return false;
    }
    while (matched > 0 && text[i] != word[matched]) matched = border[matched - 1];
    if (text[i] == word[matched]) ++matched;
    if (matched == word.size()) return true;
  }
  return false;
}

}  // namespace

landedActors::landedActors() { read(); }

void landedActors::read() {
  forEachTextLine(killLogFileName, [this](std::string& line) {
    if (lineContains(line, "Landed")) words.addCopy(firstWordOf(line));
  });
}

bool landedActors::contains(const std::string& name) const {
  for (int i = 0; i < words.count(); ++i) {
    if (holdsWord(name, words.at(i))) return true;
  }
  return false;
}
