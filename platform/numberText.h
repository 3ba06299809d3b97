#pragma once
// Numbers as the campaign files hold them: base 10, read and written in the same
// form on every machine whatever its locale. Reading never throws: a field that
// does not start with a number gives 0, and a value too large for its type is
// held at the type's limit.
#include <cstddef>
#include <string>

// Leading white space, an optional sign, then the leading digits ("12abc" gives 12).
int parseInt(const std::string& text);
long long parseInt64(const std::string& text);

// A decimal floating-point number at `from` (leading white space skipped); reading
// stops at the first character that cannot continue the number.
double parseDouble(const std::string& text, std::size_t from = 0);

// True when the whole text (surrounding white space aside) is one decimal integer.
bool isWholeNumber(const std::string& text);

std::string formatInt(int value);          // "%d"
std::string formatInt64(long long value);  // "%lld"
std::string formatDouble(double value);    // "%f": six decimals

// The white space of the "C" locale: blank, tab, line feed, vertical tab, form feed, carriage return.
bool isWhiteSpace(char c);
