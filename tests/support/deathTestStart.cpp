/*
 * The check converts the test program's own path to the ANSI code page and reports any characters
 * lost on the way, since the header says GoogleTest starts a death test's child by that path.
 */
#include "support/deathTestStart.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

#include "platform/utf8Text.h"
#endif

const char* const deathTestsLeftOut = "Death tests left out: ";

#ifdef _WIN32

bool deathTestsCanStart(std::string& whyNot) {
  std::vector<wchar_t> path(32768);
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // A failed or truncated path lookup, or an ANSI code page that is UTF-8 itself, gives true,
  // since no conversion can be judged lost.
  if (length == 0 || length >= path.size() || GetACP() == CP_UTF8) return true;
  BOOL lost = FALSE;
  // The null buffer and zero size make this a size query only. WC_NO_BEST_FIT_CHARS sets `lost`
  // for any character the code page cannot write, instead of putting a look-alike in its place.
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), static_cast<int>(length), nullptr, 0, nullptr, &lost);
  if (!lost) return true;
  whyNot = "GoogleTest starts a death test's child by the program's path in the ANSI code page (" +
           std::to_string(GetACP()) + "), which cannot write " +
           textOfUtf16(std::u16string(path.data(), path.data() + length));
  return false;
}

#else

bool deathTestsCanStart(std::string&) { return true; }

#endif
