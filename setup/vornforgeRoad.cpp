#include "setup/vornforgeRoad.h"

#include <cctype>
#include <string>

#include "campaign/clock/campaignDate.h"
#include "campaign/files/campaignFileSet.h"
#include "campaign/files/blitzFlag.h"
#include "campaign/files/missionCounter.h"
#include "campaign/files/modeFlag.h"
#include "campaign/files/unfinishedSetUp.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/pilot/pilot.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "mission/stateDamage.h"
#include "output/briefingWriter.h"
#include "output/missionFiles.h"
#include "output/missionWriter.h"
#include "platform/console.h"
#include "platform/fileEntry.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "platform/programExit.h"
#include "platform/textFile.h"
#include "setup/campaignFiles.h"
#include "world/core/campaignFileNames.h"
#include "world/missionFile/playerLine.h"
#include "world/stores/airGroupStore.h"

const char* const firstMissionCommit = "first mission";

namespace {

void printBanner(console& dialogue) {
  dialogue.print("\n\tThis is the Vornforge!\n\n");
  dialogue.print("It creates the files necessary to initialize a\n");
  dialogue.print("Vornhold for the\n");
  dialogue.print("IL- 2 Cliffs of Dover desktop flight simulator\n");
  dialogue.print("out of a .mis file built in the Full Mission Builder.\n");
  dialogue.print("It is also possible to roll back a backup of an");
  dialogue.print("old campaign.\n\n");
}

// Nothing may be deleted on a pause nobody answered: an ended input stops here.
void removeOldCampaign(console& dialogue) {
  if (!fileOpensForReading(stateFileName)) return;
  dialogue.print("\nRemoving the old campaign. The \"DataBackup\" folder\n");
  dialogue.print("will not be removed yet in case You feel the need to fly that\n");
  dialogue.print("campaign again. It is up to You to rename that folder manually\n");
  dialogue.print("or to move the folder and the corresponding .mis file\n");
  dialogue.print("somewhere safe. Come back to this screen and continue after\n");
  dialogue.print("You' ve done that...\n\n");
  dialogue.print("Press 'c' and then ENTER to continue!\n");
  if (!dialogue.readUntilC()) {
    dialogue.print(consoleInputEndedMessage);
    endProgram(1);
  }
  dialogue.print("\n\nRemoving the \"DataBackup\" folder now...\n");
  // Held until the new campaign's first step commits: a set-up or restore that
  // is refused before then leaves the old campaign as it was.
  removeBackupFolder();
  removeCampaignFiles();
  dialogue.print("\nDone cleaning up!\n\n");
  dialogue.discardRestOfLine();
}

char askStartMenu(console& dialogue) {
  dialogue.print("Do You wish to:\n");
  dialogue.print("1. Create a new campaign from a .mis file\n");
  dialogue.print("You created in the Full Mission Builder, or\n");
  dialogue.print("\n2. Roll back the backup of an old campaign\n");
  dialogue.print("from a backup folder?\n\n");
  dialogue.print("Type '1' or '2' and press ENTER!\n\n\n");
  char answer = 'a';
  while (answer != '1' && answer != '2') {
    answer = dialogue.readChar();
    if (answer != '1' && answer != '2') dialogue.print("\n\nPlease select 1 or 2!\n\n");
    dialogue.discardRestOfLine();
  }
  return answer;
}

bool namesAPilotOfItsGroups(const std::string& templateFile) {
  const std::string group = playerGroupText(templateFile);
  for (const std::string& name : airGroupStore::namesInMission(templateFile)) {
    if (playerTextNamesGroup(group, name)) return true;
  }
  return false;
}

// The set-up would overwrite a template that is one of the campaign's own
// files. A template there is judged by its identity, whatever name, case, ".."
// or link reaches it; one that is not there yet by its name, compared as Windows
// compares names, whatever the case.
bool isCampaignOwnFile(const std::string& templateFile) {
  for (const std::string& own : ownedFileNames(campaignOwnedFiles())) {
    if (sameFile(templateFile, own)) return true;
  }
  const auto folded = [](const std::string& path) {
    std::string name = absolutePath(path);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  };
  const std::string typed = folded(templateFile);
  for (const char* own : {missionFileName, stateFileName, briefingFileName}) {
    if (typed == folded(own)) return true;
  }
  return false;
}

[[noreturn]] void stopAtCampaignFile(console& dialogue) {
  dialogue.print("\n\nThe .mis file You specified is one of the files that\n");
  dialogue.print("the campaign writes itself (VORNMission.mis, VORNMission.state\n");
  dialogue.print("or VORNMission.briefing), and it would be overwritten. Please\n");
  dialogue.print("save Your mission under another name in the Full Mission\n");
  dialogue.print("Builder. Then restart this application.\n\n\n");
  dialogue.waitForC();
  endProgram(1);
}

// Only a regular file is read as a template: a device may never end.
[[noreturn]] void stopAtUnopenedTemplate(console& dialogue, const std::string& templateFile,
                                         const std::string& cause) {
  dialogue.print("\n\nThe .mis file \"" + templateFile + "\" could not be opened: " + cause + "\n\n\n");
  dialogue.waitForC();
  endProgram(1);
}

[[noreturn]] void stopWithoutPilot(console& dialogue) {
  dialogue.print("\n\nThe .mis file You specified doesn' t contain\n");
  dialogue.print("a line specifying a pilot. Please go back to the\n");
  dialogue.print("Full Mission Builder, load your .mis file, select\n");
  dialogue.print("one of the air groups and tick a \"player\" checkbox\n");
  dialogue.print("for one of the planes. Then restart this application.\n\n\n");
  dialogue.waitForC();
  endProgram(1);
}

// A returning pilot whose side differs from the new campaign's player group
// loses his rank table and chooses a nation again, checked once more.
void checkReturningPilotSide(console& dialogue, const airGroupStore& groups, const std::string& group,
                             pilot& player) {
  for (int i = 0; i < groups.groupCount(); ++i) {
    const std::string side = groups.sides.copyAt(i);
    if (groups.names.copyAt(i) != group || side == player.side()) continue;
    dialogue.print("\n\nThe side You flew for during Your previous campaign\n");
    dialogue.print("doesn' t match the side You chose to fly for in Your new\n");
    dialogue.print("campaign. You now need to select the country which corresponds\n");
    dialogue.print("to the country and side set in the new .mis file...\n\n");
    removeWholeFile(ranksFileName);
    player.chooseNation();
    if (side != player.side()) {
      dialogue.print("\nThe country You chose isn' t on the proper side. Please reconsider.\n");
      player.chooseNation();
    }
    return;
  }
}

void setUpReturningPilot(console& dialogue, const std::string& missionFile) {
  const auto groupsKept = airGroupStore::shared(missionFile);
  const airGroupStore& groups = *groupsKept;
  pilot player;
  player.read(missionFile);
  checkReturningPilotSide(dialogue, groups, player.findSquadron(missionFile), player);
  player.takeSquadronFrom(missionFile);
  player.checkSquadron(missionFile);
  player.write();
}

void setUpNewPilot(const std::string& missionFile) {
  pilot player;
  player.read(missionFile);
  player.takeSquadronFrom(missionFile);
  player.checkSquadron(missionFile);
  player.write();
}

void tellFirstMissionSaved(console& dialogue, int missionNumber) {
  dialogue.print("\nSaved the first .mis file!\n");
  dialogue.print("Now, start the simulator up, select\n");
  dialogue.print("\"Single player\" in the main menu,\n");
  dialogue.print("select \"Single missions\", then \"VORN\",\n");
  dialogue.print("and finally select\n");
  dialogue.print("\"" + missionTitle(missionNumber) + "\"\n\n\n");
  dialogue.waitForC();
}

// A run stopped after its last commit was decided (killed, its window closed,
// the power lost) left that commit to this run, which finished it as it started:
// the campaign is complete, and only the way to its first mission is left to say.
// Nothing more is written.
int tellSetUpFinished(console& dialogue) {
  dialogue.print("\nThe set-up of the campaign in this folder had stopped while it saved\n");
  dialogue.print("the first mission. It has just been finished.\n");
  tellFirstMissionSaved(dialogue, countedMissions().value_or(1));
  return 0;
}

// Commits the backup (held since the edit pause) with the first mission: a
// folder holds both or neither.
void writeFirstMission(console& dialogue, const std::string& squadronFile) {
  dialogue.print("\nAbout to save the first .mis file...\n\n");
  modeFlag missionMode;
  campaignWorld world(stateFileName);
  missionText text(stateFileName);
  refreshRoutes(world, text);
  markUnavailablePlanes(world, text);
  pilot player;
  player.read(stateFileName);
  player.checkSquadron(squadronFile);
  player.playerLine();
  const int missionNumber = writeMissionFiles(world, text, player, missionMode);
  commitHeldChanges(firstMissionCommit);
  tellFirstMissionSaved(dialogue, missionNumber);
}

// The template becomes the campaign: its stores, the clock, the pilot and the
// first state, which is backed up once the user has had the chance to edit the
// databases. The world and the template's text go with the call.
void writeFirstState(console& dialogue, const std::string& templateFile) {
  modeFlag setUpMode;
  setUpMode.set(1);
  campaignWorld world(templateFile);
  missionText text(templateFile);
  refreshRoutes(world, text);
  campaignDate::askStartDateWhenMissing();
  if (fileOpensForReading(logBookFileName)) {
    setUpReturningPilot(dialogue, templateFile);
  } else {
    setUpNewPilot(templateFile);
  }
  writeMission(world, text, setUpMode);
  setUpMode.set(0);
  setUpMode.write();
  backUpCampaignFiles();
  dialogue.print("\nSaved the first state file!\n\n");
  dialogue.waitForC();
}

// `missionFile` builds a store whose file is missing: the template, or the state.
void checkEditedStores(console& dialogue, const std::string& missionFile) {
  dialogue.print("\n\nChecking if errors were made while editing the .dat\n");
  dialogue.print("files if those were edited. Keep in mind that everything will\n");
  dialogue.print("work with the default values...\n\n");
  campaignWorld::checkStores(missionFile);
  dialogue.print("\nAparently, everything is OK!\n\n");
  dialogue.waitForC();
}

void setUpFromTemplate(console& dialogue) {
  dialogue.print("\nPlease enter the name of the .mis file You built\n");
  dialogue.print("in the Full Mission Builder:\n\n");
  const std::string templateFile = dialogue.readName();
  if (isCampaignOwnFile(templateFile)) stopAtCampaignFile(dialogue);
  std::string cause;
  if (!regularFileOpens(templateFile, cause)) stopAtUnopenedTemplate(dialogue, templateFile, cause);
  if (!namesAPilotOfItsGroups(templateFile)) stopWithoutPilot(dialogue);
  blitzFlag::askWhenMissingAndRewrite();
  dialogue.print("\nType altitude and range in meters when prompted!\n\n");
  writeFirstState(dialogue, templateFile);
  checkEditedStores(dialogue, templateFile);
  writeFirstMission(dialogue, templateFile);
}

// A set-up stopped after its first step (campaign/files/unfinishedSetUp.h) goes
// on from its edit pause: the user may edit the databases again, which are then
// backed up as they are and checked, and the first mission is written. The state
// is the template with the campaign's lines, so it serves where the first run
// read the template, whose name was not kept; the squadron check reads the backup
// state once the backup is made. A restore stopped there is finished the same way.
void finishStoppedSetUp(console& dialogue) {
  dialogue.print("\nThe set-up of the campaign in this folder did not finish.\n");
  dialogue.print("It goes on from where it stopped.\n");
  requireSoundState(stateFileName, backupStateFileName);
  backUpCampaignFiles();
  checkEditedStores(dialogue, stateFileName);
  writeFirstMission(dialogue, stateFileName);
}

// False when the folder holds no backup, or not all of it (its message is printed).
bool restoreBackup(console& dialogue) {
  dialogue.print("\nPlease enter the path to the folder containing\n");
  dialogue.print("the backup:\n\n");
  const std::string folder = dialogue.readName();
  if (!restoreFromBackupFolder(folder)) return false;
  blitzFlag::askWhenMissing();
  setUpReturningPilot(dialogue, stateFileName);
  backUpCampaignFiles();
  writeFirstMission(dialogue, stateFileName);
  return true;
}

}  // namespace

int runVornforge() {
  heldChanges held(campaignOwnedFiles());
  console& dialogue = console::active();
  printBanner(dialogue);
  requireWritableWorkingFolder();
  requireOwnedFilesReadable();
  if (held.finishedCommit() == firstMissionCommit) return tellSetUpFinished(dialogue);
  if (isUnfinishedSetUp()) {
    finishStoppedSetUp(dialogue);
    return 0;
  }
  removeOldCampaign(dialogue);
  if (askStartMenu(dialogue) == '1') {
    setUpFromTemplate(dialogue);
  } else if (!restoreBackup(dialogue)) {
    return 1;
  }
  commitHeldChanges();
  return 0;
}
