/*
 * Implements the console dialogue over a pair of streams. active() returns the console given to
 * setActive, or else one on std::cin/std::cout that switches on the system console and checks
 * names through it. Every read flushes the output first, so a question shows before the wait, and
 * raises the static counters of activity and waits. A read that meets the end of input ends the
 * program through inputEnded.
 */
#include "platform/console.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "platform/programExit.h"
#include "platform/systemConsole.h"

const char* const consoleInputEndedMessage =
    "\nThe console input has ended before an answer was given; the program stops.\n";
const char* const unreadableNameMessage =
    "\nThe name typed could not be read: it is neither UTF-8 nor text of the console's code page.\n";

namespace {
console* activeConsole = nullptr;
}

console::console(std::istream& input, std::ostream& output) : input_(input), output_(output) {}

console::console(std::istream& input, std::ostream& output, unsigned answersCodePage)
    : input_(input), output_(output), names_(nameSource::answersInCodePage), answersCodePage_(answersCodePage) {}

console& console::active() {
  // Built on the first call of active(), even when a replacement is set, so useSystemConsole runs
  // at most once.
  static console& standard = []() -> console& {
    useSystemConsole();
    static console standardStreams(std::cin, std::cout);
    standardStreams.names_ = nameSource::systemConsole;
    return standardStreams;
  }();
  return activeConsole != nullptr ? *activeConsole : standard;
}

void console::setActive(console* replacement) { activeConsole = replacement; }

void console::print(const std::string& text) {
  ++activity_;
  output_ << text;
}

void console::inputEnded() {
  output_ << consoleInputEndedMessage;
  output_.flush();
  endProgram(1);
}

char console::readChar() {
  ++activity_;
  ++waits_;
  output_.flush();
  char answer = 0;
  if (!(input_ >> answer)) inputEnded();
  return answer;
}

std::string console::readWord() {
  ++activity_;
  ++waits_;
  output_.flush();
  std::string answer;
  if (!(input_ >> answer)) inputEnded();
  return answer;
}

template <typename number>
number console::readNumber() {
  ++activity_;
  ++waits_;
  output_.flush();
  for (;;) {
    number answer{};
    // A value out of the type's range, or text that is no number, sets the fail state. Unless the
    // input has ended, that state is cleared and the line is dropped: for "abc 5", the 5 is lost
    // too.
    if (input_ >> answer) {
      // Some libraries read "inf" and "nan"; no question can use them.
      if (std::isfinite(static_cast<double>(answer))) return answer;
    } else {
      if (input_.eof()) inputEnded();
      input_.clear();
    }
    // Also reached after an inf or nan answer, which is dropped with the rest of its line.
    input_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
}

int console::readInt() { return readNumber<int>(); }

double console::readDouble() { return readNumber<double>(); }

std::string console::readLine() {
  ++activity_;
  ++waits_;
  output_.flush();
  std::string line;
  if (!std::getline(input_, line)) inputEnded();
  // Drops the carriage return that a Windows line ending leaves before the newline.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string console::readName() { return asName(readLine()); }

std::string console::readNameWord() { return asName(readWord()); }

std::string console::asName(std::string typed) {
  bool text = true;
  switch (names_) {
    // Names from UTF-8 sources are not checked.
    case nameSource::utf8: break;
    case nameSource::systemConsole: text = typedNameAsText(typed); break;
    case nameSource::answersInCodePage: text = answeredNameAsText(typed, answersCodePage_); break;
  }
  if (!text) {
    output_ << unreadableNameMessage;
    // The pause lets the user read the message before the program ends.
    waitForC();
    endProgram(1);
  }
  return typed;
}

void console::discardRestOfLine() {
  ++activity_;
  input_.ignore(256, '\n');
}

void console::waitForC() {
  ++activity_;
  output_ << "Press 'c' and then ENTER to continue!\n";
  readUntilC();
}

bool console::readUntilC() {
  ++activity_;
  ++waits_;
  output_.flush();
  char typed = 0;
  // Every other character, including an upper-case 'C', is consumed; anything typed after the 'c'
  // stays in the input.
  while (input_ >> typed) {
    if (typed == 'c') return true;
  }
  return false;
}
