#include "platform/systemFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
systemFiles* replacedBy = nullptr;
}

systemFiles& systemFiles::active() {
  static systemFiles own;
  return replacedBy != nullptr ? *replacedBy : own;
}

void systemFiles::setActive(systemFiles* replacement) { replacedBy = replacement; }

bool systemFiles::remove(const fs::path& file, std::string& cause) {
  std::error_code error;
  fs::remove(file, error);
  if (!error) return true;
  cause = error.message();
  return false;
}

bool systemFiles::makeFolder(const fs::path& folder, std::string& cause) {
  std::error_code error;
  fs::create_directory(folder, error);
  if (!error) return true;
  cause = error.message();
  return false;
}

bool systemFiles::removeFolder(const fs::path& folder, std::string& cause) {
  std::error_code error;
  fs::remove(folder, error);
  if (!error) return true;
  cause = error.message();
  return false;
}

bool regularFileContent(const fs::path& path, std::string& content) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path, error))) return false;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) return false;
  content = bytes.str();
  return true;
}

fs::path folderHolding(const std::string& name) {
  const fs::path parent = fs::path(name).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}
