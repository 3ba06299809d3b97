#pragma once
// The Windows file calls that another program's hold on a file may refuse for a
// moment (a sharing or lock violation, or "access denied" while a removal is
// still pending), tried again as platform/heldFileRetry.h says. Only the
// platform's Windows files include it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>

#include "platform/heldFileRetry.h"

inline bool refusedAsHeld(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// `call` gives whether the system's call succeeded; after a failure,
// GetLastError() is the last attempt's error.
template <typename systemCall>
bool callRetriedWhileHeld(systemCall call) {
  DWORD error = 0;
  const bool done = retriedWhileHeld(
      [&] {
        if (call()) return true;
        error = GetLastError();
        return false;
      },
      [&] { return refusedAsHeld(error); },
      [](std::chrono::milliseconds pause) { Sleep(static_cast<DWORD>(pause.count())); });
  if (!done) SetLastError(error);
  return done;
}

// CreateFileW, tried again while the file is held.
inline HANDLE createFileRetried(const wchar_t* name, DWORD access, DWORD sharing, DWORD disposition, DWORD flags) {
  HANDLE handle = INVALID_HANDLE_VALUE;
  callRetriedWhileHeld([&] {
    handle = CreateFileW(name, access, sharing, nullptr, disposition, flags, nullptr);
    return handle != INVALID_HANDLE_VALUE;
  });
  return handle;
}
