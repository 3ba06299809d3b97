#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <iostream>

#include "platform/systemConsole.h"
#include "platform/utf16ConsoleBuffers.h"
#include "platform/utf8Text.h"

namespace {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// Whether std::cin reads the console itself, through the UTF-16 buffer.
bool readsConsole = false;

// Bytes of the code page as UTF-16; false when they are not text of it.
bool utf16OfCodePage(UINT codePage, const std::string& bytes, std::u16string& units) {
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (needed <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, &wide[0], needed);
  units.assign(wide.begin(), wide.end());
  return true;
}

// The code page of the console's narrow text, or the system's when there is no console.
UINT codePageOf(UINT consoleCodePage) { return consoleCodePage != 0 ? consoleCodePage : GetACP(); }

}  // namespace

// The buffers live as long as the process: std::cout is flushed at its very end,
// after every other static object has gone.
void useSystemConsole() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (isConsole(input)) {
    static auto* buffer = new utf16InputBuffer([input](std::u16string& piece) {
      wchar_t units[4096];
      DWORD got = 0;
      if (!ReadConsoleW(input, units, 4096, &got, nullptr)) return false;
      piece.assign(units, units + got);
      return true;
    });
    std::cin.rdbuf(buffer);
    readsConsole = true;
  }
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (isConsole(output)) {
    static auto* buffer = new utf16OutputBuffer(
        [output](const std::u16string& text) {
          std::size_t done = 0;
          while (done < text.size()) {
            const std::wstring wide(text.begin() + static_cast<std::ptrdiff_t>(done), text.end());
            DWORD written = 0;
            if (!WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) ||
                written == 0) {
              return false;
            }
            done += written;
          }
          return true;
        },
        [](const std::string& bytes) {
          std::u16string units;
          if (!utf16OfCodePage(codePageOf(GetConsoleOutputCP()), bytes, units)) {
            units.assign(bytes.size(), u'?');
          }
          return units;
        });
    std::cout.rdbuf(buffer);
  }
}

bool typedNameAsText(std::string& name) {
  return readsConsole || answeredNameAsText(name, codePageOf(GetConsoleCP()));
}

bool answeredNameAsText(std::string& name, unsigned codePage) {
  return isUtf8Text(name) || textOfCodePage(codePage, name, name);
}

bool textOfCodePage(unsigned codePage, const std::string& bytes, std::string& text) {
  std::u16string units;
  if (!utf16OfCodePage(codePage, bytes, units)) return false;
  text = textOfUtf16(units);
  return true;
}
