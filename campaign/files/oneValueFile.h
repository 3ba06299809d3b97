#pragma once
// The small campaign files that hold one number and no line end ("mode",
// "MissionCount", "cBlitz"): read from their first line, rewritten whole. A first
// line that does not hold the file's number makes the file damaged.
#include <optional>
#include <string>

// The file's first line (empty for an empty file); false when it is missing.
bool readFirstLine(const std::string& path, std::string& line);

// The value of the line's first character as a decimal digit ("10" gives 1);
// empty when the line is empty or does not begin with a digit.
std::optional<int> firstDigitOf(const std::string& line);

// Whether the file opens and its first line begins with a digit, as "mode" and
// "cBlitz" must for their readers (campaign/files/modeFlag.h, blitzFlag.h).
bool beginsWithDigit(const std::string& path);

// Rewrites the file with the value in decimal and no line end.
void writeOneValue(const std::string& path, int value);
