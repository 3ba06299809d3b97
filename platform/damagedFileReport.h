#pragma once
// A campaign file that its reader cannot accept: the user is told which file to
// delete, the program waits for 'c' and ends with exit code 1, having written nothing.
#include <string>

// `message` is the file's own text, such as "planes.dat file corrupt!".
[[noreturn]] void reportDamagedFile(const std::string& message);

// The same for a file that deleting would not mend: `advice` takes the place of
// the request to delete it.
[[noreturn]] void reportDamagedFile(const std::string& message, const std::string& advice);

// What the report prints before it waits for 'c'.
std::string damagedFileText(const std::string& message);
