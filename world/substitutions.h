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
