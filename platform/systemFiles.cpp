#include "platform/systemFiles.h"

#include <system_error>

#include "platform/fileEntry.h"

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
  fileReading itself;
  itself.followLink = false;
  std::string cause;
  return readRegularFile(path, content, cause, itself) == fileReadOutcome::read;
}

fs::path folderHolding(const std::string& name) {
  const fs::path parent = fs::path(name).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}
