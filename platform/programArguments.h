#pragma once
// The arguments a program was started with, as UTF-8 texts (platform/utf8Text.h)
// like every name the programs hold: on Windows as the system gives them, in
// UTF-16, so that a name the ANSI code page cannot write ("Flüge-Битва.mis")
// arrives whole; elsewhere the bytes of `argv` as they are, the names' bytes on
// disk. The program's own name comes first.
#include <string>
#include <vector>

std::vector<std::string> programArguments(int argc, char** argv);
