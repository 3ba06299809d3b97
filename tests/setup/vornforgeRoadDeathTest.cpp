#include "setup/vornforgeRoad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/campaignFilesRead.h"
#include "support/faultyFiles.h"
#include "support/folderSnapshot.h"
#include "support/forkedRuns.h"
#include "support/links.h"
#include "support/oversizedFile.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/templateMissionFixtures.h"
#include "support/windowsText.h"
#include "vornforgeSession.h"

namespace fs = std::filesystem;
using namespace vornforgeSession;

namespace {

// The patterns hold their line ends literally, which both regular-expression
// dialects of the death tests match as themselves. Only what is not written is
// checked afterwards: where death tests run the test again in a new process, the
// child works in a temporary folder of its own.
const std::string inputEnded = "\nThe console input has ended";

// Runs the set-up on the answers in `folder`, the working folder: it must end
// with exit code 1, printing what `pattern` matches, and leave the folder as it
// was.
void expectRefusedUnchanged(const tempFolder& folder, const std::string& answers, const std::string& pattern,
                            const std::string& what) {
  const folderSnapshot before = snapshotOf(folder.path());
  EXPECT_EXIT(
      {
        scriptedErrorConsole script(answers);
        std::_Exit(runVornforge());
      },
      ::testing::ExitedWithCode(1), pattern)
      << what;
  const folderSnapshot after = snapshotOf(folder.path());
  EXPECT_TRUE(after == before) << what << ": " << differencesOf(before, after);
}

}  // namespace

TEST(vornforgeRoadDeathTest, inputEndingAtAQuestionEndsTheProgramWhereItStands) {
  const std::string planes = worldTemplateAnswers();
  const struct {
    const char* question;
    std::string answers;
    std::string pattern;
    const char* notWritten;
  } cases[] = {
      {"menu", "", "press ENTER!\n\n\n" + inputEnded, "cBlitz"},
      {"template name", "1\n", "Full Mission Builder:\n\n" + inputEnded, "cBlitz"},
      {"Blitz", "1\ntemplate.mis\n", "'n' for No.\n\n" + inputEnded, "cBlitz"},
      {"aircraft data", "1\ntemplate.mis\nn\n9000 ", "Action radius: " + inputEnded, "planes.dat"},
      {"start date", "1\ntemplate.mis\nn\n" + planes, "Type the year: " + inputEnded,
       "campaignTime"},
      {"nation", "1\ntemplate.mis\nn\n" + planes + "1940 8 12\n", "Other country\n\n" + inputEnded,
       "ranks"},
      {"pilot's name", "1\ntemplate.mis\nn\n" + planes + "1940 8 12\n1\n",
       "name of the pilot:\n" + inputEnded, "pilotLogBook"},
      {"backup folder", "2\n", "the backup:\n\n" + inputEnded, "mode"},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(c.answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1), c.pattern)
        << c.question;
    EXPECT_FALSE(folder.exists(c.notWritten)) << c.question;
    EXPECT_FALSE(folder.exists("VORNMission.state")) << c.question;
  }
}

TEST(vornforgeRoadDeathTest, theRemovalPauseWithoutAnAnswerDeletesNothing) {
  for (const char* answers : {"", "x y\n"}) {
    tempFolder folder;
    for (const std::string& name : campaignFiles) {
      if (name != "DataBackup") folder.write(name, "old\n");
    }
    fs::create_directory("DataBackup");
    for (const std::string& name : backupFiles) folder.write("DataBackup/" + name, "old\n");
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1),
        "You' ve done that...\n\nPress 'c' and then ENTER to continue!\n" + inputEnded)
        << answers;
    EXPECT_EQ(entriesOf(folder.path()), campaignFiles) << answers;
    EXPECT_EQ(entriesOf(folder.path() / "DataBackup"), backupFiles) << answers;
  }
}

