/*
 * Each override first calls faultHere and only then passes the call on to systemFiles. faultHere
 * counts the operation, and at the operation numbered `at` it either fails it with failureCause or
 * ends the process with killedExitCode. The constructor makes this object the active file system
 * and the destructor clears it, so fault counting covers exactly the object's lifetime.
 */
#include "support/faultyFiles.h"

#include <cstdlib>

faultyFiles::faultyFiles(long at, fault kind) : at(at), kind(kind) { systemFiles::setActive(this); }

faultyFiles::~faultyFiles() { systemFiles::setActive(nullptr); }

bool faultyFiles::faultHere(std::string& cause) {
  ++counted;
  // The count is 1 on the first operation, so an `at` of zero or less never faults.
  if (kind == fault::none || counted != at) return false;
  // std::_Exit skips destructors, atexit handlers and stream flushing, so the files stay exactly
  // as the last operation left them.
  if (kind == fault::kill) std::_Exit(killedExitCode);
  cause = failureCause;
  return true;
}

bool faultyFiles::writeFlushed(const std::string& file, const std::string& content, std::string& cause) {
  // A kill in the middle of a write leaves the file cut.
  if (kind == fault::kill && counted + 1 == at) {
    std::string ignored;
    systemFiles::writeFlushed(file, content.substr(0, content.size() / 2), ignored);
  }
  if (faultHere(cause)) return false;
  return systemFiles::writeFlushed(file, content, cause);
}

bool faultyFiles::replace(const std::string& from, const std::string& to, std::string& cause) {
  if (faultHere(cause)) return false;
  return systemFiles::replace(from, to, cause);
}

bool faultyFiles::remove(const std::string& file, std::string& cause) {
  if (faultHere(cause)) return false;
  return systemFiles::remove(file, cause);
}

bool faultyFiles::makeFolder(const std::string& folder, std::string& cause) {
  if (faultHere(cause)) return false;
  return systemFiles::makeFolder(folder, cause);
}

bool faultyFiles::removeFolder(const std::string& folder, std::string& cause) {
  if (faultHere(cause)) return false;
  return systemFiles::removeFolder(folder, cause);
}

bool faultyFiles::flushFolder(const std::string& folder, std::string& cause) {
  if (faultHere(cause)) return false;
  return systemFiles::flushFolder(folder, cause);
}
