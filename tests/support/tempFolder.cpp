/*
 * Makes a uniquely named folder under the system's temporary folder and switches the working
 * folder into it. On destruction it switches back and removes the folder with everything in it.
 * File access goes through systemPath, so UTF-8 names work as paths.
 */
#include "support/tempFolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/fileCache.h"
#include "platform/pathText.h"
#include "platform/textFile.h"

namespace fs = std::filesystem;

const char* const tempFolderPrefix = "vorn-test-Fl\xC3\xBCge-\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82-\xE4\xB8\xAD-";

tempFolder::tempFolder() : previous(fs::current_path()) {
  // The counter is shared by all instances, so folders made within one clock tick still differ;
  // `attempt` rises until create_directory makes a new folder instead of finding an existing one.
  static std::atomic<int> made{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0;; ++attempt) {
    folder = fs::temp_directory_path() / systemPath(std::string(tempFolderPrefix) + std::to_string(stamp) + "-" +
                                                   std::to_string(made++) + "-" + std::to_string(attempt));
    if (fs::create_directory(folder)) break;
  }
  fs::current_path(folder);
  noteOutsideChanges();
}

tempFolder::~tempFolder() {
  // Error codes are used instead of exceptions, so a failure here is ignored rather than thrown
  // from a destructor.
  std::error_code ignored;
  fs::current_path(previous, ignored);
  fs::remove_all(folder, ignored);
  noteOutsideChanges();
}

fs::path tempFolder::beside(const std::string& ending) const { return systemPath(pathText(folder) + ending); }

// Through the programs' own writer, so that what they keep of the file is renewed.
void tempFolder::write(const std::string& name, const std::string& content) const {
  writeWholeFile(pathText(folder / systemPath(name)), content);
}

std::string tempFolder::read(const std::string& name) const {
  // A missing file leaves the stream unopened, and the result is empty.
  std::ifstream file(folder / systemPath(name), std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

bool tempFolder::exists(const std::string& name) const { return fs::exists(folder / systemPath(name)); }
