#pragma once
// Every file below a folder with its content, to compare two folders byte for
// byte or to put a folder back as it was. The runs' lock file holds nothing and
// may stay between runs: it is no part of a snapshot.
#include <filesystem>
#include <map>
#include <string>

// Relative path (with '/') to content.
using folderSnapshot = std::map<std::string, std::string>;

folderSnapshot snapshotOf(const std::filesystem::path& folder);

// Empties the folder and writes the snapshot's files into it.
void restoreSnapshot(const std::filesystem::path& folder, const folderSnapshot& snapshot);

// The names whose content differs between the two (or that only one holds), for
// a failure message.
std::string differencesOf(const folderSnapshot& expected, const folderSnapshot& found);