TEST(vornforgeRoadDeathTest, aTemplateWithoutAPilotEndsTheProgramAndWritesNothing) {
  templateMissionParts mission;
  removeLine(mission.main, "player W_RAF_1.000");
  const std::string withoutPlayer = mission.text();
  const std::string missing =
      "\n\nThe .mis file \"plan.mis\" could not be opened: No such file or directory\n\n\n"
      "Press 'c' and then ENTER to continue!\n";
  const struct {
    const char* what;
    const char* answers;
    bool templateWritten;
    std::string stop;
  } cases[] = {
      {"no player line", "1\nplan.mis\nc\n", true, noPilot},
      {"no player line, pause without an answer", "1\nplan.mis\n", true, noPilot},
      {"no such file", "1\nplan.mis\nc\n", false, missing},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    if (c.templateWritten) folder.write("plan.mis", windowsLines(withoutPlayer));
    EXPECT_EXIT(
        {
          scriptedErrorConsole script(c.answers);
          runVornforge();
        },
        ::testing::ExitedWithCode(1), templateQuestion + c.stop)
        << c.what;
    EXPECT_EQ(entriesOf(folder.path()),
              c.templateWritten ? std::set<std::string>{"plan.mis"} : std::set<std::string>{})
        << c.what;
  }
}

TEST(vornforgeRoadDeathTest, aFolderInWhichNoFileCanBeMadeIsToldOnceBeforeAnyQuestion) {
  tempFolder folder;
  folder.write("template.mis", windowsLines(worldTemplateLines()));
  EXPECT_EXIT(
      {
        scriptedErrorConsole script(freshSetUpAnswers("template.mis", worldTemplateAnswers()));
        // The first operation flushes the folder as the run starts; the second
        // makes the first file.
        faultyFiles readOnly(2, faultyFiles::fault::fail);
        runVornforge();
      },
      ::testing::ExitedWithCode(1),
      "old campaign.\n\n.+ could not be written: simulated failure\nPress 'c' and then ENTER to continue!\n$");
  EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"template.mis"});
}

// A template that is one of the files the campaign writes is refused, whatever
// name reaches it: by its identity when it is there (a link, a hard link, "..",
// another case where the system folds it), by its name when it is not.
TEST(vornforgeRoadDeathTest, aTemplateThatIsOneOfTheCampaignsOwnFilesIsRefused) {
  const auto nothing = [](const tempFolder&) { return std::string(); };
  const auto fileLink = [](const tempFolder&) {
    std::string whyNot;
    return makeFileLink("VORNMission.mis", "linked.mis", whyNot) ? std::string() : whyNot;
  };
  const auto hardLink = [](const tempFolder&) {
    fs::create_hard_link("VORNMission.mis", "copy.mis");
    return std::string();
  };
  const auto backupState = [](const tempFolder& folder) {
    fs::create_directory("DataBackup");
    folder.write("DataBackup/VORNMission.state", folder.read("VORNMission.mis"));
    return std::string();
  };
  const auto folderName = [](const tempFolder& folder) { return pathText(folder.path().filename()); };
  const struct {
    std::function<std::string(const tempFolder&)> typed;
    std::function<std::string(const tempFolder&)> make;  // the reason when the system makes no such entry
  } cases[] = {
      {[](const tempFolder&) { return "VORNMission.mis"; }, nothing},
      {[](const tempFolder&) { return "./VORNMission.state"; }, nothing},
      {[](const tempFolder&) { return "vornmission.BRIEFING"; }, nothing},
      {[](const tempFolder&) { return "sub/../VORNMission.mis"; }, nothing},
      {[](const tempFolder&) { return "linked.mis"; }, fileLink},
      {[](const tempFolder&) { return "copy.mis"; }, hardLink},
      {[=](const tempFolder& folder) { return "../" + folderName(folder) + "/VORNMission.briefing"; }, nothing},
      {[](const tempFolder&) { return "DataBackup/VORNMission.state"; }, backupState},
#ifdef _WIN32
      // Windows folds every letter of a name, not only the ASCII ones.
      {[](const tempFolder& folder) {
         const std::string upper = "VORN-TEST-FL\xC3\x9CGE-\xD0\x9F\xD0\x98\xD0\x9B\xD0\x9E\xD0\xA2-\xE4\xB8\xAD-";
         const std::string name = upper + pathText(folder.path().filename()).substr(std::strlen(tempFolderPrefix));
         return joinedPath(pathText(folder.path().parent_path()), name) + "/VORNMission.mis";
       },
       nothing},
      // The same file under the name that bypasses Windows' own reading of names.
      {[](const tempFolder& folder) { return "\\\\?\\" + pathText(folder.path() / "VORNMission.mis"); }, nothing},
#endif
  };
  std::string passedOver;
  for (const auto& c : cases) {
    // A mission of that name without a state: no old campaign to remove first.
    tempFolder folder;
    const std::string mission = windowsLines(worldTemplateLines());
    for (const char* own : {"VORNMission.mis", "VORNMission.briefing"}) folder.write(own, mission);
    fs::create_directory("sub");
    const std::string whyNot = c.make(folder);
    if (!whyNot.empty()) {
      passedOver = whyNot;
      continue;
    }
    const std::string typed = c.typed(folder);
    expectRefusedUnchanged(folder, "1\n" + typed + "\nn\nc\n",
                           "the campaign writes itself .VORNMission.mis, VORNMission.state\nor VORNMission.briefing.,"
                           " and it would be overwritten.",
                           typed);
  }
  if (!passedOver.empty()) GTEST_SKIP() << passedOver;
}

