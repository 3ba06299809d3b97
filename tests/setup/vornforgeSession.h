/*
 * The texts are exact slices of what Vornforge prints, matched by plain substring search.
 * freshSetUpAnswers builds the input for one fresh set-up. runSession feeds that input to the road
 * through a scriptedConsole and hands back both the exit code and everything printed. entriesOf
 * and fileText then check what the run left in the folder, and expectInOrder checks the printed
 * slices against the run's output.
 */
#pragma once
// Scripted Vornforge sessions: the console texts of the road, the answers of a
// fresh set-up, and checks of what a session printed and left in its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

#include "platform/pathText.h"
#include "setup/vornforgeRoad.h"
#include "world/core/campaignFileNames.h"
#include "support/scriptedConsole.h"

namespace vornforgeSession {

// Each text must match the printed output character for character, spaces and line breaks
// included, because expectInOrder looks for it with std::string::find.
inline const std::string banner =
    "\n\tThis is the Vornforge!\n\n"
    "It creates the files necessary to initialize a\n"
    "Vornhold for the\n"
    "IL- 2 Cliffs of Dover desktop flight simulator\n"
    "out of a .mis file built in the Full Mission Builder.\n"
    "It is also possible to roll back a backup of anold campaign.\n\n";

// This text runs from the removal notice through the pause prompt to the lines printed after the
// pause. It matches only where all of them are printed back to back, with nothing in between.
inline const std::string removal =
    "\nRemoving the old campaign. The \"DataBackup\" folder\n"
    "will not be removed yet in case You feel the need to fly that\n"
    "campaign again. It is up to You to rename that folder manually\n"
    "or to move the folder and the corresponding .mis file\n"
    "somewhere safe. Come back to this screen and continue after\n"
    "You' ve done that...\n\n"
    "Press 'c' and then ENTER to continue!\n"
    "\n\nRemoving the \"DataBackup\" folder now...\n"
    "\nDone cleaning up!\n\n";

// The three trailing line breaks are part of the match, so text printed right after the menu must
// begin where this text ends.
inline const std::string menu =
    "Do You wish to:\n"
    "1. Create a new campaign from a .mis file\n"
    "You created in the Full Mission Builder, or\n"
    "\n2. Roll back the backup of an old campaign\n"
    "from a backup folder?\n\n"
    "Type '1' or '2' and press ENTER!\n\n\n";

// This is printed for a menu answer other than 1 or 2; a test looks for it between two copies of
// the menu.
inline const std::string wrongMenuAnswer = "\n\nPlease select 1 or 2!\n\n";

inline const std::string templateQuestion =
    "\nPlease enter the name of the .mis file You built\n"
    "in the Full Mission Builder:\n\n";

// The text ends in a pause prompt, so a session that reaches it needs one more "c" line among its
// answers.
inline const std::string noPilot =
    "\n\nThe .mis file You specified doesn' t contain\n"
    "a line specifying a pilot. Please go back to the\n"
    "Full Mission Builder, load your .mis file, select\n"
    "one of the air groups and tick a \"player\" checkbox\n"
    "for one of the planes. Then restart this application.\n\n\n"
    "Press 'c' and then ENTER to continue!\n";

inline const std::string metersNote = "\nType altitude and range in meters when prompted!\n\n";

// Like removal, this text spans a pause: the edit notice, the prompt, and then the line that
// reports the backup.
inline const std::string editPause =
    "\n\nYour campaign files have just been created.\n"
    "Now is the moment to edit Your .dat files and\n"
    "replace generic place names, factory names etc.\n"
    "by proper names. If You wish to do so, please open\n"
    "up the .dat files in a text editor and complete the task.\n"
    "When You' re done, come back to this window and continue.\n\n"
    "Press 'c' and then ENTER to continue.\n\n\n"
    "\nJust backed up the files...\n\n";

inline const std::string stateSaved =
    "\nSaved the first state file!\n\nPress 'c' and then ENTER to continue!\n";

inline const std::string reloadCheck =
    "\n\nChecking if errors were made while editing the .dat\n"
    "files if those were edited. Keep in mind that everything will\n"
    "work with the default values...\n\n"
    "\nAparently, everything is OK!\n\nPress 'c' and then ENTER to continue!\n";

inline const std::string aboutToSave = "\nAbout to save the first .mis file...\n\n";

inline const std::string closing =
    "\nSaved the first .mis file!\n"
    "Now, start the simulator up, select\n"
    "\"Single player\" in the main menu,\n"
    "select \"Single missions\", then \"VORN\",\n"
    "and finally select\n"
    "\"Vornhold mission No. 1\"\n\n\n"
    "Press 'c' and then ENTER to continue!\n";

inline const std::string backupPathQuestion =
    "\nPlease enter the path to the folder containing\nthe backup:\n\n";

inline const std::string sideMismatch =
    "\n\nThe side You flew for during Your previous campaign\n"
    "doesn' t match the side You chose to fly for in Your new\n"
    "campaign. You now need to select the country which corresponds\n"
    "to the country and side set in the new .mis file...\n\n";

inline const std::string reconsider =
    "\nThe country You chose isn' t on the proper side. Please reconsider.\n";

// These are ten lines: seven ranks followed by three "NoString" fillers. germanRanks has the same
// shape.
inline const std::string britishRanks =
    "Group Captain\nWing Commander\nSquadron Leader\nFlight Liutenant\nFlying Officer\n"
    "Pilot Officer\nFlight Sergeant\nNoString\nNoString\nNoString\n";

inline const std::string germanRanks =
    "Oberst\nOberstleutnant\nMajor\nHauptmann\nOberleutnant\nLeutnant\nOberfeldwebel\n"
    "NoString\nNoString\nNoString\n";

// The files of a campaign in its working folder, and those of its "DataBackup".
inline const std::set<std::string> campaignFiles = {
    "VORNMission.state", "VORNMission.mis", "VORNMission.briefing", "mode",
    "MissionCount",      "cBlitz",          "campaignTime",         "ranks",
    "pilotLogBook",      "planes.dat",      "chiefs.dat",           "factories.dat",
    "subcontractors.dat", "facilities.dat", "static.dat",           "DataBackup"};
// These ten names are the expected entries of "DataBackup". They are all in campaignFiles, but the
// backup has no mission, briefing, mission count, ranks or log book.
inline const std::set<std::string> backupFiles = {
    "campaignTime", "chiefs.dat", "facilities.dat",    "factories.dat",      "mode",
    "planes.dat",   "static.dat", "VORNMission.state", "subcontractors.dat", "cBlitz"};

// A fresh set-up of a template with one answer line per aircraft model to ask
// about: Blitz no, start 12 August 1940, Great Britain, the pilot (Smith), four
// pauses.
inline std::string freshSetUpAnswers(const std::string& templateName, const std::string& planeAnswers,
                                     const std::string& pilotName = "Smith") {
  // The answers come in this order: menu choice 1, the template name, "n" to the Blitz question,
  // the plane answers, the date, nation 1, the pilot, then the four pauses. planeAnswers is pasted
  // in as it is, so each of its lines must end in "\n". For example, ("a.mis", "y\n") gives
  // "1\na.mis\nn\ny\n1940 8 12\n1\nSmith\nc\nc\nc\nc\n".
  return "1\n" + templateName + "\nn\n" + planeAnswers + "1940 8 12\n1\n" + pilotName + "\nc\nc\nc\nc\n";
}

// Runs the road on the answers; the exit code of an ordinary end.
inline int runSession(const std::string& answers, std::string& printed) {
  // The console is made before the run and read after it, while it is still alive, so that it
  // holds the answers and collects the output for the whole of runVornforge.
  scriptedConsole screen(answers);
  const int exitCode = runVornforge();
  printed = screen.printed();
  return exitCode;
}

// The names of the entries directly inside a folder, but for the runs' lock file,
// which holds nothing and may stay between runs.
inline std::set<std::string> entriesOf(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // The throwing form of directory_iterator is used, so a missing or unreadable folder raises
  // std::filesystem::filesystem_error instead of giving an empty set.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(pathText(entry.path().filename()));
  }
  // Erasing a name that is absent does nothing, so a folder without the lock file compares the
  // same.
  names.erase(runLockFileName);
  return names;
}

inline std::string fileText(const std::filesystem::path& file) {
  // Binary mode keeps line endings byte for byte. A file that cannot be opened yields no
  // characters, so the result is an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Each text appears in `printed`, in this order.
inline void expectInOrder(const std::string& printed, std::initializer_list<std::string> texts) {
  // Each search starts just past the previous match, so two texts never share characters, and a
  // text printed only before the previous one counts as out of order. For example, in "abc" the
  // list {"b", "a"} finds "b" at 1, then searches from 2 and fails to find "a".
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t at = printed.find(text, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order:\n" << text;
    // A missing text leaves `from` unchanged, so the texts after it are still checked from the
    // last match.
    if (at != std::string::npos) from = at + text.size();
  }
}

// An empty tail always matches, and a tail longer than the text never does.
inline bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace vornforgeSession
