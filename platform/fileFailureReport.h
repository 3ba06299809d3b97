#pragma once
// A campaign file that could not be read, written, copied or removed: one
// console line names it and the cause, the program waits for 'c' and ends with
// exit code 1.
#include <string>

#include "platform/fileEntry.h"

// Prints "<name> could not be <done>: <cause>" ("pilotLogBook could not be
// written: No space left on device").
[[noreturn]] void reportFileFailure(const std::string& name, const std::string& done, const std::string& cause);

// Ends the program as `reportFileFailure` does ("<name> could not be read:
// <cause>") when a reading's outcome is one that no reader may pass over: a
// pipe, a device or the like in a file's place (taken for a missing file, it
// would let the run go on without it), a read that failed part-way, or a file
// larger than any a run reads ("File too large").
void refuseUnreadable(const std::string& name, fileReadOutcome outcome, const std::string& cause);
