// The test programs' main: GoogleTest's own, but where GoogleTest cannot start a
// death test's child (support/deathTestStart.h) the death tests, which all lie in
// suites named "...DeathTest", are left out, and the program says why.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "support/deathTestStart.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string whyNot;
  if (!deathTestsCanStart(whyNot)) {
    std::cout << deathTestsLeftOut << whyNot << std::endl;
    const std::string filter = GTEST_FLAG_GET(filter);
    const char* const joint = filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + joint + "*DeathTest.*");
  }
  return RUN_ALL_TESTS();
}
