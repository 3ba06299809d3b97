#include "world/substitutions.h"

#include <gtest/gtest.h>

TEST(substitutions, replaceOneCharacterEverywhereAndLeaveTheRest) {
  const std::string text = "a b.c_d|e  f";
  EXPECT_EQ(blanksToDots(text), "a.b.c_d|e..f");
  EXPECT_EQ(dotsToBlanks(text), "a b c_d|e  f");
  EXPECT_EQ(blanksToUnderscores(text), "a_b.c_d|e__f");
  EXPECT_EQ(underscoresToBlanks(text), "a b.c d|e  f");
  EXPECT_EQ(blanksToBars(text), "a|b.c_d|e||f");
  EXPECT_EQ(barsToBlanks(text), "a b.c_d e  f");
  EXPECT_EQ(text, "a b.c_d|e  f");
  EXPECT_EQ(blanksToDots("none"), "none");
  EXPECT_EQ(underscoresToBlanks("AP-21,_num_pad_5"), "AP-21, num pad 5");
}
