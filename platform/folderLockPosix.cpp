#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fileEntry.h"
#include "platform/folderLock.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"
#include "platform/systemFiles.h"

namespace {

}  // namespace

// A lock of the open file itself (flock), not of a byte range (fcntl): a second
// open of the file conflicts even within one process, and a forked child does
// not take the lock away when it ends. The file is opened without a wait (a
// pipe in its place would wait for a writer) and judged by what was opened.
folderLock::folderLock(const std::string& name) : name(name) {
  const int descriptor =
      ::open(name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
  if (descriptor < 0) {
    step = "opened";
    why = isLink(name) ? std::string("it is a link") : systemCause(errno);
    return;
  }
  struct stat status {};
  const bool known = ::fstat(descriptor, &status) == 0;
  if (!known || !S_ISREG(status.st_mode)) {
    step = "opened";
    why = known ? std::string("it is not a regular file") : systemCause(errno);
    ::close(descriptor);
    return;
  }
  const int folder = ::open(folderHolding(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    step = "locked";
    why = systemCause(errno);
    ::close(descriptor);
    return;
  }
  for (const int locked : {descriptor, folder}) {
    if (::flock(locked, LOCK_EX | LOCK_NB) == 0) continue;
    const int error = errno;
    ::close(descriptor);
    ::close(folder);
    if (error == EWOULDBLOCK) {
      state = outcome::heldByAnother;
    } else {
      step = "locked";
      why = systemCause(error);
    }
    return;
  }
  handle = descriptor;
  folderHandle = folder;
  state = outcome::taken;
}

folderLock::~folderLock() {
  if (state != outcome::taken) return;
  ::close(static_cast<int>(handle));
  ::close(static_cast<int>(folderHandle));
}

// Looked up in the locked folder itself, so that a change of the working folder
// since does not matter.
bool folderLock::stillHeld() const {
  if (state != outcome::taken) return false;
  struct stat locked {};
  struct stat named {};
  const std::string file = pathText(systemPath(name).filename());
  if (::fstat(static_cast<int>(handle), &locked) != 0) return false;
  if (::fstatat(static_cast<int>(folderHandle), file.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}
