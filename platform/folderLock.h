#pragma once
// One run at a time in a working folder: a run holds an exclusive lock on a lock
// file there from its start to its end. The system releases the lock when the
// process ends, however it ends, so a killed run never keeps the next one out.
// The lock file holds nothing and may stay in the folder between runs.
#include <cstdint>
#include <string>

class folderLock {
 public:
  enum class outcome { taken, heldByAnother, failed };

  // Tries once, without waiting, to lock the file `name`, made empty when missing
  // (a link in its place is not followed but fails).
  explicit folderLock(const std::string& name);
  // Releases the lock.
  ~folderLock();
  folderLock(const folderLock&) = delete;
  folderLock& operator=(const folderLock&) = delete;

  outcome result() const { return state; }
  // Why the file could not be opened or locked (`outcome::failed`).
  const std::string& cause() const { return why; }

 private:
  outcome state = outcome::failed;
  std::string why;
  std::intptr_t handle = -1;  // the system's handle of the open lock file
};
