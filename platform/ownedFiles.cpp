/*
 * Decides whether a relative name is an owned file, either directly in the working folder or one
 * level down in an owned folder, and lists every owned file.
 */
#include "platform/ownedFiles.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const ownedFolder* folderNamed(const ownedFiles& owned, const std::string& name) {
  for (const ownedFolder& folder : owned.folders) {
    if (folder.name == name) return &folder;
  }
  return nullptr;
}

// One name of a folder's entry, with nothing that a system could read as a
// separator, a drive, a stream or a step up.
bool plainName(const std::string& name) {
  // Rejects "a/b", "C:x", ".." and the empty name, so a name matches only as one plain entry.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

bool ownsFile(const ownedFiles& owned, const std::string& name) {
  if (plainName(name)) return contains(owned.files, name);
  // Only the first slash splits, so "Data/x/y" gives the file "x/y", which plainName then rejects.
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return false;
  const ownedFolder* folder = folderNamed(owned, name.substr(0, slash));
  const std::string file = name.substr(slash + 1);
  return folder != nullptr && plainName(file) && contains(folder->files, file);
}

bool ownsFolder(const ownedFiles& owned, const std::string& name) { return folderNamed(owned, name) != nullptr; }

std::vector<std::string> ownedFileNames(const ownedFiles& owned) {
  std::vector<std::string> names = owned.files;
  for (const ownedFolder& folder : owned.folders) {
    for (const std::string& file : folder.files) names.push_back(folder.name + "/" + file);
  }
  return names;
}
