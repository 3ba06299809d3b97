/*
 * Carries out systemFiles' disk changes with POSIX calls, and each failure leaves the C library's
 * words for errno in `cause`. writeFlushed writes the whole content and fsyncs it before closing.
 * replace refuses whatever replaceable refuses, and only then renames. flushFolder fsyncs the
 * folder itself, so that the entries made, renamed or removed in it become durable.
 */
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/fileEntry.h"
#include "platform/systemCause.h"
#include "platform/systemFiles.h"

namespace {

// Must run right after the failing call, before anything else can change errno.
bool fail(std::string& cause) {
  cause = systemCause(errno);
  return false;
}

}  // namespace

bool systemFiles::writeFlushed(const std::string& file, const std::string& content, std::string& cause) {
  // O_NOFOLLOW makes a link in the file's place fail the open instead of writing through it; the
  // 0666 mode is narrowed by the umask.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) return fail(cause);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk (ENOSPC).
      cause = systemCause(written < 0 ? errno : ENOSPC);
      ::close(descriptor);
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(descriptor) != 0) {
    cause = systemCause(errno);
    ::close(descriptor);
    return false;
  }
  if (::close(descriptor) != 0) return fail(cause);
  return true;
}

// A read-only target is refused as Windows refuses it, although the folder's
// permissions would let the rename replace it.
bool systemFiles::replace(const std::string& from, const std::string& to, std::string& cause) {
  if (!replaceable(to, cause)) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) return fail(cause);
  return true;
}

// Read-only as Windows sees it: no one may write the file (whoever runs the
// program, root too), or this user may not.
bool replaceable(const std::string& path, std::string& cause) {
  struct stat status {};
  // A path that lstat cannot see counts as replaceable; the rename itself then reports any
  // failure.
  if (::lstat(path.c_str(), &status) != 0) return true;
  if (S_ISLNK(status.st_mode)) return true;
  if (S_ISDIR(status.st_mode)) {
    cause = systemCause(EISDIR);
    return false;
  }
  // When no write bit is set for anyone, the file is refused even for root, whom access() would
  // let write it.
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    cause = systemCause(EACCES);
    return false;
  }
  if (::access(path.c_str(), W_OK) != 0) return fail(cause);
  return true;
}

bool systemFiles::remove(const std::string& file, std::string& cause) {
  if (entryKindOf(file) == entryKind::folder) {
    cause = systemCause(EISDIR);
    return false;
  }
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return fail(cause);
  return true;
}

bool systemFiles::removeFolder(const std::string& folder, std::string& cause) {
  if (entryKindOf(folder) == entryKind::link) {
    if (::unlink(folder.c_str()) != 0 && errno != ENOENT) return fail(cause);
    return true;
  }
  if (::rmdir(folder.c_str()) != 0 && errno != ENOENT) return fail(cause);
  return true;
}

bool systemFiles::flushFolder(const std::string& folder, std::string& cause) {
  const std::string opened = folder.empty() ? std::string(".") : folder;
  const int descriptor = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return fail(cause);
  if (::fsync(descriptor) != 0) {
    cause = systemCause(errno);
    ::close(descriptor);
    return false;
  }
  ::close(descriptor);
  return true;
}
