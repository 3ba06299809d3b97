#include "platform/numberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(numberText, integersTakeTheirLeadingDigitsAndNeverThrow) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12", 12},        {"  -7", -7},   {"+3", 3},          {"12abc", 12},
      {"abc", 0},        {"", 0},        {"-", 0},           {"1.9", 1},
      {"\t42 17", 42},   {"99999999999", std::numeric_limits<int>::max()},
      {"-99999999999", std::numeric_limits<int>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.expected) << c.text;
}

TEST(numberText, sixtyFourBitIntegersHoldCampaignTimes) {
  EXPECT_EQ(parseInt64("-946684800"), -946684800LL);
  EXPECT_EQ(parseInt64("253402300799"), 253402300799LL);
  EXPECT_EQ(parseInt64("99999999999999999999"), std::numeric_limits<long long>::max());
  EXPECT_EQ(parseInt64("x"), 0);
}

TEST(numberText, doublesReadTheLeadingNumberFromAnyPlace) {
  const struct {
    const char* text;
    std::size_t from;
    double expected;
  } cases[] = {
      {"100.00", 0, 100.0},      {"  -12.5e2 tail", 0, -1250.0}, {"+0.25", 0, 0.25},
      {"3.5.6", 0, 3.5},         {"abc", 0, 0.0},               {"", 0, 0.0},
      {"x 45.5", 2, 45.5},       {"x 45.5", 99, 0.0},           {"1e-400", 0, 0.0},
      {".5", 0, 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parseDouble(c.text, c.from), c.expected) << c.text;
  EXPECT_TRUE(std::isinf(parseDouble("1e400")));
  EXPECT_LT(parseDouble("-1e400"), 0);
}

TEST(numberText, wholeNumbersAreToldFromOtherText) {
  EXPECT_TRUE(isWholeNumber("12"));
  EXPECT_TRUE(isWholeNumber(" -12 "));
  EXPECT_FALSE(isWholeNumber(""));
  EXPECT_FALSE(isWholeNumber("12a"));
  EXPECT_FALSE(isWholeNumber("1 2"));
  EXPECT_FALSE(isWholeNumber("-"));
}

TEST(numberText, formatsMatchThePrintfForms) {
  EXPECT_EQ(formatInt(-42), "-42");
  EXPECT_EQ(formatInt64(-62135596800LL), "-62135596800");
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.0, "0.000000"},           {1.5, "1.500000"},     {-2.25, "-2.250000"},
      {123456.789, "123456.789000"}, {0.0000004, "0.000000"}, {0.0000015, "0.000002"},
      {1e20, "100000000000000000000.000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDouble(c.value), c.expected) << c.value;
}
