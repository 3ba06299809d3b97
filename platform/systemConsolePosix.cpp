#include "platform/systemConsole.h"

// A terminal gives and takes the bytes of the names as they are on disk.
void useSystemConsole() {}

bool typedNameAsText(std::string&) { return true; }

bool textOfCodePage(unsigned, const std::string&, std::string&) { return false; }
