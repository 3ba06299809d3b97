#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/folderLock.h"

// A lock of the open file itself (flock), not of a byte range (fcntl): a second
// open of the file conflicts even within one process, and a forked child does
// not take the lock away when it ends.
folderLock::folderLock(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descriptor < 0) {
    why = std::error_code(errno, std::generic_category()).message();
    return;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
      state = outcome::heldByAnother;
    } else {
      why = std::error_code(error, std::generic_category()).message();
    }
    return;
  }
  handle = descriptor;
  state = outcome::taken;
}

folderLock::~folderLock() {
  if (state == outcome::taken) ::close(static_cast<int>(handle));
}
