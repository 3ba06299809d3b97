#include "support/folderSnapshot.h"

#include <fstream>
#include <sstream>

#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

folderSnapshot snapshotOf(const fs::path& folder) {
  folderSnapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == runLockFileName) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    files[entry.path().lexically_relative(folder).generic_string()] = content.str();
  }
  return files;
}

void restoreSnapshot(const fs::path& folder, const folderSnapshot& snapshot) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, content] : snapshot) {
    const fs::path file = folder / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
}

std::string differencesOf(const folderSnapshot& expected, const folderSnapshot& found) {
  std::string names;
  for (const auto& [name, content] : expected) {
    const auto other = found.find(name);
    if (other == found.end()) {
      names += name + " (missing) ";
    } else if (other->second != content) {
      names += name + " (differs) ";
    }
  }
  for (const auto& [name, content] : found) {
    if (expected.count(name) == 0) names += name + " (not expected) ";
  }
  return names;
}
