#pragma once
// The ways the programs end early: output is flushed first, so nothing the user
// was told is lost.
#include <functional>

[[noreturn]] void endProgram(int exitCode);

// Runs a program's road and gives its exit code. An exception that escapes the
// road (no memory left, say) ends it with one line "The program stopped: <what>",
// the pause and exit code 1, never with an abort; what the road held but had not
// committed is dropped on the way out, so the files stay as its last commit left
// them.
int runToTheEnd(const std::function<int()>& road);
