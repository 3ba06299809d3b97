#include "platform/numberText.h"

#include <charconv>
#include <limits>

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

namespace {

std::size_t skipWhiteSpace(const std::string& text, std::size_t from) {
  while (from < text.size() && isWhiteSpace(text[from])) ++from;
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
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    } else {
      value = value > (highest - digit) / 10 ? highest : value * 10 + digit;
    }
  }
  return value;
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

bool isWholeNumber(const std::string& text) {
  std::size_t i = skipWhiteSpace(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t firstDigit = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == firstDigit) return false;
  return skipWhiteSpace(text, i) == text.size();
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
  // The widest fixed form of a double has 309 integer digits.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}
