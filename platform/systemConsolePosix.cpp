#include "platform/systemConsole.h"

#include "platform/utf8Text.h"

// A terminal gives and takes the bytes of the names as they are on disk.
void useSystemConsole() {}

bool typedNameAsText(std::string&) { return true; }

bool answeredNameAsText(std::string& name, unsigned) { return isUtf8Text(name); }

bool textOfCodePage(unsigned, const std::string&, std::string&) { return false; }
