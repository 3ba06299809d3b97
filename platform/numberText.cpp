#include "platform/numberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipWhiteSpace(const std::string& text, std::size_t from) {
  while (from < text.size() && isWhiteSpace(text[from])) ++from;
  return from;
}

std::size_t skipDigits(const std::string& text, std::size_t from) {
  while (from < text.size() && isDigit(text[from])) ++from;
  return from;
}

// Accumulates leading digits with saturation, so no input can overflow.
long long parseSaturated(const std::string& text, long long lowest, long long highest) {
  std::size_t i = skipWhiteSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    } else {
      value = value > (highest - digit) / 10 ? highest : value * 10 + digit;
    }
  }
  return value;
}

// The whole text is an optional sign and decimal digits, with white space around
// them only, and its value lies within [lowest, highest].
std::optional<long long> wholeNumberWithin(const std::string& text, long long lowest,
                                           long long highest) {
  std::size_t i = skipWhiteSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t end = skipDigits(text, i);
  if (end == i || skipWhiteSpace(text, end) != text.size()) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      if (value < (lowest + digit) / 10) return std::nullopt;
      value = value * 10 - digit;
    } else {
      if (value > (highest - digit) / 10) return std::nullopt;
      value = value * 10 + digit;
    }
  }
  return value;
}

// The end of the decimal number that starts at `from`: an optional sign, digits
// with an optional decimal point (at least one digit in all), and an exponent
// when digits follow its 'e'. `from` itself when no number starts there; "inf"
// and "nan" are no decimal numbers.
std::size_t decimalEnd(const std::string& text, std::size_t from) {
  std::size_t i = from;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = skipDigits(text, i);
  std::size_t digits = i - integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionEnd = skipDigits(text, i + 1);
    digits += fractionEnd - (i + 1);
    i = fractionEnd;
  }
  if (digits == 0) return from;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = skipDigits(text, exponent);
    if (exponentEnd > exponent) i = exponentEnd;
  }
  return i;
}

// The power of ten of the first significant digit of a nonzero decimal number as
// `decimalEnd` delimits it; it tells a number too small for a double from one too
// large. Exponents are held far beyond either end, so that nothing overflows.
long long leadingPower(const std::string& number) {
  constexpr long long farBeyond = 1000000000000LL;
  std::size_t i = 0;
  if (number[i] == '+' || number[i] == '-') ++i;
  while (i < number.size() && number[i] == '0') ++i;
  const std::size_t integerEnd = skipDigits(number, i);
  long long power = static_cast<long long>(integerEnd - i) - 1;
  i = integerEnd;
  if (i < number.size() && number[i] == '.') {
    ++i;
    if (power < 0) {
      const std::size_t firstNonZero = std::min(number.find_first_not_of('0', i), number.size());
      power = -static_cast<long long>(firstNonZero - i) - 1;
    }
    i = skipDigits(number, i);
  }
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool negative = number[i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    long long exponent = 0;
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), farBeyond);
    power += negative ? -exponent : exponent;
  }
  return power;
}

// Converts a decimal number as `decimalEnd` delimits it; false when it is too
// large for a double. One too small for a double gives 0.
bool convertDecimal(const std::string& number, double& value) {
  const char* first = number.data();
  const char* last = first + number.size();
  const auto result = std::from_chars(*first == '+' ? first + 1 : first, last, value);
  if (result.ec == std::errc()) return true;
  if (leadingPower(number) >= 0) return false;
  value = *first == '-' ? -0.0 : 0.0;
  return true;
}

}  // namespace

int parseInt(const std::string& text) {
  return static_cast<int>(
      parseSaturated(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

long long parseInt64(const std::string& text) {
  return parseSaturated(text, std::numeric_limits<long long>::min(),
                        std::numeric_limits<long long>::max());
}

double parseDouble(const std::string& text, std::size_t from) {
  std::size_t i = skipWhiteSpace(text, from);
  if (i < text.size() && text[i] == '+') ++i;
  if (i >= text.size()) return 0.0;
  double value = 0.0;
  const char* first = text.data() + i;
  const auto result = std::from_chars(first, text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small underflows to zero, too large to infinity, as the C library does.
    const std::string matched(first, result.ptr);
    const std::size_t exponent = matched.find_first_of("eE");
    const bool tiny = exponent != std::string::npos && exponent + 1 < matched.size() &&
                      matched[exponent + 1] == '-';
    const bool negative = *first == '-';
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
  }
  if (result.ec != std::errc()) return 0.0;
  return value;
}

std::optional<int> intField(const std::string& text) {
  const auto value =
      wholeNumberWithin(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<long long> int64Field(const std::string& text) {
  return wholeNumberWithin(text, std::numeric_limits<long long>::min(),
                           std::numeric_limits<long long>::max());
}

std::optional<bool> flagField(const std::string& text) {
  std::size_t i = skipWhiteSpace(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t end = skipDigits(text, i);
  if (end == i || skipWhiteSpace(text, end) != text.size()) return std::nullopt;
  return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i),
                     text.begin() + static_cast<std::ptrdiff_t>(end), [](char c) { return c != '0'; });
}

std::optional<double> doubleField(const std::string& text) {
  const std::size_t i = skipWhiteSpace(text, 0);
  const std::size_t end = decimalEnd(text, i);
  if (end == i || skipWhiteSpace(text, end) != text.size()) return std::nullopt;
  double value = 0.0;
  if (!convertDecimal(text.substr(i, end - i), value)) return std::nullopt;
  return value;
}

namespace {

template <typename number>
std::string formatInteger(number value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string formatInt(int value) { return formatInteger(value); }

std::string formatInt64(long long value) { return formatInteger(value); }

std::string formatDouble(double value) {
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) {
    value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  }
  // The widest fixed form of a double has 309 integer digits.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}
