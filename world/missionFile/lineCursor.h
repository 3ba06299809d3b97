#pragma once
// Walks a mission line from blank to blank and reads numbers where it stands,
// the way the simulator's lines are laid out (words separated by single blanks).
// Every move stops at the end of the line, so a short line never reads outside it.
#include <cstddef>
#include <string>

class lineCursor {
 public:
  lineCursor(const std::string& line, std::size_t start = 0);

  // A decimal number at the cursor (leading white space skipped); 0 when none.
  double readNumber() const;
  // Moves to just after the next blank at or after the cursor; to the end when none follows.
  void step();
  // Moves to just after the first blank at or after `from`.
  void stepFrom(std::size_t from);
  // Moves to `offset` characters past the first `mark` at or after the cursor.
  void skipPast(char mark, std::size_t offset);

  std::size_t where() const { return at; }
  // The text from the cursor to the end of the line.
  std::string rest() const { return line.substr(at); }

 private:
  const std::string& line;
  std::size_t at;
};
