#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "platform/folderLock.h"

// A byte-range lock on the open file: it conflicts with any other handle, of
// this process or another, and Windows releases it when the process ends. The
// file is not shared for deletion, so nobody removes it under a run.
folderLock::folderLock(const std::string& name) {
  const HANDLE file = CreateFileW(std::filesystem::path(name).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = std::error_code(static_cast<int>(GetLastError()), std::system_category()).message();
    return;
  }
  OVERLAPPED range = {};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION) {
      state = outcome::heldByAnother;
    } else {
      why = std::error_code(static_cast<int>(error), std::system_category()).message();
    }
    return;
  }
  handle = reinterpret_cast<std::intptr_t>(file);
  state = outcome::taken;
}

folderLock::~folderLock() {
  if (state != outcome::taken) return;
  const HANDLE file = reinterpret_cast<HANDLE>(handle);
  OVERLAPPED range = {};
  UnlockFileEx(file, 0, 1, 0, &range);
  CloseHandle(file);
}
