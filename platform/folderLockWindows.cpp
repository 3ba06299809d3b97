#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>


#include "platform/fileEntry.h"
#include "platform/folderLock.h"
#include "platform/heldFileCallsWindows.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace {

// A file on disk that is no folder and no link (a cloud drive's placeholder is a file).
bool regularFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information = {};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)) return false;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  return GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) &&
         !reparsePointIsLink(information.dwFileAttributes, tag.ReparseTag);
}

}  // namespace

// A byte-range lock on the open file: it conflicts with any other handle, of
// this process or another, and Windows releases it when the process ends. The
// file is opened as itself (a link in its place is not followed) and not shared
// for deletion, so nobody removes or replaces it under a run.
folderLock::folderLock(const std::string& name) : name(name) {
  const HANDLE file = createFileRetried(systemPath(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    step = "opened";
    why = isLink(name) ? std::string("it is a link") : systemCause(error);
    return;
  }
  if (!regularFile(file)) {
    CloseHandle(file);
    step = "opened";
    why = isLink(name) ? "it is a link" : "it is not a regular file";
    return;
  }
  OVERLAPPED range = {};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION) {
      state = outcome::heldByAnother;
    } else {
      step = "locked";
      why = systemCause(error);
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

// The open file cannot be removed or renamed over (it is not shared for
// deletion), so what was locked keeps its name.
bool folderLock::stillHeld() const { return state == outcome::taken; }
