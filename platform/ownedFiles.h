#pragma once
// What a run may change in its working folder: the campaign's files there, the
// subfolders that hold copies of some of them, and the lock file that keeps a
// second run out (platform/folderLock.h). A commit's journal found in the folder
// is carried out only when every file it names is owned (platform/commitJournal.h),
// and only the temporary files of owned files are cleared as a killed run's
// leftovers (platform/heldChanges.h).
#include <string>
#include <vector>

// A subfolder of the working folder and the names of the files a run may change
// in it.
struct ownedFolder {
  std::string name;
  std::vector<std::string> files;
};

struct ownedFiles {
  std::string lockFile;
  std::vector<std::string> files;  // names in the working folder
  std::vector<ownedFolder> folders;
};

// Whether `name` (relative to the working folder, '/' between folders) is one of
// the owned files of the working folder or of an owned folder. A name that is
// absolute, climbs out of the folder or names a drive or a stream never is.
bool ownsFile(const ownedFiles& owned, const std::string& name);

// Every owned file's name: those of the working folder, then each owned
// folder's as "folder/file".
std::vector<std::string> ownedFileNames(const ownedFiles& owned);
bool ownsFolder(const ownedFiles& owned, const std::string& name);
