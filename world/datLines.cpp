#include "world/datLines.h"

#include "world/noString.h"
#include "world/textLines.h"

bool isRecordLine(const std::string& line, int wordCount, const std::string& marker,
                  lineWords& words) {
  splitWords(line, words);
  return words.count() == wordCount && words.copyAt(wordCount - 1) == marker;
}

std::string fieldWord(const std::string& text) { return text.empty() ? noString : text; }

std::string recordLine(std::initializer_list<std::string> fields, const std::string& marker) {
  std::string line;
  for (const std::string& field : fields) line += fieldWord(field) + ' ';
  return line + marker;
}

bool flagFromWord(const std::string& word) { return parseInt64(word) != 0; }
