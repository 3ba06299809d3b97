#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


#include "platform/fileEntry.h"
#include "platform/systemCause.h"

namespace {

class openFile {
 public:
  openFile() = default;
  ~openFile() { reset(-1); }
  openFile(const openFile&) = delete;
  openFile& operator=(const openFile&) = delete;
  int get() const { return descriptor; }
  void reset(int other) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = other;
  }

 private:
  int descriptor = -1;
};

}  // namespace

entryKind entryKindOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return entryKind::none;
  if (S_ISLNK(status.st_mode)) return entryKind::link;
  if (S_ISDIR(status.st_mode)) return entryKind::folder;
  if (S_ISREG(status.st_mode)) return entryKind::file;
  return entryKind::other;
}

bool sameFile(const std::string& one, const std::string& other) {
  struct stat first {};
  struct stat second {};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

namespace {

// Opens without a wait (a pipe would wait for a writer), then judges what was
// opened, so that nothing put in the name's place meanwhile is read. `file`
// holds the open file when the outcome is `read`.
fileReadOutcome openChecked(const std::string& path, const fileReading& how, std::string& cause, openFile& file) {
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (how.followLink ? 0 : O_NOFOLLOW);
  file.reset(::open(path.c_str(), flags));
  if (file.get() < 0) {
    const int error = errno;
    // Only "no such entry" is a missing file: anything else that stops the open
    // (no right to read it, a file where a folder should be) is there all the same.
    fileReadOutcome outcome = fileReadOutcome::unopened;
    if (error == ENOENT) outcome = fileReadOutcome::missing;
    if (error == ELOOP && !how.followLink) outcome = fileReadOutcome::notRegular;
    if (error == ENXIO) outcome = fileReadOutcome::notRegular;  // a socket, or a device without its driver
    cause = outcome == fileReadOutcome::unopened ? systemCause(error) : causeOfOutcome(outcome);
    return outcome;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    cause = systemCause(errno);
    return fileReadOutcome::unopened;
  }
  fileReadOutcome outcome = fileReadOutcome::read;
  if (S_ISDIR(status.st_mode)) {
    outcome = fileReadOutcome::folder;
  } else if (!S_ISREG(status.st_mode)) {
    outcome = fileReadOutcome::notRegular;
  } else if (static_cast<std::uintmax_t>(status.st_size) > how.largest) {
    outcome = fileReadOutcome::tooLarge;
  }
  if (outcome != fileReadOutcome::read) cause = causeOfOutcome(outcome);
  return outcome;
}

}  // namespace

fileReadOutcome openRegularFile(const std::string& path, std::string& cause) {
  openFile file;
  return openChecked(path, fileReading(), cause, file);
}

fileReadOutcome readRegularFile(const std::string& path, const std::function<bool(const char*, std::size_t)>& take,
                                std::string& cause, const fileReading& how) {
  openFile file;
  const fileReadOutcome opened = openChecked(path, how, cause, file);
  if (opened != fileReadOutcome::read) return opened;
  const int descriptor = file.get();
  const auto readSome = [descriptor](char* buffer, std::size_t room, std::size_t& got, std::string& why) {
    for (;;) {
      const ssize_t read = ::read(descriptor, buffer, room);
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) {
        why = systemCause(errno);
        return false;
      }
      got = static_cast<std::size_t>(read);
      return true;
    }
  };
  return readInPieces(readSome, take, cause, how.largest);
}
