/*
 * Builds briefing sentences by replacing each {key} in a pattern with the matching field of
 * sentencePieces. Also turns positions and road points into grid names, read through
 * stateFileName, with blanks for underscores.
 */
#include "generator/briefingText.h"

#include "world/core/campaignFileNames.h"
#include "world/core/substitutions.h"
#include "world/map/gridName.h"

namespace {

// An unknown key yields nullptr, and fillSentence then copies the braces and key into the sentence
// unchanged.
const std::string* pieceNamed(const std::string& key, const sentencePieces& p) {
  if (key == "home") return &p.home;
  if (key == "grid") return &p.grid;
  if (key == "name") return &p.name;
  if (key == "blankedName") return &p.blankedName;
  if (key == "tag") return &p.tag;
  if (key == "kind") return &p.kind;
  if (key == "positionGrid") return &p.positionGrid;
  if (key == "support") return &p.support;
  if (key == "start") return &p.start;
  if (key == "end") return &p.end;
  if (key == "target") return &p.target;
  if (key == "base") return &p.base;
  if (key == "altitude") return &p.altitude;
  return nullptr;
}

}  // namespace

std::string fillSentence(const std::string& pattern, const sentencePieces& pieces) {
  std::string sentence;
  std::size_t from = 0;
  while (from < pattern.size()) {
    // The key is the exact text between '{' and the next '}', so "{ home}" is not matched. If a
    // '{' has no closing '}', or there is no '{' at all, the loop stops and the rest is appended
    // verbatim.
    const std::size_t open = pattern.find('{', from);
    const std::size_t close = open == std::string::npos ? open : pattern.find('}', open);
    if (close == std::string::npos) break;
    sentence.append(pattern, from, open - from);
    const std::string* piece = pieceNamed(pattern.substr(open + 1, close - open - 1), pieces);
    if (piece) {
      sentence += *piece;
    } else {
      sentence.append(pattern, open, close - open + 1);
    }
    // Scanning resumes after the closing brace and never rescans inserted pieces, so a name
    // containing braces is kept as it is.
    from = close + 1;
  }
  if (from < pattern.size()) sentence.append(pattern, from, std::string::npos);
  return sentence;
}

std::string gridText(const position& where) {
  // Each call runs the grid lookup on the state file again, with nothing cached here.
  return underscoresToBlanks(gridNameOfPosition(where, stateFileName));
}

std::string gridText(const roadPoint& point) {
  return underscoresToBlanks(gridNameOfRoadPoint(point, stateFileName));
}
