#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/fileEntry.h"
#include "platform/heldFileCallsWindows.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"
#include "platform/systemFiles.h"

namespace {

bool fail(std::string& cause) {
  cause = systemCause(GetLastError());
  return false;
}

}  // namespace

bool systemFiles::writeFlushed(const std::string& file, const std::string& content, std::string& cause) {
  const HANDLE handle = createFileRetried(systemPath(file).c_str(), GENERIC_WRITE, 0, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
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

bool systemFiles::replace(const std::string& from, const std::string& to, std::string& cause) {
  const std::filesystem::path source = systemPath(from);
  const std::filesystem::path target = systemPath(to);
  if (!callRetriedWhileHeld([&] {
        return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      })) {
    return fail(cause);
  }
  return true;
}

namespace {

// std::filesystem on Windows looks through a link to tell whether it is there,
// so it would leave a link to nothing in place; the entry itself is removed here.
// A link to a folder (a junction) is removed as a folder, any other as a file.
bool removeEntry(const std::string& name, bool folderExpected, std::string& cause) {
  const entryKind kind = entryKindOf(name);
  if (kind == entryKind::none) return true;
  if (kind == entryKind::folder && !folderExpected) {
    cause = std::make_error_code(std::errc::is_a_directory).message();
    return false;
  }
  const std::filesystem::path path = systemPath(name);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool asFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (callRetriedWhileHeld([&] { return (asFolder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str())) != 0; })) {
    return true;
  }
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
  return fail(cause);
}

}  // namespace

bool systemFiles::remove(const std::string& file, std::string& cause) { return removeEntry(file, false, cause); }

bool systemFiles::removeFolder(const std::string& folder, std::string& cause) {
  return removeEntry(folder, true, cause);
}

bool replaceable(const std::string& path, std::string& cause) {
  const entryKind kind = entryKindOf(path);
  if (kind == entryKind::none || kind == entryKind::link) return true;
  const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    cause = std::make_error_code(std::errc::is_a_directory).message();
    return false;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    cause = std::make_error_code(std::errc::permission_denied).message();
    return false;
  }
  return true;
}

// Windows has no call by which a program flushes a folder. What makes the
// entries durable in order is the file system's own log: NTFS records every
// change of a folder's entries in its log in the order they happen, a file's
// flush (FlushFileBuffers, above) writes that log up to the moment of the flush,
// and a rename written through (MOVEFILE_WRITE_THROUGH, above) returns only once
// the log holds it. So when a commit's journal has been renamed into place, the
// temporary files made before it are in the log too, and a rename that returned
// is durable. FAT volumes keep no log and no call gives them that promise.
bool systemFiles::flushFolder(const std::string&, std::string&) { return true; }
