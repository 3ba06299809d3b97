/*
 * Asks Windows for the words of a GetLastError() code as UTF-16 and passes them to
 * causeOfSystemWords, which turns them into UTF-8 and trims their ending.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/systemCause.h"

std::string systemCause(long long code) {
  const DWORD error = static_cast<DWORD>(code);
  wchar_t* words = nullptr;
  // Language 0: the thread's, the user's or the system's, whichever has the words.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  if (length == 0 || words == nullptr) return "unknown error " + std::to_string(error);
  // The units are copied out before LocalFree, because FormatMessageW allocated the buffer.
  const std::u16string units(words, words + length);
  LocalFree(words);
  return causeOfSystemWords(units);
}
