/*
 * Calls the standard library's file, removal, rename and number-formatting functions directly,
 * outside the platform layer.
 */
#include <cstdio>
#include <fstream>
std::ofstream journal(name);
std::FILE* file = std::fopen(name.c_str(), "rb");
std::remove(name.c_str());
rename(from.c_str(), to.c_str());
std::snprintf(text, sizeof text, "%d", count);
names.remove(name);
words.erase(std::remove(words.begin(), words.end(), ""), words.end());
