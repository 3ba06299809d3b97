#include "platform/textFile.h"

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
