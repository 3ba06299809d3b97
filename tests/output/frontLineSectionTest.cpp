/*
 * Checks the text of the front-marker section and how appendFrontMarkers adds it to the end of
 * VORNMission.mis in the working folder. frontMarkerSection numbers the red markers first with
 * side 1 and carries the count on into the blue ones with side 2. appendFrontMarkers puts the file
 * into Windows line ends when it is not already in them, adds the section behind it, and ends the
 * program with exit code 1 when the file cannot be read or written.
 */
#include "output/frontLineSection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

void addPair(markerList& red, markerList& blue, position r, position b) {
  red.addCopy(r);
  blue.addCopy(b);
}

}  // namespace

TEST(frontMarkerSection, numbersRedMarkersFirstAndBlueOnFromThem) {
  markerList red;
  markerList blue;
  // With no markers the section is only its header, still ending in a Windows line end.
  EXPECT_EQ(frontMarkerSection(red, blue), "[FrontMarker]\r\n");
  // The red z of 99 is not written: only x and y appear, with six decimals, so -0.0000004 comes
  // out as -0.000000.
  addPair(red, blue, position(1000, -20.5, 99), position(7100, 3650));
  addPair(red, blue, position(10100, 9100), position(-0.0000004, 123456.78901));
  EXPECT_EQ(frontMarkerSection(red, blue),
            windowsLines({"[FrontMarker]",
                          "  FrontMarker0 1000.000000 -20.500000 1",
                          "  FrontMarker1 10100.000000 9100.000000 1",
                          "  FrontMarker2 7100.000000 3650.000000 2",
                          "  FrontMarker3 -0.000000 123456.789010 2"}));
}

TEST(appendFrontMarkers, appendsBehindTheFileWithWindowsLineEnds) {
  markerList red;
  markerList blue;
  addPair(red, blue, position(1, 2), position(3, 4));
  const std::string section = windowsLines({"[FrontMarker]", "  FrontMarker0 1.000000 2.000000 1",
                                            "  FrontMarker1 3.000000 4.000000 2"});
  // A lone \r before \r\n still counts as Windows line ends and the file is kept byte for byte,
  // while a byte-order mark, mixed ends or a bare \n send it through line reading, which drops the
  // mark and adds a final line end.
  const struct {
    const char* before;
    std::string after;
  } rows[] = {
      {"[MAIN]\r\n  MAP x\r\n\r\n[Trigger]\r\n", windowsLines("[MAIN]\n  MAP x\n\n[Trigger]\n") + section},
      {"[MAIN]\n  MAP x\n[Trigger]", windowsLines("[MAIN]\n  MAP x\n[Trigger]\n") + section},
      {"[MAIN]\r\n[FrontMarker]\r\n  FrontMarker0 5.000000 6.000000 1\r\n",
       windowsLines("[MAIN]\n[FrontMarker]\n  FrontMarker0 5.000000 6.000000 1\n") + section},
      {"", section},
      // A file that is already in the simulator's line ends is taken as it is;
      // any other is read as lines first.
      {"\xEF\xBB\xBF[MAIN]\r\n", windowsLines("[MAIN]\n") + section},
      {"[MAIN]\r\n  MAP x\n[Trigger]\r\n", windowsLines("[MAIN]\n  MAP x\n[Trigger]\n") + section},
      {"[MAIN]\r\r\n", "[MAIN]\r\r\n" + section},
      {"\n", "\r\n" + section},
  };
  // appendFrontMarkers takes no path, so each row's fresh folder has to be where it finds
  // VORNMission.mis; an existing [FrontMarker] section is not replaced, a second one follows it.
  for (const auto& row : rows) {
    tempFolder folder;
    folder.write("VORNMission.mis", row.before);
    appendFrontMarkers(red, blue);
    EXPECT_EQ(folder.read("VORNMission.mis"), row.after) << row.before;
  }
  // With no mission file at all the section becomes the whole file and nothing is printed.
  tempFolder folder;
  scriptedConsole script;
  appendFrontMarkers(red, blue);
  EXPECT_EQ(folder.read("VORNMission.mis"), section);
  EXPECT_EQ(script.printed(), "");
}

// A folder in the mission's place is no missing mission: it is not read, and
// nothing is written over it.
TEST(appendFrontMarkersDeathTest, aFileThatCannotBeReadOrWrittenEndsTheProgramNamingItAndTheCause) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void()> putInPlace;
    const char* line;
  } rows[] = {
      {"a folder", [] { fs::create_directory("VORNMission.mis"); }, "VORNMission.mis could not be read: Is a directory"},
      {"a read-only file",
       [] {
         // The stream is a temporary, so it is flushed and closed at the end of this statement,
         // before the write bits are taken away.
         std::ofstream("VORNMission.mis", std::ios::binary) << "[PARTS]\r\n";
         fs::permissions("VORNMission.mis", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       "VORNMission.mis could not be written: .+"},
  };
  for (const auto& row : rows) {
    tempFolder folder;
    row.putInPlace();
    // EXPECT_EXIT runs the block in a child process; the status taken here is compared afterwards
    // to show the failed run left the folder or file as it was.
    const fs::file_status before = fs::status("VORNMission.mis");
    // The console answers 'c' to the prompt after the message, and the expected text is a regular
    // expression, so .+ accepts whatever cause the system reports.
    EXPECT_EXIT(
        {
          scriptedErrorConsole script("c\n");
          markerList red;
          markerList blue;
          appendFrontMarkers(red, blue);
        },
        ::testing::ExitedWithCode(1), std::string(row.line) + "\nPress 'c'")
        << row.what;
    EXPECT_EQ(fs::status("VORNMission.mis").type(), before.type()) << row.what;
    EXPECT_EQ(fs::status("VORNMission.mis").permissions(), before.permissions()) << row.what;
    // Owner write is given back before the temporary folder is removed at the end of the
    // iteration.
    fs::permissions("VORNMission.mis", fs::perms::owner_write, fs::perm_options::add);
  }
}
