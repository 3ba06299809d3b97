/*
 * Makes links for tests, with one pair of functions for Windows and one for other systems.
 * Elsewhere both wrap the std::filesystem symlink calls and turn an error into a message. On
 * Windows, a folder link is built by hand as a junction: a folder is made, opened as a reparse
 * point and given mount-point reparse data. A file link is a symbolic link, asked for first with
 * the unprivileged flag and then without it. Each Windows function checks afterwards that a
 * reparse point stands in the link's place before it reports success.
 */
#include "support/links.h"

#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>
#endif

#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace fs = std::filesystem;

#ifdef _WIN32

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
// Defined only when the headers lack it, so that the flag can be passed below.
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

namespace {

// A system may report a link made and make none (Wine's symbolic links): only a
// reparse point in the link's place counts.
bool isReparsePoint(const fs::path& link) {
  const DWORD attributes = GetFileAttributesW(link.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The reparse data of a junction (the mount-point layout of REPARSE_DATA_BUFFER,
// which not every MinGW declares): the header, then the offsets and lengths in
// bytes of the two names in the path buffer that follows, each ended by a 0.
std::vector<unsigned char> junctionData(const std::wstring& target) {
  const std::wstring substitute = L"\\??\\" + target;
  std::wstring names = substitute + L'\0' + target + L'\0';
  const auto bytes = [](std::size_t units) { return static_cast<WORD>(units * sizeof(wchar_t)); };
  // The substitute starts at offset 0 and the print name just past the substitute and its 0. The
  // lengths leave out the 0. For a 4-character target, the substitute has 8 units, so the fields
  // are 0, 16, 18 and 8.
  const WORD fields[] = {0, bytes(substitute.size()), bytes(substitute.size() + 1), bytes(target.size())};
  const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
  // Counts the four fields and both names with their 0s. It leaves out the 8-byte header of tag,
  // length and reserved word that comes before them.
  const WORD dataLength = static_cast<WORD>(sizeof fields + bytes(names.size()));
  const WORD reserved = 0;
  std::vector<unsigned char> data(sizeof tag + sizeof dataLength + sizeof reserved + dataLength);
  unsigned char* at = data.data();
  const auto put = [&at](const void* from, std::size_t size) {
    std::memcpy(at, from, size);
    at += size;
  };
  put(&tag, sizeof tag);
  put(&dataLength, sizeof dataLength);
  put(&reserved, sizeof reserved);
  put(fields, sizeof fields);
  put(names.data(), bytes(names.size()));
  return data;
}

}  // namespace

bool makeFolderLink(const fs::path& target, const fs::path& link, std::string& whyNot) {
  std::error_code error;
  const fs::path absoluteLink = fs::absolute(link, error);
  // A junction names its target by an absolute path only.
  fs::path absoluteTarget = target.is_absolute() ? target : absoluteLink.parent_path() / target;
  absoluteTarget = absoluteTarget.lexically_normal().make_preferred();
  // The error from fs::absolute is checked here, so that it and a failed CreateDirectoryW share
  // one message.
  if (error || !CreateDirectoryW(link.c_str(), nullptr)) {
    whyNot = "the folder of the junction " + pathText(link) + " could not be made: " +
             (error ? systemCause(error) : systemCause(GetLastError()));
    return false;
  }
  // Opening the folder itself, not what it points to, with write access is what
  // FSCTL_SET_REPARSE_POINT needs.
  const HANDLE folder = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  // Kept at once because later calls overwrite GetLastError.
  DWORD failure = GetLastError();
  bool made = false;
  if (folder != INVALID_HANDLE_VALUE) {
    std::vector<unsigned char> data = junctionData(absoluteTarget.native());
    DWORD returned = 0;
    made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, data.data(), static_cast<DWORD>(data.size()), nullptr, 0,
                           &returned, nullptr) != 0;
    failure = GetLastError();
    CloseHandle(folder);
  }
  if (made && isReparsePoint(link)) return true;
  // A failed or unconfirmed junction leaves its empty folder behind, so the folder is removed to
  // free the link's place.
  RemoveDirectoryW(link.c_str());
  whyNot = made ? "folder links cannot be made on this system: it takes a junction but makes a plain folder"
                : "folder links cannot be made on this system: a junction fails with \"" + systemCause(failure) + "\"";
  return false;
}

bool makeFileLink(const fs::path& target, const fs::path& link, std::string& whyNot) {
  // make_preferred turns '/' into '\' before the target text is handed to the system.
  const fs::path systemTarget = fs::path(target).make_preferred();
  bool made = CreateSymbolicLinkW(link.c_str(), systemTarget.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
  // Windows before the flag was known refuses it as a wrong parameter.
  if (!made && GetLastError() == ERROR_INVALID_PARAMETER) {
    made = CreateSymbolicLinkW(link.c_str(), systemTarget.c_str(), 0) != 0;
  }
  // Read before isReparsePoint so that it still reflects the create call.
  const DWORD failure = GetLastError();
  if (made && isReparsePoint(link)) return true;
  if (made) {
    whyNot = "file links cannot be made on this system: it reports a symbolic link made but makes none";
  } else if (failure == ERROR_PRIVILEGE_NOT_HELD) {
    whyNot = "file links need the right to make symbolic links on this system";
  } else {
    whyNot = "file links cannot be made on this system: \"" + systemCause(failure) + "\"";
  }
  return false;
}

#else

bool makeFolderLink(const fs::path& target, const fs::path& link, std::string& whyNot) {
  std::error_code error;
  // Unlike on Windows, nothing checks afterwards that a link stands in the link's place.
  fs::create_directory_symlink(target, link, error);
  if (error) whyNot = "the link " + pathText(link) + " could not be made: " + systemCause(error);
  return !error;
}

bool makeFileLink(const fs::path& target, const fs::path& link, std::string& whyNot) {
  std::error_code error;
  fs::create_symlink(target, link, error);
  if (error) whyNot = "the link " + pathText(link) + " could not be made: " + systemCause(error);
  return !error;
}

#endif
