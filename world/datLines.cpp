/*
 * Builds and checks the record lines of the ".dat" files. recordLine writes each field's word
 * followed by a blank, then the marker. isRecordLine splits a line and checks its word count and
 * final marker. datRecordReader applies these checks to a file's lines and sends every failed
 * check to that file's damaged-file report.
 */
#include "world/datLines.h"

#include <utility>

#include "platform/damagedFileReport.h"
#include "world/noString.h"
#include "world/textLines.h"

bool isRecordLine(const std::string& line, int wordCount, const std::string& marker,
                  lineWords& words) {
  words.split(line);
  // wordCount includes the marker, so a record of four fields is checked with 5 and the marker
  // must sit at index 4.
  return words.count() == wordCount && words.is(wordCount - 1, marker);
}

std::string fieldWord(const std::string& text) { return text.empty() ? noString : text; }

std::string recordLine(std::initializer_list<std::string> fields, const std::string& marker) {
  std::string line;
  for (const std::string& field : fields) line += fieldWord(field) + ' ';
  return line + marker;
}

datRecordReader::datRecordReader(const textView& lines, std::string marker,
                                 std::string damagedMessage)
    : lines(lines), marker(std::move(marker)), damagedMessage(std::move(damagedMessage)) {}

std::unique_ptr<lineWords> datRecordReader::fields(int index, int fieldCount) const {
  auto words = std::make_unique<lineWords>();
  // fieldCount + 1 makes room for the trailing marker word.
  if (!isRecordLine(lines.at(index), fieldCount + 1, marker, *words)) damaged();
  return words;
}

void datRecordReader::separator(int index, const std::string& separatorLine) const {
  if (lines.at(index) != separatorLine) damaged();
}

int datRecordReader::intAt(const lineWords& words, int index) const {
  const auto value = intField(words.copyAt(index));
  // damaged is declared [[noreturn]], so *value is read only when the field parsed.
  if (!value) damaged();
  return *value;
}

void datRecordReader::damaged() const { reportDamagedFile(damagedMessage); }
