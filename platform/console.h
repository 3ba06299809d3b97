#pragma once
// The console dialogue of both programs. Every question and message goes through
// the active console, which the programs leave on std::cin/std::cout and tests
// replace by string streams.
//
// Console input can run out (a closed console, a script of answers that ends).
// A pause then ends as if 'c' had been typed; a question that needs an answer
// prints one line saying the input ended and ends the program with exit code 1.
#include <iosfwd>
#include <string>

class console {
 public:
  console(std::istream& input, std::ostream& output);
  // A console whose answers come from a file written in a Windows code page
  // (1252, 866, 936, ...), as the system's console takes such a file: a name in
  // it is UTF-8 when it is that, else text of `answersCodePage`.
  console(std::istream& input, std::ostream& output, unsigned answersCodePage);

  // The console the programs talk through: std::cin/std::cout unless replaced.
  static console& active();
  // Makes `replacement` the active console; nullptr gives std::cin/std::cout back.
  static void setActive(console* replacement);

  std::ostream& out() {
    ++activity_;
    return output_;
  }
  void print(const std::string& text);

  // Formatted reads: leading white space is skipped and the rest of the line stays.
  char readChar();
  std::string readWord();
  // A number; an answer that is not one (out of the type's range, or not finite)
  // is dropped with the rest of its line and the next answer is read.
  int readInt();
  double readDouble();

  // A whole line.
  std::string readLine();
  // A name typed as a whole line (a file's or folder's, a country's, a rank's
  // title), as UTF-8 text (platform/pathText.h), whether it was typed at the
  // console or given in a file of answers. A name that is text in no encoding
  // the system's console may give is reported in one line, and the program ends
  // with exit code 1.
  std::string readName();
  // The same for a name typed as one word (the pilot's, his service's).
  std::string readNameWord();
  // Drops the rest of the current input line, up to 256 characters.
  void discardRestOfLine();

  // "Press 'c' and then ENTER to continue!" and read until a lower-case 'c'.
  void waitForC();
  // Reads characters until a lower-case 'c' or the end of the input; false when
  // the input ended first.
  bool readUntilC();

  // How often any console has printed or read so far: a step that sees the count
  // unchanged has not talked to the user.
  static unsigned long long activity() { return activity_; }
  // How many answers any console has waited for so far: while the program waits,
  // the user may change its files (the databases are edited at such a pause).
  static unsigned long long waits() { return waits_; }

 private:
  [[noreturn]] void inputEnded();
  template <typename number>
  number readNumber();
  std::string asName(std::string typed);

  // How names arrive: as UTF-8 text (the tests' scripts), from the system's
  // console, or from a file of answers in a given code page.
  enum class nameSource { utf8, systemConsole, answersInCodePage };

  std::istream& input_;
  std::ostream& output_;
  nameSource names_ = nameSource::utf8;
  unsigned answersCodePage_ = 0;
  static inline unsigned long long activity_ = 0;
  static inline unsigned long long waits_ = 0;
};

// The one line printed when the console input ends while an answer is needed.
extern const char* const consoleInputEndedMessage;
// The one line printed when a name typed is no text.
extern const char* const unreadableNameMessage;
