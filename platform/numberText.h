#pragma once
// Numbers as the campaign files hold them: base 10, read and written in the same
// form on every machine whatever its locale. Reading never throws.
//
// Two ways of reading. The lenient one (`parseInt`, `parseDouble`) serves text
// that the programs only take numbers from, such as mission lines: it reads the
// number at the start of the text and gives 0 when none starts there.
//
// The strict one (`intField` and its kin) serves the fields of the campaign's own
// files, where a field that is not its number makes the file damaged: the whole
// text, white space around it aside, must be one number, or nothing is read.
//   - integers: an optional sign and decimal digits ("12", "+5", "-1", "007");
//     within the range of their type. "5abc", "1.5", "1e3" and "0x10" are none.
//   - flags: an integer of that form and of any length; any value but 0 sets it.
//   - doubles: an optional sign, digits with an optional decimal point, and an
//     optional exponent ("9000", "9000.000000", ".5", "5.", "1e3", "-2.5E-2");
//     the value must be finite, so "inf", "nan" and "1e999" are none, while a
//     value too small for a double reads as 0.
// Anything the programs write ("%d", "%lld", "%f") reads back so.
#include <cstddef>
#include <optional>
#include <string>

// Leading white space, an optional sign, then the leading digits ("12abc" gives
// 12); a value too large for the type is held at its limit.
int parseInt(const std::string& text);
long long parseInt64(const std::string& text);

// A floating-point number at `from` (leading white space skipped); reading stops
// at the first character that cannot continue the number. As the C library reads
// it: "inf" and "nan" give those values and a value too large gives infinity, so
// that a reader of mission lines can tell them (the front-line grid does).
double parseDouble(const std::string& text, std::size_t from = 0);

// The strict forms above; empty when the text is not such a number.
std::optional<int> intField(const std::string& text);
std::optional<long long> int64Field(const std::string& text);
std::optional<bool> flagField(const std::string& text);
std::optional<double> doubleField(const std::string& text);

std::string formatInt(int value);          // "%d"
std::string formatInt64(long long value);  // "%lld"
// "%f": six decimals. A value that is not finite (from a mission line that held
// none, or a sum beyond a double's range) is written as the nearest finite one,
// NaN as 0, so that no file holds "inf" or "nan" and every file reads back.
std::string formatDouble(double value);

// The white space of the "C" locale: blank, tab, line feed, vertical tab, form feed, carriage return.
bool isWhiteSpace(char c);
