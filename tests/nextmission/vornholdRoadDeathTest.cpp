// Vornhold refuses input it cannot read before it changes anything: an event log
// or a state that is a folder, a pipe, a device or a link to nothing. Taken for a
// missing file, the flight would go uncounted while the campaign moved on (a pipe
// would hang the run, a device never end it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "exampleFiles.h"
#include "nextmission/vornholdRoad.h"
#include "setup/vornforgeRoad.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

TEST(vornholdRoadDeathTest, anEventLogOrStateThatCannotBeReadStopsTheRunBeforeItChangesAnything) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  tempFolder folder;
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  EXPECT_EXIT(
      {
        scriptedErrorConsole answers(hostFile(examples + "/vornforge-answers.txt"));
        std::_Exit(runVornforge());
      },
      ::testing::ExitedWithCode(0), "");
  const folderSnapshot campaign = snapshotOf(folder.path());

  const auto aFolder = [](const char* name) {
    return [name] {
      fs::remove(name);
      fs::create_directory(name);
    };
  };
  const auto aLinkTo = [](const char* name, const char* target) {
    return [name, target] {
      fs::remove(name);
      fs::create_symlink(target, name);
    };
  };
  const struct {
    const char* what;
    std::function<void()> spoil;
    std::string line;
  } cases[] = {
      {"an event log that is a folder", aFolder("kill.log"), "kill.log could not be read: Is a directory"},
      {"an event log that is a link to nothing", aLinkTo("kill.log", "gone.log"),
       "kill.log could not be read: No such file or directory"},
      {"an event log that is a link to a device", aLinkTo("kill.log", "/dev/zero"),
       "kill.log could not be read: it is not a regular file"},
#ifndef _WIN32
      {"an event log that is a pipe", [] { ::mkfifo("kill.log", 0644); },
       "kill.log could not be read: it is not a regular file"},
#endif
      {"a state that is a folder", aFolder("VORNMission.state"), "VORNMission.state could not be read: Is a directory"},
      {"a state that is a link to a device", aLinkTo("VORNMission.state", "/dev/zero"),
       "VORNMission.state could not be read: it is not a regular file"},
  };
  for (const auto& c : cases) {
    restoreSnapshot(folder.path(), campaign);
    c.spoil();
    const folderSnapshot before = snapshotOf(folder.path());
    EXPECT_EXIT(
        {
          scriptedErrorConsole screen("c\n");
          std::_Exit(runVornhold());
        },
        ::testing::ExitedWithCode(1), "^Please wait...\n\n\n" + c.line + "\nPress 'c' and then ENTER to continue!\n$")
        << c.what;
    const folderSnapshot after = snapshotOf(folder.path());
    EXPECT_TRUE(after == before) << c.what << ": " << differencesOf(before, after);
  }
}
