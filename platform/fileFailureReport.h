#pragma once
// A campaign file that could not be written, copied or removed: one console line
// names it and the cause, the program waits for 'c' and ends with exit code 1.
#include <string>

// Prints "<name> could not be <done>: <cause>" ("pilotLogBook could not be
// written: No space left on device").
[[noreturn]] void reportFileFailure(const std::string& name, const std::string& done, const std::string& cause);
