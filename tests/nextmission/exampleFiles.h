#pragma once
// The example campaign's files in the source tree, read as the tests' host files.
// Their paths are UTF-8 texts, as every path the programs hold
// (platform/pathText.h), so that the source tree may lie in any folder.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/pathText.h"

inline const std::string examples = VORN_EXAMPLES_DIR;

inline std::string hostFile(const std::string& path) {
  std::ifstream file(systemPath(path), std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}
