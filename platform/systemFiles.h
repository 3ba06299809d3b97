#pragma once
// The operating system's file operations that change the disk, the only ones the
// programs use: every campaign file reaches the disk through them (by way of
// platform/heldChanges.h). Each operation either succeeds or leaves a cause that
// names why it failed ("No space left on device"); none of them prints or ends
// the program.
//
// Paths are texts as the programs hold them (platform/pathText.h).
//
// The active instance is the operating system's own unless a test replaces it,
// for example by one that fails the Nth operation.
#include <cstdint>
#include <string>

#include "platform/fileEntry.h"

class systemFiles {
 public:
  virtual ~systemFiles() = default;

  static systemFiles& active();
  // Makes `replacement` the active instance; nullptr gives the system's own back.
  static void setActive(systemFiles* replacement);

  // Creates or truncates `file`, writes `content` byte for byte and flushes it to
  // the disk before it returns.
  virtual bool writeFlushed(const std::string& file, const std::string& content, std::string& cause);
  // Renames `from` to `to`, replacing a file `to` in one step: whoever opens `to`
  // finds either its old content or the new one.
  virtual bool replace(const std::string& from, const std::string& to, std::string& cause);
  // Removes a file or a link (never what a link points to). A missing file is no
  // failure; a folder is ("Is a directory"), and stays.
  virtual bool remove(const std::string& file, std::string& cause);
  // Creates a folder; one that exists already is no failure.
  virtual bool makeFolder(const std::string& folder, std::string& cause);
  // Removes an empty folder or a link to a folder (never what it points to).
  virtual bool removeFolder(const std::string& folder, std::string& cause);
  // Makes the folder's entries (files made, renamed or removed in it) durable,
  // where the system needs that asked for separately.
  virtual bool flushFolder(const std::string& folder, std::string& cause);
};

// The content of the regular file at `path` (not a link, not a folder) as it
// is on disk; false when nothing is there, it is no regular file or it is larger
// than `largest`. A file there that does not read (no right to read it, another
// program holding it, a read failing part-way) ends the program with one line
// naming it (platform/fileFailureReport.h): nothing is decided on it.
bool regularFileContent(const std::string& path, std::string& content, std::uintmax_t largest = largestReadFile);

// The folder whose entries hold `name` (relative to the working folder): its
// parent, or "." for a name of the working folder itself.
std::string folderHolding(const std::string& name);

// Whether a rename may replace `path`, or a removal remove it: true when it is
// missing, a link, or a file that is not read-only. A folder gives "Is a
// directory", a read-only file "Permission denied" (as on Windows, where a
// read-only file can be neither replaced nor removed, and for every user), a
// file that this user may not write for another reason the system's own cause
// ("Read-only file system").
bool replaceable(const std::string& path, std::string& cause);
