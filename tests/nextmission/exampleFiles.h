#pragma once
// The example campaign's files in the source tree, read as the tests' host files.
#include <fstream>
#include <sstream>
#include <string>

inline const std::string examples = VORN_EXAMPLES_DIR;

inline std::string hostFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}
