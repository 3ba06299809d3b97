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
// <cause>") for every outcome of a reading but `read` and `missing`: an entry
// that is there but cannot be read (a folder, a pipe or a device, a file this
// user may not read or another program holds, a read that failed part-way, a
// file larger than any a run reads) is never taken for a missing file, which a
// run would build anew or ask for.
void refuseUnreadable(const std::string& name, fileReadOutcome outcome, const std::string& cause);