namespace {

using folderSpoil = std::function<void(const tempFolder&)>;

const folderSpoil none = [](const tempFolder&) {};

folderSpoil aTemplate(std::string content) {
  return [content](const tempFolder& folder) { folder.write("plan.mis", content); };
}

// The small template whose player line names no group of it.
folderSpoil aTemplateWithAStrangePlayer() {
  return [](const tempFolder& folder) {
    templateMissionParts mission;
    replaceLine(mission.main, "player W_RAF_1.000", "player Nobody.000");
    folder.write("plan.mis", windowsLines(mission.text()));
  };
}

// A backup in "saved" of only the state, the clock and the mode, but for `missing`.
folderSpoil backupWithout(const char* missing) {
  return [missing](const tempFolder& folder) {
    fs::create_directory("saved");
    for (const char* name : {"VORNMission.state", "campaignTime", "mode"}) {
      if (std::string(name) != missing) folder.write(std::string("saved/") + name, "0\n");
    }
  };
}

// A backup that a restore takes, but for one file.
folderSpoil backupWith(const char* name, std::string content) {
  return [name, content](const tempFolder& folder) {
    fs::create_directory("saved");
    folder.write("saved/VORNMission.state", "[MAIN]\r\n  player W_RAF_1.010\r\n[AirGroups]\r\n  W_RAF_1.01\r\n");
    folder.write("saved/campaignTime", "713606400\n713606400\n1\n0\n224\n92\n");
    folder.write("saved/mode", "0");
    folder.write("saved/cBlitz", "0");
    folder.write(std::string("saved/") + name, content);
  };
}

// A campaign in play, set up from the small template: refused, the new one
// must leave it as it was.
folderSpoil inPlay(folderSpoil spoil) {
  return [spoil](const tempFolder& folder) {
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    std::string printed;
    ASSERT_EQ(runSession(freshSetUpAnswers("template.mis", worldTemplateAnswers()), printed), 0);
    spoil(folder);
  };
}

}  // namespace

struct setUpRefusal {
  const char* name;
  const char* what;
  folderSpoil spoil;
  std::string answers;
  std::string line;  // what the program prints last, before any pause
};

void PrintTo(const setUpRefusal& c, std::ostream* out) { *out << c.what; }

