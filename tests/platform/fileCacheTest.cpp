#include "platform/fileCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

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
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
}

void setModified(const std::string& path, fs::file_time_type when) { fs::last_write_time(path, when); }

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
