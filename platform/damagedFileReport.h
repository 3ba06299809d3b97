#pragma once
// A campaign file that its reader cannot accept: the user is told which file to
// delete, the program waits for 'c' and ends with exit code 1, having written nothing.
#include <string>

// `message` is the file's own text, such as "planes.dat file corrupt!".
[[noreturn]] void reportDamagedFile(const std::string& message);

// What the report prints before it waits for 'c'.
std::string damagedFileText(const std::string& message);
