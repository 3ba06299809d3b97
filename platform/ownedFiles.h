#pragma once
// What a run may change in its working folder: the campaign's files there, the
// subfolders that hold copies of them, and the lock file that keeps a second
// run out (platform/folderLock.h). A commit's journal found in the folder is
// carried out only when every file it names is owned (platform/commitJournal.h),
// and only the temporary files of owned files are cleared as a killed run's
// leftovers (platform/heldChanges.h).
#include <string>
#include <vector>

struct ownedFiles {
  std::string lockFile;
  std::vector<std::string> files;    // names in the working folder
  std::vector<std::string> folders;  // names of subfolders of the working folder
};

// Whether `name` (relative to the working folder, '/' between folders) is one of
// the owned files or a file directly inside an owned folder. A name that is
// absolute, climbs out of the folder or names a drive or a stream never is.
bool ownsFile(const ownedFiles& owned, const std::string& name);
bool ownsFolder(const ownedFiles& owned, const std::string& name);
