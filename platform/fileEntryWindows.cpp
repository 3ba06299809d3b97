#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>


#include "platform/fileEntry.h"
#include "platform/heldFileCallsWindows.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace {

// Only "no such entry" is a missing file: anything else that stops the open
// (no right to read it, another program holding it) is there all the same. A
// name that no entry can bear ("a?.mis") names none.
bool notFound(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

class openHandle {
 public:
  explicit openHandle(HANDLE handle) : handle(handle) {}
  ~openHandle() { close(); }
  openHandle(const openHandle&) = delete;
  openHandle& operator=(const openHandle&) = delete;
  HANDLE get() const { return handle; }
  void close() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
  }
  void reset(HANDLE other) {
    close();
    handle = other;
  }

 private:
  HANDLE handle;
};

HANDLE openForReading(const std::string& path, bool reparsePointItself) {
  return createFileRetried(systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | (reparsePointItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0));
}

// The reparse tag of an entry opened as itself; 0 when it has none or the system
// does not tell.
DWORD reparseTagOf(HANDLE handle) {
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) return 0;
  return tag.ReparseTag;
}

}  // namespace

entryKind entryKindOf(const std::string& path) {
  const std::filesystem::path name = systemPath(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return notFound(GetLastError()) ? entryKind::none : entryKind::other;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    // The search names the tag of the entry itself, without opening what it points to.
    WIN32_FIND_DATAW found = {};
    const HANDLE search = FindFirstFileW(name.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entryKind::link;
    FindClose(search);
    if (reparsePointIsLink(attributes, found.dwReserved0)) return entryKind::link;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? entryKind::folder : entryKind::file;
}

namespace {

// The volume and the file's index on it, which no other file shares whatever
// name reaches it (another drive letter for the same volume, a "\\?\" path).
// Opened for no access, so that no hold of another program's stands in the way.
bool fileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& information) {
  const HANDLE handle = CreateFileW(systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  return known;
}

}  // namespace

bool sameFile(const std::string& one, const std::string& other) {
  BY_HANDLE_FILE_INFORMATION first = {};
  BY_HANDLE_FILE_INFORMATION second = {};
  return fileIdentity(one, first) && fileIdentity(other, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

namespace {

// Opens `path` and judges the entry opened. A file that is a reparse point but
// no link (a cloud drive's placeholder) is opened again as the file it stands
// for, so that its provider can give its content. `file` holds the open file
// when the outcome is `read`.
fileReadOutcome openChecked(const std::string& path, const fileReading& how, std::string& cause, openHandle& file) {
  file.reset(openForReading(path, !how.followLink));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const fileReadOutcome outcome = notFound(error) ? fileReadOutcome::missing : fileReadOutcome::unopened;
    cause = outcome == fileReadOutcome::missing ? causeOfOutcome(outcome) : systemCause(error);
    return outcome;
  }
  fileReadOutcome outcome = fileReadOutcome::read;
  BY_HANDLE_FILE_INFORMATION information = {};
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &information)) {
    outcome = fileReadOutcome::notRegular;
  } else if (!how.followLink && (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    if (reparsePointIsLink(information.dwFileAttributes, reparseTagOf(file.get()))) {
      outcome = fileReadOutcome::notRegular;
    } else {
      file.reset(openForReading(path, false));
      if (file.get() == INVALID_HANDLE_VALUE) {
        cause = systemCause(GetLastError());
        return fileReadOutcome::unopened;
      }
    }
  }
  if (outcome == fileReadOutcome::read && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    outcome = fileReadOutcome::folder;
  }
  LARGE_INTEGER size = {};
  if (outcome == fileReadOutcome::read && GetFileSizeEx(file.get(), &size) &&
      static_cast<std::uintmax_t>(size.QuadPart) > how.largest) {
    outcome = fileReadOutcome::tooLarge;
  }
  if (outcome != fileReadOutcome::read) cause = causeOfOutcome(outcome);
  return outcome;
}

}  // namespace

fileReadOutcome openRegularFile(const std::string& path, std::string& cause) {
  openHandle file(INVALID_HANDLE_VALUE);
  return openChecked(path, fileReading(), cause, file);
}

fileReadOutcome readRegularFile(const std::string& path, const std::function<bool(const char*, std::size_t)>& take,
                                std::string& cause, const fileReading& how) {
  openHandle file(INVALID_HANDLE_VALUE);
  const fileReadOutcome opened = openChecked(path, how, cause, file);
  if (opened != fileReadOutcome::read) return opened;
  const HANDLE handle = file.get();
  const auto readSome = [handle](char* buffer, std::size_t room, std::size_t& got, std::string& why) {
    DWORD read = 0;
    if (!ReadFile(handle, buffer, static_cast<DWORD>(room), &read, nullptr)) {
      why = systemCause(GetLastError());
      return false;
    }
    got = read;
    return true;
  };
  return readInPieces(readSome, take, cause, how.largest);
}
