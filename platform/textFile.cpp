#include "platform/textFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/fileCache.h"
#include "platform/heldChanges.h"

bool forEachTextLine(const std::string& path, const std::function<void(std::string&)>& takeLine) {
  const std::shared_ptr<const textFileLines> lines = cachedTextLines(path);
  if (!lines) return false;
  std::string line;
  for (const std::string& kept : *lines) {
    line = kept;
    takeLine(line);
  }
  return true;
}

bool fileOpensForReading(const std::string& path) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) return !held->removed;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return file.is_open();
}

bool nameTaken(const std::string& path) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) return !held->removed;
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool regularFileOpens(const std::string& path, std::string& cause) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) {
    if (!held->removed) return true;
    cause = std::make_error_code(std::errc::no_such_file_or_directory).message();
    return false;
  }
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    cause = std::make_error_code(std::errc::no_such_file_or_directory).message();
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    cause = std::make_error_code(std::errc::is_a_directory).message();
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    cause = "it is not a regular file";
    return false;
  }
  errno = 0;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (file.is_open()) return true;
  const int failure = errno != 0 ? errno : EACCES;
  cause = std::error_code(failure, std::generic_category()).message();
  return false;
}

bool readWholeFile(const std::string& path, std::string& content) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) {
    content = held->bytes;
    return !held->removed;
  }
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return false;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  content = bytes.str();
  return true;
}

void writeWholeFile(const std::string& path, std::string content) { holdWrite(path, std::move(content)); }

bool copyWholeFile(const std::string& from, const std::string& to) {
  std::string content;
  if (!readWholeFile(from, content)) return false;
  holdWrite(to, std::move(content));
  return true;
}

void removeWholeFile(const std::string& path) { holdRemoval(path); }

void makeFolder(const std::string& path) { holdFolder(path); }

void removeFolderIfEmpty(const std::string& path) { holdFolderRemovalIfEmpty(path); }
