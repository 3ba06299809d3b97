#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <system_error>

#include "platform/systemFiles.h"

namespace fs = std::filesystem;

namespace {

bool fail(std::string& cause) {
  cause = std::error_code(static_cast<int>(GetLastError()), std::system_category()).message();
  return false;
}

}  // namespace

bool systemFiles::writeFlushed(const fs::path& file, const std::string& content, std::string& cause) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return fail(cause);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0) {
      fail(cause);
      CloseHandle(handle);
      return false;
    }
    data += written;
    left -= written;
  }
  if (!FlushFileBuffers(handle)) {
    fail(cause);
    CloseHandle(handle);
    return false;
  }
  if (!CloseHandle(handle)) return fail(cause);
  return true;
}

bool systemFiles::replace(const fs::path& from, const fs::path& to, std::string& cause) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return fail(cause);
  }
  return true;
}

bool isLink(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Windows keeps a folder's entries durable with the file operations themselves
// (the rename above is written through).
void systemFiles::flushFolder(const fs::path&) {}
