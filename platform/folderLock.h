#pragma once
// One run at a time in a working folder: a run holds an exclusive lock on a lock
// file there from its start to its end. The system releases the lock when the
// process ends, however it ends, so a killed run never keeps the next one out.
// The lock file holds nothing and may stay in the folder between runs.
//
// Where the system lets anyone remove a file that a run holds open (POSIX), the
// run also locks the folder itself, which cannot go while it holds the campaign:
// a lock file removed under a living run never lets a second run in beside it.
// Windows refuses to remove the open lock file.
#include <cstdint>
#include <string>

class folderLock {
 public:
  enum class outcome { taken, heldByAnother, failed };

  // Tries once, without waiting, to lock the file `name`, made empty when missing.
  // Only a regular file is locked: a link, a folder, a pipe or the like in its
  // place fails.
  explicit folderLock(const std::string& name);
  // Releases the lock.
  ~folderLock();
  folderLock(const folderLock&) = delete;
  folderLock& operator=(const folderLock&) = delete;

  outcome result() const { return state; }
  // For `outcome::failed`: the step that failed ("opened", "locked") and why, in
  // the system's words, "it is a link" or "it is not a regular file".
  const std::string& failedStep() const { return step; }
  const std::string& cause() const { return why; }

  // Whether the lock file that was locked still bears its name: a run whose lock
  // file was removed or replaced meanwhile must not change the folder.
  bool stillHeld() const;

 private:
  outcome state = outcome::failed;
  std::string step;
  std::string why;
  std::string name;
  std::intptr_t handle = -1;        // the system's handle of the open lock file
  std::intptr_t folderHandle = -1;  // and of its folder, where the folder is locked too
};
