#include "platform/programExit.h"

#include <cstdlib>
#include <iostream>

void endProgram(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::exit(exitCode);
}
