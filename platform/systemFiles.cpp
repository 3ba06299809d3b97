#include "platform/systemFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/fileEntry.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace fs = std::filesystem;

namespace {
systemFiles* replacedBy = nullptr;
}

systemFiles& systemFiles::active() {
  static systemFiles own;
  return replacedBy != nullptr ? *replacedBy : own;
}

void systemFiles::setActive(systemFiles* replacement) { replacedBy = replacement; }

bool systemFiles::makeFolder(const std::string& folder, std::string& cause) {
  std::error_code error;
  fs::create_directory(systemPath(folder), error);
  if (!error) return true;
  cause = systemCause(error);
  return false;
}

std::string folderHolding(const std::string& name) {
  const fs::path parent = systemPath(name).parent_path();
  return parent.empty() ? std::string(".") : pathText(parent);
}
