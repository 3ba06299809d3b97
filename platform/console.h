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

  // A whole line (a country, rank titles).
  std::string readLine();
  // The name of a file or folder, typed as a whole line, as UTF-8 text
  // (platform/pathText.h). A name that is text in no encoding the system's
  // console may give is reported in one line, and the program ends with exit
  // code 1.
  std::string readName();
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

  std::istream& input_;
  std::ostream& output_;
  bool systemConsole_ = false;  // names come in the system console's encoding
  static inline unsigned long long activity_ = 0;
  static inline unsigned long long waits_ = 0;
};

// The one line printed when the console input ends while an answer is needed.
extern const char* const consoleInputEndedMessage;
// The one line printed when a name typed is no text.
extern const char* const unreadableNameMessage;