// Each refusal is a test of its own: where a death test starts the test program
// anew (Windows), that start makes its own case's folder only, not those of
// every case before it too.
std::vector<setUpRefusal> setUpRefusals() {
  static const char bytes[] = "\x01\xff\x7f junk\0 [Chiefs]\r\nplayer x\r\n";
  const std::string opened = "\n\nThe .mis file \"";
  const std::string cannotRestore = " file corrupt!\n\nThis backup cannot be restored. Nothing was written.\n\n";
  return {
      {"missingTemplate", "a missing template", none, "1\nplan.mis\nc\n",
       opened + "plan.mis\" could not be opened: No such file or directory"},
      {"folderAsTemplate", "a folder as template", [](const tempFolder&) { fs::create_directory("plan.mis"); },
       "1\nplan.mis\nc\n", opened + "plan.mis\" could not be opened: Is a directory"},
      {"emptyName", "an empty name", none, "1\n\nc\n", opened + "\" could not be opened: No such file or directory"},
#ifndef _WIN32
      // Windows drops a trailing blank from a name, and has no such device.
      {"trailingBlank", "a trailing blank", aTemplate(windowsLines(worldTemplateLines())), "1\nplan.mis \nc\n",
       opened + "plan.mis \" could not be opened: No such file or directory"},
      {"device", "a device", none, "1\n/dev/zero\nc\n",
       opened + "/dev/zero\" could not be opened: it is not a regular file"},
#endif
      {"templateTooLarge", "a template too large", [](const tempFolder&) { makeOversizedFile("plan.mis"); },
       "1\nplan.mis\nc\n", opened + "plan.mis\" could not be opened: File too large"},
      {"backupWithAFileTooLarge", "a backup with a file too large",
       [](const tempFolder& folder) {
         backupWithout("")(folder);
         makeOversizedFile("saved/planes.dat");
       },
       "2\nsaved\n", "planes.dat could not be read: File too large\n\n"},
      {"databaseTooLarge", "a database too large in the working folder",
       [](const tempFolder&) { makeOversizedFile("static.dat"); }, "1\nplan.mis\nc\n",
       "static.dat could not be read: File too large\n"},
      {"onlyAPlayerLine", "only a player line", aTemplate("  player x.000\r\n"), "1\nplan.mis\nc\n", noPilot},
      {"bytesAndAPlayerLine", "bytes and a player line", aTemplate(std::string(bytes, sizeof bytes - 1)),
       "1\nplan.mis\nc\n", noPilot},
      {"playerOfNoGroup", "a player of no group of the template", aTemplateWithAStrangePlayer(), "1\nplan.mis\nc\n",
       noPilot},
      {"folderWithoutABackup", "a folder without a backup", [](const tempFolder&) { fs::create_directory("saved"); },
       "2\nsaved\n", "\n\nThe folder specified:\nsaved\ndoesn' t contain a campaign backup!\n\n"},
      {"backupWithoutItsClock", "a backup without its clock", backupWithout("campaignTime"), "2\nsaved\n",
       "could not be read: No such file or directory\n\n"},
      {"backupWithoutItsMode", "a backup without its mode", backupWithout("mode"), "2\nsaved\n",
       "could not be read: No such file or directory\n\n"},
      {"backupWhosePlanesDatIsAFolder", "a backup whose planes.dat is a folder",
       [](const tempFolder& folder) {
         backupWithout("")(folder);
         fs::create_directory("saved/planes.dat");
       },
       "2\nsaved\n", "planes.dat could not be read: Is a directory\n\n"},
#ifndef _WIN32
      {"backupWhosePlanesDatIsAPipe", "a backup whose planes.dat is a pipe",
       [](const tempFolder& folder) {
         backupWithout("")(folder);
         ::mkfifo("saved/planes.dat", 0644);
       },
       "2\nsaved\n", "planes.dat could not be read: it is not a regular file\n\n"},
      {"pipeInPlaceOfTheBlitzSetting", "a pipe in place of the Blitz setting",
       [](const tempFolder&) { ::mkfifo("cBlitz", 0644); }, "1\nplan.mis\nc\n",
       "old campaign.\n\ncBlitz could not be read: it is not a regular file\n"},
#endif
      // Damaged as the programs would find it once restored: named where it lies.
      {"backupWhoseStateIsEmpty", "a backup whose state is empty", backupWith("VORNMission.state", ""),
       "2\nsaved\n", "saved.VORNMission.state" + cannotRestore},
      {"backupWhoseStateHasNoPlayerLine", "a backup whose state has no player line",
       backupWith("VORNMission.state", "[MAIN]\r\n  MAP Land$English_Channel_1940\r\n[AirGroups]\r\n  W_RAF_1.01\r\n"),
       "2\nsaved\n", "saved.VORNMission.state" + cannotRestore},
      {"backupWhoseStateIsCutAfterItsMapLine", "a backup whose state is cut after its map line",
       backupWith("VORNMission.state", "[PARTS]\r\n  core.100\r\n[MAIN]\r\n  MAP Land$English_Channel_1940\r\n"),
       "2\nsaved\n", "saved.VORNMission.state" + cannotRestore},
      {"backupOverACampaignInPlay", "a backup that cannot be restored over a campaign in play",
       inPlay(backupWith("campaignTime", "")), "c\n2\nsaved\n", "saved.campaignTime" + cannotRestore},
      {"templateWithoutAPilotOverACampaignInPlay", "a template without a pilot over a campaign in play",
       inPlay(aTemplateWithAStrangePlayer()), "c\n1\nplan.mis\nc\n", noPilot},
      {"backupWhoseClockIsEmpty", "a backup whose clock is empty", backupWith("campaignTime", ""), "2\nsaved\n",
       "saved.campaignTime" + cannotRestore},
      {"backupWhoseModeIsNoDigit", "a backup whose mode is no digit", backupWith("mode", "x\n"), "2\nsaved\n",
       "saved.mode" + cannotRestore},
      {"backupWhoseBlitzSettingIsNoDigit", "a backup whose Blitz setting is no digit", backupWith("cBlitz", "yes\n"),
       "2\nsaved\n", "saved.cBlitz" + cannotRestore},
      {"backupWithADamagedDatabase", "a backup with a damaged database",
       backupWith("static.dat", "artillery Static1 too few words\n"), "2\nsaved\n", "saved.static.dat" + cannotRestore},
  };
}

