/*
 * Exercises three groups of number helpers. The loose readers (parseInt, parseInt64, parseDouble)
 * take the leading number of any text, give zero when there is none, and clamp integers that
 * overflow. The field readers (intField, int64Field, flagField, doubleField) accept only text that
 * is wholly one number, allowing surrounding spaces, and give an empty optional for anything else.
 * The formatters write fixed text with six decimals, and any non-finite value is written as a
 * finite one that reads back through doubleField.
 */
#include "platform/numberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

// parseInt skips leading whitespace, takes one optional sign, and then reads digits up to the
// first non-digit. So "1.9" stops at the '.' and gives 1, and "\t42 17" stops at the space and
// gives 42. Text with no digits gives 0, and values out of range are held at the int limits.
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

// Values beyond the int range are kept exactly in 64 bits, and only values past long long are held
// at its maximum.
TEST(numberText, sixtyFourBitIntegersHoldCampaignTimes) {
  EXPECT_EQ(parseInt64("-946684800"), -946684800LL);
  EXPECT_EQ(parseInt64("253402300799"), 253402300799LL);
  EXPECT_EQ(parseInt64("99999999999999999999"), std::numeric_limits<long long>::max());
  EXPECT_EQ(parseInt64("x"), 0);
}

// parseDouble starts reading at the given offset, so "x 45.5" read from offset 2 gives 45.5, and
// an offset past the end gives 0. Underflow such as 1e-400 gives 0, and overflow gives infinity
// with the sign kept.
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

// Unlike parseInt there is no clamping: "2147483648" fails intField but fits int64Field, and
// "9223372036854775808" fails both. Leading zeros and one sign are allowed. Inner spaces,
// decimals, exponents and hex make the field empty.
TEST(numberText, integerFieldsAreWholeNumbersWithinTheirRange) {
  const struct {
    const char* text;
    std::optional<long long> asInt;  // empty: not an int field
    std::optional<long long> asInt64;
  } cases[] = {
      {"12", 12, 12},
      {" -12 ", -12, -12},
      {"+5", 5, 5},
      {"007", 7, 7},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", -2147483648LL, -2147483648LL},
      {"2147483648", {}, 2147483648LL},
      {"-2147483649", {}, -2147483649LL},
      {"9223372036854775807", {}, std::numeric_limits<long long>::max()},
      {"-9223372036854775808", {}, std::numeric_limits<long long>::min()},
      {"9223372036854775808", {}, {}},
      {"", {}, {}},
      {"-", {}, {}},
      {"+-5", {}, {}},
      {"12a", {}, {}},
      {"1 2", {}, {}},
      {"1.5", {}, {}},
      {"1e3", {}, {}},
      {"0x10", {}, {}},
      {"ninethousand", {}, {}},
  };
  for (const auto& c : cases) {
    const std::optional<int> asInt = intField(c.text);
    // The int result is widened to optional<long long> so it compares against the same column type
    // as int64Field.
    EXPECT_EQ(asInt ? std::optional<long long>(*asInt) : std::nullopt, c.asInt) << c.text;
    EXPECT_EQ(int64Field(c.text), c.asInt64) << c.text;
  }
}

// flagField is false only for a value of zero, so "000" is false. A digit string too long for any
// integer is still true, which means it is not limited by overflow. Anything that is not a whole
// number is empty.
TEST(numberText, aFlagFieldIsAnyWholeNumberSetUnlessZero) {
  const struct {
    const char* text;
    std::optional<bool> expected;
  } cases[] = {
      {"0", false}, {"1", true},   {"2", true},     {"-1", true}, {"000", false},
      {"99999999999999999999999", true}, {"x", {}}, {"", {}},   {"1.0", {}},  {"nan", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(flagField(c.text), c.expected) << c.text;
}

// Exponents and a bare leading or trailing point are accepted, and underflow rounds to 0. Text
// that names or overflows to a non-finite value is rejected, such as "inf", "nan", "1e999", or a 1
// followed by 400 zeros. Hex, a comma, a second point and trailing letters are also rejected.
TEST(numberText, aDoubleFieldIsAFiniteDecimalNumber) {
  const struct {
    std::string text;
    std::optional<double> expected;
  } cases[] = {
      {"9000.000000", 9000.0},
      {"9000", 9000.0},
      {"9000.5", 9000.5},
      {" -12.25 ", -12.25},
      {"+0.25", 0.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"-2.5E-2", -0.025},
      {"1e-400", 0.0},
      {formatDouble(std::numeric_limits<double>::max()), std::numeric_limits<double>::max()},
      {"ninethousand", {}},
      {"inf", {}},
      {"-inf", {}},
      {"infinity", {}},
      {"nan", {}},
      {"-nan", {}},
      {"1e999", {}},
      {"-1e999", {}},
      {"1" + std::string(400, '0'), {}},
      {"0x10", {}},
      {"5abc", {}},
      {"1e", {}},
      {"1,5", {}},
      {"1.5.6", {}},
      {".", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(doubleField(c.text), c.expected) << c.text;
}

// Doubles are always written with six decimals and rounded, so 0.0000015 gives "0.000002" and
// 0.0000004 gives "0.000000".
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

// Because NaN of either sign is written as zero and infinity as the largest finite value with its
// sign, written text never parses back to a non-finite value.
TEST(numberText, aValueThatIsNotFiniteIsWrittenAsTheNearestFiniteOne) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(formatDouble(std::numeric_limits<double>::quiet_NaN()), "0.000000");
  EXPECT_EQ(formatDouble(-std::numeric_limits<double>::quiet_NaN()), "0.000000");
  EXPECT_EQ(formatDouble(std::numeric_limits<double>::infinity()), formatDouble(largest));
  EXPECT_EQ(formatDouble(-std::numeric_limits<double>::infinity()), formatDouble(-largest));
  EXPECT_EQ(doubleField(formatDouble(-std::numeric_limits<double>::infinity())), -largest);
}
