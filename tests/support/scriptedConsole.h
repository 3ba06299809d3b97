#pragma once
// A console whose answers come from a script and whose output is kept as text;
// it is the active console for as long as it lives.
#include <sstream>
#include <string>

#include "platform/console.h"

class scriptedConsole {
 public:
  explicit scriptedConsole(const std::string& answers = "");
  // Answers as a file of answers written in a Windows code page gives them: the
  // names in them are taken as the system's console takes such a file's.
  scriptedConsole(const std::string& answers, unsigned answersCodePage);
  ~scriptedConsole();
  scriptedConsole(const scriptedConsole&) = delete;
  scriptedConsole& operator=(const scriptedConsole&) = delete;

  std::string printed() const { return output.str(); }
  console& dialogue() { return wrapped; }

 private:
  std::istringstream input;
  std::ostringstream output;
  console wrapped;
};

// A console for death tests: answers from a script, output to standard error,
// where the death test's pattern can see it.
class scriptedErrorConsole {
 public:
  explicit scriptedErrorConsole(const std::string& answers = "");
  ~scriptedErrorConsole();
  scriptedErrorConsole(const scriptedErrorConsole&) = delete;
  scriptedErrorConsole& operator=(const scriptedErrorConsole&) = delete;

 private:
  std::istringstream input;
  console wrapped;
};
