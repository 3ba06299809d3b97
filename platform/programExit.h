#pragma once
// The one way the programs end early: output is flushed first, so nothing the
// user was told is lost.
[[noreturn]] void endProgram(int exitCode);
