#include "platform/fileEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/links.h"
#include "support/oversizedFile.h"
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
  makeOversizedFile("huge");
  // Windows makes folder links (junctions) for everyone, file links only with a
  // right; a junction to a missing folder stands for a link to nothing.
  std::string noFileLinks;
  std::string noFolderLinks;
  makeFileLink("file", "linkToFile", noFileLinks);
  if (makeFolderLink("gone", "linkToNothing", noFolderLinks)) makeFolderLink("folder", "linkToFolder", noFolderLinks);
#ifndef _WIN32
  ::mkfifo("pipe", 0644);
  fs::create_symlink("pipe", "linkToPipe");
  fs::create_symlink("/dev/zero", "linkToDevice");
#endif
  fileReading itself;
  itself.followLink = false;
  fileReading small;
  small.largest = 7;
  const std::string linksNotNeeded;
  const struct {
    const char* name;
    const std::string& whyNot;  // empty when the entry is there
    entryKind kind;
    fileReading how;
    fileReadOutcome outcome;
    const char* content;
  } cases[] = {
      {"file", linksNotNeeded, entryKind::file, {}, fileReadOutcome::read, "content\n"},
      {"empty", linksNotNeeded, entryKind::file, {}, fileReadOutcome::read, ""},
      {"missing", linksNotNeeded, entryKind::none, {}, fileReadOutcome::missing, ""},
      {"folder", linksNotNeeded, entryKind::folder, {}, fileReadOutcome::folder, ""},
      {"file", linksNotNeeded, entryKind::file, small, fileReadOutcome::tooLarge, ""},
      {"huge", linksNotNeeded, entryKind::file, {}, fileReadOutcome::tooLarge, ""},
      {"linkToFile", noFileLinks, entryKind::link, {}, fileReadOutcome::read, "content\n"},
      {"linkToFile", noFileLinks, entryKind::link, itself, fileReadOutcome::notRegular, ""},
      {"linkToNothing", noFolderLinks, entryKind::link, {}, fileReadOutcome::missing, ""},
      {"linkToFolder", noFolderLinks, entryKind::link, {}, fileReadOutcome::folder, ""},
#ifndef _WIN32
      // There, but not to be opened: never taken for a missing file.
      {"file/under", linksNotNeeded, entryKind::none, {}, fileReadOutcome::unopened, ""},
      {"pipe", linksNotNeeded, entryKind::other, {}, fileReadOutcome::notRegular, ""},
      {"linkToPipe", linksNotNeeded, entryKind::link, {}, fileReadOutcome::notRegular, ""},
      {"linkToDevice", linksNotNeeded, entryKind::link, {}, fileReadOutcome::notRegular, ""},
#endif
  };
  // The rows of a link the system would not make are passed over, and the test
  // then skips with the reason, so that they are not taken for passed.
  std::string passedOver;
  for (const auto& c : cases) {
    if (!c.whyNot.empty()) {
      if (passedOver.find(c.whyNot) == std::string::npos) passedOver += (passedOver.empty() ? "" : "; ") + c.whyNot;
      continue;
    }
    EXPECT_EQ(entryKindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(isLink(c.name), c.kind == entryKind::link) << c.name;
    std::string content = "untouched";
    std::string cause;
    EXPECT_EQ(readRegularFile(c.name, content, cause, c.how), c.outcome) << c.name;
    // The probe opens as the default reading does, and reads nothing.
    if (c.how.followLink && c.how.largest == largestReadFile) {
      std::string probeCause;
      EXPECT_EQ(openRegularFile(c.name, probeCause), c.outcome) << c.name;
      EXPECT_EQ(probeCause.empty(), c.outcome == fileReadOutcome::read) << c.name;
    }
    if (c.outcome == fileReadOutcome::read) {
      EXPECT_EQ(content, c.content) << c.name;
    } else {
      EXPECT_EQ(content, "untouched") << c.name;
      EXPECT_FALSE(cause.empty()) << c.name;
    }
  }
  if (!passedOver.empty()) GTEST_SKIP() << passedOver;
}

#ifndef _WIN32
// A file this user may not read is there: never taken for a missing one. Root
// reads every file whatever its permissions, so the test needs another user.
TEST(fileEntry, aFileThisUserMayNotReadIsThereButUnopened) {
  if (::geteuid() == 0) GTEST_SKIP() << "run as root, who may read any file";
  tempFolder folder;
  folder.write("unreadable", "content\n");
  fs::permissions("unreadable", fs::perms::none);
  std::string content = "untouched";
  std::string cause;
  EXPECT_EQ(entryKindOf("unreadable"), entryKind::file);
  EXPECT_EQ(readRegularFile("unreadable", content, cause), fileReadOutcome::unopened);
  EXPECT_EQ(cause, "Permission denied");
  EXPECT_EQ(openRegularFile("unreadable", cause), fileReadOutcome::unopened);
  EXPECT_EQ(content, "untouched");
}
#endif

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

// A read that fails part-way gives no shorter content; one that passes the limit
// stops there.
TEST(fileEntry, aReadingThatFailsPartWayOrGrowsTooLargeStopsWithThatOutcome) {
  const auto pieces = [](std::vector<std::string> given) {
    auto next = std::make_shared<std::size_t>(0);
    return [given, next](char* buffer, std::size_t room, std::size_t& got, std::string& cause) {
      if (*next == given.size()) {
        got = 0;
        return true;
      }
      const std::string& piece = given[(*next)++];
      if (piece == "fail") {
        cause = "Input/output error";
        return false;
      }
      got = std::min(room, piece.size());
      std::copy(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got), buffer);
      return true;
    };
  };
  const struct {
    std::vector<std::string> given;
    std::uintmax_t largest;
    fileReadOutcome outcome;
    const char* taken;
    const char* cause;
  } cases[] = {
      {{"abc", "def"}, 6, fileReadOutcome::read, "abcdef", ""},
      {{"abc", "fail", "def"}, 100, fileReadOutcome::failed, "abc", "Input/output error"},
      {{"fail"}, 100, fileReadOutcome::failed, "", "Input/output error"},
      {{"abc", "def"}, 5, fileReadOutcome::tooLarge, "abc", "File too large"},
  };
  for (const auto& c : cases) {
    std::string taken;
    std::string cause;
    const auto take = [&taken](const char* piece, std::size_t size) {
      taken.append(piece, size);
      return true;
    };
    EXPECT_EQ(readInPieces(pieces(c.given), take, cause, c.largest), c.outcome) << c.taken;
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(cause, c.cause);
  }
}
