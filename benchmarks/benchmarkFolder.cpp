#include "benchmarkFolder.h"

#include <chrono>
#include <system_error>

#include "platform/fileCache.h"

namespace fs = std::filesystem;

// The stamp makes a clash unlikely; the folder is the benchmark's only when this
// process made it, so a name already taken is passed over.
benchmarkFolder::benchmarkFolder(const std::string& purpose) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0;; ++attempt) {
    folder = fs::temp_directory_path() / (purpose + "-" + std::to_string(stamp) + "-" + std::to_string(attempt));
    if (fs::create_directory(folder)) break;
  }
}

benchmarkFolder::~benchmarkFolder() {
  std::error_code ignored;
  if (!previous.empty()) {
    fs::current_path(previous, ignored);
    noteOutsideChanges();
  }
  fs::remove_all(folder, ignored);
}

void benchmarkFolder::enter() {
  if (previous.empty()) previous = fs::current_path();
  fs::current_path(folder);
  noteOutsideChanges();
}
