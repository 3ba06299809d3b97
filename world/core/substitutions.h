#pragma once
// Copies of a text with one character replaced by another everywhere. The ".dat"
// files keep blanks out of their blank-separated fields this way: the first of
// each pair before writing a field, the second after reading it back.
#include <string>

std::string blanksToDots(std::string text);
std::string dotsToBlanks(std::string text);
std::string blanksToUnderscores(std::string text);
std::string underscoresToBlanks(std::string text);
std::string blanksToBars(std::string text);
std::string barsToBlanks(std::string text);

// A field that has no substitute character: its blanks are escaped instead.
constexpr char noSubstitute = ' ';

// The word a text field is stored as: every blank becomes `substitute`, and every
// character that would not come back as itself is escaped with a '%' that a
// person editing the file can read: "%" and the substitute for the substitute
// itself, "%%" for '%', and for white space "%s" (a blank, in a field without
// substitute), "%t" (tab), "%r" (carriage return), "%v" (vertical tab), "%f"
// (form feed) and "%n" (line feed). A text holding none of these characters is
// stored exactly as the plain substitution stores it.
std::string storedWord(const std::string& text, char substitute);

// The text a stored word stands for: the exact reverse of `storedWord`. A '%'
// that begins none of the sequences above stands for itself.
std::string storedText(const std::string& word, char substitute);
