#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/systemFiles.h"

namespace fs = std::filesystem;

namespace {

std::string causeOf(int error) { return std::error_code(error, std::generic_category()).message(); }

bool fail(std::string& cause) {
  cause = causeOf(errno);
  return false;
}

}  // namespace

bool systemFiles::writeFlushed(const fs::path& file, const std::string& content, std::string& cause) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) return fail(cause);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      cause = causeOf(written < 0 ? errno : ENOSPC);
      ::close(descriptor);
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(descriptor) != 0) {
    cause = causeOf(errno);
    ::close(descriptor);
    return false;
  }
  if (::close(descriptor) != 0) return fail(cause);
  return true;
}

// A read-only target is refused as Windows refuses it, although the folder's
// permissions would let the rename replace it.
bool systemFiles::replace(const fs::path& from, const fs::path& to, std::string& cause) {
  if (::access(to.c_str(), F_OK) == 0 && ::access(to.c_str(), W_OK) != 0) return fail(cause);
  if (std::rename(from.c_str(), to.c_str()) != 0) return fail(cause);
  return true;
}

bool isLink(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error));
}

void systemFiles::flushFolder(const fs::path& folder) {
  const fs::path opened = folder.empty() ? fs::path(".") : folder;
  const int descriptor = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}
