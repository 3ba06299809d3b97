#pragma once
// Every entry below a folder, to compare two folders or to put a folder back as
// it was: each regular file with its content, and every entry that is more than
// a plain file by what it is (a folder, a link with its target and, for a target
// outside the folder, what that holds, a pipe or the like, a file whose
// permissions keep its owner from reading or writing it). A change that removes,
// replaces or empties any entry, or writes through a link, shows. The runs' lock
// file holds nothing and may stay between runs: it is no part of a snapshot.
#include <filesystem>
#include <map>
#include <string>

// Relative path (with '/') to content, for the regular files.
struct folderSnapshot : std::map<std::string, std::string> {
  // Relative path to what the entry is, for every entry but a plain file.
  std::map<std::string, std::string> entries;
};

bool operator==(const folderSnapshot& one, const folderSnapshot& other);
bool operator!=(const folderSnapshot& one, const folderSnapshot& other);

folderSnapshot snapshotOf(const std::filesystem::path& folder);

// Empties the folder and puts the snapshot's entries into it (a link's target
// outside the folder is not put back).
void restoreSnapshot(const std::filesystem::path& folder, const folderSnapshot& snapshot);

// The names whose content or kind differs between the two (or that only one
// holds), for a failure message.
std::string differencesOf(const folderSnapshot& expected, const folderSnapshot& found);
