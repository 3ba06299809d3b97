#pragma once
// A short fingerprint of a file's content, to tell whether a file still holds
// what a commit left or expects in it (platform/commitJournal.h). Not a guard
// against deliberate forgery: a damaged or swapped file is what it catches.
#include <string>

// 16 lower-case hexadecimal digits, the same on every platform.
std::string contentChecksum(const std::string& bytes);
