/*
 * Holds the parts of systemFiles that are the same on every system: the switch between the
 * system's own instance and a test's replacement, folder creation through std::filesystem, and
 * reading a regular file, where a failure is reported only when something is actually there.
 */
#include "platform/systemFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/fileEntry.h"
#include "platform/fileFailureReport.h"
#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace fs = std::filesystem;

namespace {
systemFiles* replacedBy = nullptr;
}

systemFiles& systemFiles::active() {
  // The own instance is built on first use. Each call reads replacedBy again, so a replacement set
  // later takes effect at once.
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

bool regularFileContent(const std::string& path, std::string& content, std::uintmax_t largest) {
  fileReading itself;
  itself.followLink = false;
  itself.largest = largest;
  std::string cause;
  const fileReadOutcome outcome = readRegularFile(path, content, cause, itself);
  // A path through a file (POSIX says so) names nothing there.
  const bool unread = outcome == fileReadOutcome::unopened || outcome == fileReadOutcome::failed;
  // A failed open or read is reported only when an entry exists at the path; a missing path just
  // gives false.
  if (unread && entryKindOf(path) != entryKind::none) reportFileFailure(path, "read", cause);
  return outcome == fileReadOutcome::read;
}

std::string folderHolding(const std::string& name) {
  const fs::path parent = systemPath(name).parent_path();
  return parent.empty() ? std::string(".") : pathText(parent);
}
