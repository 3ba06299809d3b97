#include "platform/fileEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/tempFolder.h"

namespace fs = std::filesystem;

// Windows marks links and a cloud drive's or deduplication's files alike as
// reparse points; only a tag that stands for another name makes a link.
TEST(fileEntry, aReparsePointIsALinkOnlyWhenItsTagStandsForAnotherName) {
  constexpr std::uint32_t reparsePoint = 0x400;
  constexpr std::uint32_t directory = 0x10;
  constexpr std::uint32_t archive = 0x20;
  const struct {
    const char* what;
    std::uint32_t attributes;
    std::uint32_t tag;
    bool link;
  } cases[] = {
      {"a symbolic link to a file", reparsePoint | archive, 0xA000000C, true},
      {"a symbolic link to a folder", reparsePoint | directory, 0xA000000C, true},
      {"a junction", reparsePoint | directory, 0xA0000003, true},
      {"a container's link", reparsePoint | archive, 0xA0000027, true},
      {"a cloud drive's file", reparsePoint | archive, 0x9000001A, false},
      {"a cloud drive's folder", reparsePoint | directory, 0x9000601A, false},
      {"a deduplicated file", reparsePoint | archive, 0x80000013, false},
      {"a compressed system file", reparsePoint | archive, 0x80000017, false},
      {"an application's alias", reparsePoint | archive, 0x8000001B, false},
      {"a tag without the reparse attribute", archive, 0xA000000C, false},
      {"a plain file", archive, 0, false},
      {"a plain folder", directory, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(reparsePointIsLink(c.attributes, c.tag), c.link) << c.what;
}

TEST(fileEntry, everyEntryIsTakenForWhatItIsAndOnlyARegularFileIsRead) {
  tempFolder folder;
  folder.write("file", "content\n");
  folder.write("empty", "");
  fs::create_directory("folder");
  std::error_code error;
  fs::create_symlink("file", "linkToFile", error);
  const bool links = !error;
  if (links) {
    fs::create_symlink("gone", "linkToNothing");
    fs::create_directory_symlink("folder", "linkToFolder");
  }
#ifndef _WIN32
  ::mkfifo("pipe", 0644);
  fs::create_symlink("pipe", "linkToPipe");
  fs::create_symlink("/dev/zero", "linkToDevice");
#endif
  fileReading itself;
  itself.followLink = false;
  fileReading small;
  small.largest = 7;
  const struct {
    const char* name;
    bool needsLinks;
    entryKind kind;
    fileReading how;
    fileReadOutcome outcome;
    const char* content;
  } cases[] = {
      {"file", false, entryKind::file, {}, fileReadOutcome::read, "content\n"},
      {"empty", false, entryKind::file, {}, fileReadOutcome::read, ""},
      {"missing", false, entryKind::none, {}, fileReadOutcome::missing, ""},
      {"folder", false, entryKind::folder, {}, fileReadOutcome::folder, ""},
      {"file", false, entryKind::file, small, fileReadOutcome::tooLarge, ""},
      {"linkToFile", true, entryKind::link, {}, fileReadOutcome::read, "content\n"},
      {"linkToFile", true, entryKind::link, itself, fileReadOutcome::notRegular, ""},
      {"linkToNothing", true, entryKind::link, {}, fileReadOutcome::missing, ""},
      {"linkToFolder", true, entryKind::link, {}, fileReadOutcome::folder, ""},
#ifndef _WIN32
      {"pipe", false, entryKind::other, {}, fileReadOutcome::notRegular, ""},
      {"linkToPipe", false, entryKind::link, {}, fileReadOutcome::notRegular, ""},
      {"linkToDevice", false, entryKind::link, {}, fileReadOutcome::notRegular, ""},
#endif
  };
  for (const auto& c : cases) {
    if (c.needsLinks && !links) continue;
    EXPECT_EQ(entryKindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(isLink(c.name), c.kind == entryKind::link) << c.name;
    std::string content = "untouched";
    std::string cause;
    EXPECT_EQ(readRegularFile(c.name, content, cause, c.how), c.outcome) << c.name;
    if (c.outcome == fileReadOutcome::read) {
      EXPECT_EQ(content, c.content) << c.name;
    } else {
      EXPECT_EQ(content, "untouched") << c.name;
      EXPECT_FALSE(cause.empty()) << c.name;
    }
  }
}

TEST(fileEntry, aReaderThatHasEnoughStopsTheReading) {
  tempFolder folder;
  folder.write("large", std::string(1u << 20, 'x'));
  std::size_t handed = 0;
  std::string cause;
  const auto stopAtOnce = [&handed](const char*, std::size_t size) {
    handed += size;
    return false;
  };
  EXPECT_EQ(readRegularFile("large", stopAtOnce, cause), fileReadOutcome::read);
  EXPECT_GT(handed, 0u);
  EXPECT_LT(handed, 1u << 20);
}
