#include "platform/ownedFiles.h"

#include <algorithm>

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// One name of a folder's entry, with nothing that a system could read as a
// separator, a drive, a stream or a step up.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

bool ownsFile(const ownedFiles& owned, const std::string& name) {
  if (plainName(name)) return contains(owned.files, name);
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return false;
  return contains(owned.folders, name.substr(0, slash)) && plainName(name.substr(slash + 1));
}

bool ownsFolder(const ownedFiles& owned, const std::string& name) { return contains(owned.folders, name); }