class vornforgeRefusalDeathTest : public ::testing::TestWithParam<setUpRefusal> {};

// A template or a backup that cannot make a campaign is refused before anything
// is written: one line that names the problem, exit code 1, the folder as it was.
// A restore's message that a file is missing or cannot be read comes without a
// pause, as its "no backup" message always has; a damaged file of the backup is
// reported as damaged files are, with their pause.
TEST_P(vornforgeRefusalDeathTest, aTemplateOrBackupThatCannotMakeACampaignIsRefusedAndWritesNothing) {
  const setUpRefusal& c = GetParam();
  tempFolder folder;
  c.spoil(folder);
  expectRefusedUnchanged(folder, c.answers, c.line, c.what);
}

INSTANTIATE_TEST_SUITE_P(, vornforgeRefusalDeathTest, ::testing::ValuesIn(setUpRefusals()),
                         [](const ::testing::TestParamInfo<setUpRefusal>& info) {
                           return std::string(info.param.name);
                         });

// An entry that is there is never taken for a missing one. A folder in the place
// of any file a run reads, a file there that this user may not read, a file in
// the backup folder's place, or a folder where the run's first file would be
// made, stops the set-up as it starts, before any question (a missing pilot's
// file would have the nation and name asked, a missing database the aircraft
// questions); a template or a backup's file so stops it when it is named. The
// folder is left as it was, an old campaign in it too.
TEST(vornforgeRoadDeathTest, anEntryThereThatCannotBeReadStopsTheSetUpBeforeAnyQuestionOrChange) {
  SKIP_UNLESS_RUNS_ARE_FORKED();
  const std::string pause = "\nPress 'c' and then ENTER to continue!\n$";
  const std::string setUp = freshSetUpAnswers("template.mis", worldTemplateAnswers());
  const auto aFolder = [](const std::string& name) {
    fs::remove_all(systemPath(name));
    fs::create_directories(systemPath(name));
    std::ofstream(systemPath(name + "/the user's"), std::ios::binary) << "kept\n";
  };
  const auto aBackup = [](const tempFolder& folder) {
    fs::create_directory("saved");
    folder.write("saved/VORNMission.state", "[MAIN]\r\n  player W_RAF_1.010\r\n[AirGroups]\r\n  W_RAF_1.01\r\n");
    folder.write("saved/campaignTime", "713606400\n713606400\n1\n0\n224\n92\n");
    folder.write("saved/mode", "0");
  };
  struct refusal {
    std::string what;
    std::function<void(const tempFolder&)> spoil;
    std::string answers;
    std::string pattern;
  };
  std::vector<refusal> cases;
  for (const std::string& name : campaignFilesRead()) {
    cases.push_back({"a folder as " + name, [=](const tempFolder&) { aFolder(name); }, setUp,
                     "^" + banner + name + " could not be read: Is a directory" + pause});
  }
  for (const std::string& name : backupFiles) {
    cases.push_back({"a backup whose " + name + " is a folder",
                     [=](const tempFolder& folder) {
                       aBackup(folder);
                       aFolder("saved/" + name);
                     },
                     "2\nsaved\n", "\n\nsaved/" + name + " could not be read: Is a directory\n\n$"});
  }
  cases.push_back({"a file as the backup folder",
                   [](const tempFolder& folder) { folder.write("DataBackup", "notes\n"); }, setUp,
                   "^" + banner + "DataBackup could not be read: Not a directory" + pause});
  cases.push_back({"a folder as the check of the working folder",
                   [=](const tempFolder&) { aFolder("vorn-write-check.vorn-new"); }, setUp,
                   "^" + banner + "vorn-write-check.vorn-new could not be written: Is a directory" + pause});
  cases.push_back({"a folder where the journal would wait",
                   [=](const tempFolder&) { aFolder("vorn-commit.journal.vorn-new"); }, setUp,
                   "^" + banner + "vorn-commit.journal.vorn-new could not be written: Is a directory" + pause});
  // A campaign in play, set up from the small template: a restore over it would
  // have removed it in its first step.
  cases.push_back({"a restore over a campaign whose backup holds a folder",
                   [=](const tempFolder& folder) {
                     std::string printed;
                     ASSERT_EQ(runSession(setUp, printed), 0);
                     aBackup(folder);
                     aFolder("DataBackup/planes.dat");
                   },
                   "c\n2\nsaved\n",
                   "^" + banner + "DataBackup/planes.dat could not be read: Is a directory" + pause});
#ifndef _WIN32
  // Root reads every file whatever its permissions: these rows need another user.
  if (::geteuid() != 0) {
    const auto unreadable = [](const tempFolder& folder, const std::string& name) {
      if (!folder.exists(name)) {
        const fs::path parent = systemPath(name).parent_path();
        if (!parent.empty()) fs::create_directories(parent);
        folder.write(name, "x\n");
      }
      fs::permissions(name, fs::perms::none);
    };
    for (const std::string& name : campaignFilesRead()) {
      cases.push_back({"an unreadable " + name, [=](const tempFolder& folder) { unreadable(folder, name); }, setUp,
                       "^" + banner + name + " could not be read: Permission denied" + pause});
    }
    cases.push_back({"an unreadable template", [=](const tempFolder& folder) { unreadable(folder, "template.mis"); },
                     setUp, "The .mis file \"template.mis\" could not be opened: Permission denied\n\n" + pause});
    for (const std::string& name : backupFiles) {
      cases.push_back({"a backup whose " + name + " is unreadable",
                       [=](const tempFolder& folder) {
                         aBackup(folder);
                         unreadable(folder, "saved/" + name);
                       },
                       "2\nsaved\n", "\n\nsaved/" + name + " could not be read: Permission denied\n\n$"});
    }
  }
#endif
  for (const refusal& c : cases) {
    tempFolder folder;
    folder.write("template.mis", windowsLines(worldTemplateLines()));
    c.spoil(folder);
    expectRefusedUnchanged(folder, c.answers, c.pattern, c.what);
  }
}
