#include "platform/programExit.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "platform/console.h"

void endProgram(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::exit(exitCode);
}

namespace {

int stopped(const std::string& why) {
  try {
    console& dialogue = console::active();
    dialogue.print("\nThe program stopped: " + why + "\n");
    dialogue.waitForC();
  } catch (...) {
    // Whatever keeps the user from being told must not keep the program from ending.
  }
  return 1;
}

}  // namespace

int runToTheEnd(const std::function<int()>& road) {
  try {
    return road();
  } catch (const std::exception& error) {
    return stopped(error.what());
  } catch (...) {
    return stopped("an unknown error");
  }
}
