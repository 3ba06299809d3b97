#include "platform/textFile.h"

#include <filesystem>
#include <fstream>

#include "platform/fileCache.h"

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
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return file.is_open();
}

bool writeWholeFile(const std::string& path, const std::string& content) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  noteFileChanged(path);
  return static_cast<bool>(file);
}
