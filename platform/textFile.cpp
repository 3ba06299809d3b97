#include "platform/textFile.h"

#include <filesystem>
#include <fstream>

bool forEachTextLine(const std::string& path, const std::function<void(std::string&)>& takeLine) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return false;
  std::string line;
  bool first = true;
  while (std::getline(file, line)) {
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    takeLine(line);
  }
  return true;
}

bool writeWholeFile(const std::string& path, const std::string& content) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  return static_cast<bool>(file);
}
