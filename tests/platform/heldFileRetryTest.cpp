#include "platform/heldFileRetry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/fileEntry.h"
#include "platform/systemFiles.h"
#include "support/exclusiveHold.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Each row: what the attempts give in turn ('h' held, 'o' another failure, 's'
// success; the last one repeats), whether the call succeeds, and the pauses.
TEST(heldFileRetry, aCallRefusedAsHeldIsTriedAgainWithGrowingPausesForAboutASecondAndAHalf) {
  const std::vector<long long> allPauses = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
  const struct {
    const char* attempts;
    bool succeeds;
    std::vector<long long> pauses;
  } cases[] = {
      {"s", true, {}},
      {"hs", true, {25}},
      {"hhhs", true, {25, 50, 75}},
      {"o", false, {}},
      {"hho", false, {25, 50}},
      {"hhhhhhhhhhs", true, allPauses},
      {"h", false, allPauses},
  };
  for (const auto& c : cases) {
    const std::string attempts = c.attempts;
    std::size_t made = 0;
    char last = 0;
    std::vector<long long> paused;
    const bool succeeded = retriedWhileHeld(
        [&] {
          last = attempts[std::min(made++, attempts.size() - 1)];
          return last == 's';
        },
        [&] { return last == 'h'; }, [&](milliseconds pause) { paused.push_back(pause.count()); });
    EXPECT_EQ(succeeded, c.succeeds) << c.attempts;
    EXPECT_EQ(paused, c.pauses) << c.attempts;
    EXPECT_EQ(made, paused.size() + 1) << c.attempts;
  }
  long long total = 0;
  for (long long pause : allPauses) total += pause;
  EXPECT_EQ(total, 1375);
}

// Windows: another program's hold on a file is waited for, and a file still held
// once the retries are over is there all the same, never a missing one.
TEST(heldFileRetry, aFileHeldForAMomentIsReadAndOneHeldLongerIsThereButUnread) {
  tempFolder folder;
  folder.write("planes.dat", "content\n");
  exclusiveHold held;
  std::string whyNot;
  if (!held.hold(folder.path() / "planes.dat", whyNot)) GTEST_SKIP() << whyNot;
  std::string content;
  std::string cause;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(readRegularFile("planes.dat", content, cause), fileReadOutcome::unopened);
  EXPECT_GE(std::chrono::steady_clock::now() - started, milliseconds(1300));
  EXPECT_FALSE(cause.empty());
  EXPECT_EQ(entryKindOf("planes.dat"), entryKind::file);

  held.releaseAfter(milliseconds(300));
  EXPECT_EQ(readRegularFile("planes.dat", content, cause), fileReadOutcome::read) << cause;
  EXPECT_EQ(content, "content\n");

  // A replacement and a removal wait for the hold the same way.
  folder.write("planes.dat.vorn-new", "new\n");
  ASSERT_TRUE(held.hold(folder.path() / "planes.dat", whyNot)) << whyNot;
  held.releaseAfter(milliseconds(300));
  EXPECT_TRUE(systemFiles::active().replace("planes.dat.vorn-new", "planes.dat", cause)) << cause;
  EXPECT_EQ(folder.read("planes.dat"), "new\n");
  ASSERT_TRUE(held.hold(folder.path() / "planes.dat", whyNot)) << whyNot;
  held.releaseAfter(milliseconds(300));
  EXPECT_TRUE(systemFiles::active().remove("planes.dat", cause)) << cause;
  EXPECT_FALSE(folder.exists("planes.dat"));
}
