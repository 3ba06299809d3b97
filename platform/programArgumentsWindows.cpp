#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "platform/programArguments.h"
#include "platform/utf8Text.h"

// `argv` holds the arguments in the ANSI code page, each letter it cannot write
// turned into '?'; the command line itself is UTF-16. It is split by the
// system's rules, which agree with the C library's for any name of a file;
// should that fail (no memory), `argv` is all there is.
std::vector<std::string> programArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int k = 0; k < count; ++k) {
    arguments.push_back(textOfUtf16(std::u16string(wide[k], wide[k] + std::wcslen(wide[k]))));
  }
  LocalFree(wide);
  return arguments;
}
