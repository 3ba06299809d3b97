#include "platform/fileCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/pathText.h"
#include "platform/textFile.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string contentOf(const std::string& path) {
  std::string all;
  if (!forEachTextLine(path, [&all](std::string& line) { all += line + '|'; })) return "(cannot open)";
  return all;
}

// Changes the file behind the programs' back, as another program would.
void writeOnDisk(const std::string& path, const std::string& content) {
  std::ofstream file(systemPath(path), std::ios::binary | std::ios::trunc);
  file << content;
}

void setModified(const std::string& path, fs::file_time_type when) { fs::last_write_time(systemPath(path), when); }

}  // namespace

TEST(fileCache, aFileChangedOnDiskBetweenTwoReadsIsReadAnew) {
  tempFolder folder;
  writeWholeFile("f.txt", "one\ntwo\n");
  EXPECT_EQ(contentOf("f.txt"), "one|two|");
  const fs::file_time_type first = fs::last_write_time("f.txt");

  // Between the program's own changes and its waits at the console nobody else
  // changes its files, so the disk is not looked at until it is told otherwise.
  writeOnDisk("f.txt", "three\n");
  setModified("f.txt", first);
  EXPECT_EQ(contentOf("f.txt"), "one|two|");

  // Another size, whatever the time.
  noteOutsideChanges();
  EXPECT_EQ(contentOf("f.txt"), "three|");

  // The same size at another time.
  writeOnDisk("f.txt", "seven\n");
  setModified("f.txt", first + std::chrono::seconds(5));
  noteOutsideChanges();
  EXPECT_EQ(contentOf("f.txt"), "seven|");

  // The program's own write, even at the same size and time.
  writeWholeFile("f.txt", "eight\n");
  setModified("f.txt", first + std::chrono::seconds(5));
  EXPECT_EQ(contentOf("f.txt"), "eight|");

  // Edited at the same size and time while the program waited at the console.
  writeOnDisk("f.txt", "eighT\n");
  setModified("f.txt", first + std::chrono::seconds(5));
  {
    scriptedConsole script("c\n");
    console::active().readUntilC();
  }
  EXPECT_EQ(contentOf("f.txt"), "eighT|");

  // Removed, and made again.
  fs::remove("f.txt");
  noteOutsideChanges();
  EXPECT_EQ(contentOf("f.txt"), "(cannot open)");
  writeOnDisk("f.txt", "nine\n");
  noteOutsideChanges();
  EXPECT_EQ(contentOf("f.txt"), "nine|");

  // The same name in another working folder is another file.
  tempFolder other;
  writeOnDisk("f.txt", "ninf\n");
  EXPECT_EQ(contentOf("f.txt"), "ninf|");
}

// After a wait at the console a kept file is compared with the disk: the same
// lines (whatever their line ends) keep what was kept, any other content is read.
TEST(fileCache, aFileReadAgainAfterAWaitKeepsItsLinesOnlyWhenTheyAreTheSame) {
  const std::string longLine(70000, 'a');  // crosses the pieces the disk is compared in
  const struct {
    std::string before, after;
    bool sameLines;
  } rows[] = {
      {"one\ntwo\n", "one\ntwo\n", true},
      {"one\ntwo\n", "one\r\ntwo", true},
      {"one\ntwo\n", "one\ntwo\n\n", false},
      {"one\ntwo\n", "one\n", false},
      {"one\ntwo\n", "one\ntwO\n", false},
      {"one\r\n", "one\r\r\n", false},
      {"\xEF\xBB\xBFone\n", "one\n", true},
      {"", "\xEF\xBB\xBF", false},
      {"\n", "\xEF\xBB\xBF", true},
      {"", "", true},
      {longLine + "\nb", longLine + "\r\nb\r\n", true},
      {longLine + "\nb", longLine + "\r\nc", false},
      {longLine + "\r\n", longLine.substr(1) + "\r\n", false},
  };
  for (const auto& row : rows) {
    tempFolder folder;
    writeOnDisk("f.txt", row.before);
    const auto kept = cachedTextLines("f.txt");
    writeOnDisk("f.txt", row.after);
    {
      scriptedConsole script("c\n");
      console::active().readUntilC();
    }
    const auto read = cachedTextLines("f.txt");
    EXPECT_EQ(read == kept, row.sameLines) << row.before.size() << " " << row.after.substr(0, 12);
    std::string expected;
    std::istringstream lines(row.after.compare(0, 3, "\xEF\xBB\xBF") == 0 ? row.after.substr(3) : row.after);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      expected += line + '|';
    }
    if (row.after == "\xEF\xBB\xBF") expected = "|";
    EXPECT_EQ(contentOf("f.txt"), expected) << row.after.substr(0, 12);
  }
}

TEST(fileCache, aValueBuiltFromFilesIsBuiltAgainOnlyWhenOneOfThemChanged) {
  tempFolder folder;
  writeWholeFile("a.txt", "a\n");
  builtFromFiles<std::string> kept;
  int builds = 0;
  const auto build = [&builds] {
    ++builds;
    std::string both = contentOf("a.txt") + contentOf("b.txt");
    return both;
  };
  EXPECT_EQ(*kept.get("k", build), "a|(cannot open)");
  EXPECT_EQ(*kept.get("k", build), "a|(cannot open)");
  EXPECT_EQ(builds, 1);

  writeWholeFile("b.txt", "b\n");  // a file the building looked for and did not find
  EXPECT_EQ(*kept.get("k", build), "a|b|");
  EXPECT_EQ(builds, 2);
  writeWholeFile("a.txt", "A\n");
  EXPECT_EQ(*kept.get("k", build), "A|b|");
  EXPECT_EQ(*kept.get("k", build), "A|b|");
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(*kept.get("other key", build), "A|b|");
  EXPECT_EQ(builds, 4);

  // A value kept by an inner building counts for the outer one too.
  builtFromFiles<std::string> outer;
  const auto outerBuild = [&kept, &build] { return "(" + *kept.get("k", build) + ")"; };
  EXPECT_EQ(*outer.get("o", outerBuild), "(A|b|)");
  writeWholeFile("b.txt", "c\n");
  EXPECT_EQ(*outer.get("o", outerBuild), "(A|c|)");
}

TEST(fileCache, aBuildingThatTalksAtTheConsoleIsNotKept) {
  tempFolder folder;
  scriptedConsole script("x\ny\n");
  builtFromFiles<std::string> kept;
  const auto asking = [] {
    console::active().print("Which? ");
    return console::active().readWord();
  };
  EXPECT_EQ(*kept.get("k", asking), "x");
  EXPECT_EQ(*kept.get("k", asking), "y");
  EXPECT_EQ(script.printed(), "Which? Which? ");
}
