#pragma once
// Comparing a written store file with the expected one line by line, so that a
// failure names the line that differs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> fileLines(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream stream(content);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

inline void expectSameLines(const std::string& written, const std::string& expected) {
  const std::vector<std::string> got = fileLines(written);
  const std::vector<std::string> wanted = fileLines(expected);
  ASSERT_EQ(got.size(), wanted.size()) << written;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], wanted[i]) << "line " << i + 1;
  EXPECT_EQ(written, expected);  // line ends included
}
