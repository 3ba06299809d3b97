/*
 * Tests that forEachTextLine splits a file at line feeds, dropping one carriage return before each
 * feed and a byte order mark only at the start. It reports through its return value whether the
 * file opened. writeWholeFile is also checked to replace the whole file.
 */
#include "platform/textFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/tempFolder.h"

namespace {
// The optional opened pointer receives forEachTextLine's result, which is false for a missing file
// even though the list of lines is empty either way.
std::vector<std::string> linesOf(const std::string& path, bool* opened = nullptr) {
  std::vector<std::string> lines;
  const bool ok = forEachTextLine(path, [&](std::string& line) { lines.push_back(line); });
  if (opened != nullptr) *opened = ok;
  return lines;
}
}  // namespace

// Only one carriage return is dropped, so "one\r\r\n" keeps "one\r". A final line feed starts no
// extra line, and a byte order mark in mid-line is kept.
TEST(textFile, linesEndAtLineFeedsWithoutCarriageReturnsOrByteOrderMark) {
  tempFolder folder;
  const struct {
    const char* content;
    std::vector<std::string> expected;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nlast", {"a", "last"}},
      {"\xEF\xBB\xBF[PARTS]\r\n  core.100\r\n", {"[PARTS]", "  core.100"}},
      {"one\r\r\n", {"one\r"}},
      {"\n\n", {"", ""}},
      {"mid\xEF\xBB\xBF\n", {"mid\xEF\xBB\xBF"}},
  };
  // Each case rewrites the same file, so only that case's content is read.
  for (const auto& c : cases) {
    folder.write("f.txt", c.content);
    EXPECT_EQ(linesOf("f.txt"), c.expected) << c.content;
  }
}

TEST(textFile, aMissingFileIsToldApartFromAnEmptyOne) {
  tempFolder folder;
  bool opened = true;
  EXPECT_TRUE(linesOf("missing.dat", &opened).empty());
  EXPECT_FALSE(opened);
  folder.write("empty.dat", "");
  EXPECT_TRUE(linesOf("empty.dat", &opened).empty());
  EXPECT_TRUE(opened);
}

// Shorter new content over longer old content must leave no old tail behind.
TEST(textFile, writingReplacesTheWholeFileByteForByte) {
  tempFolder folder;
  folder.write("out.dat", "a much longer old content\n");
  writeWholeFile("out.dat", "x\ny\n");
  EXPECT_EQ(folder.read("out.dat"), "x\ny\n");
}
