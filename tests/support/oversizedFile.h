#pragma once
// A file one byte larger than any a run reads (platform/fileEntry.h), sparse, so
// that it takes no room on disk; a file already there is enlarged.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fileEntry.h"
#include "platform/pathText.h"

inline void makeOversizedFile(const std::string& name) {
  std::ofstream(systemPath(name), std::ios::app).close();
  std::filesystem::resize_file(systemPath(name), largestReadFile + 1);
}
