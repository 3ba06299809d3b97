#include "nextmission/vornholdRoad.h"

#include <string>

#include "campaign/clock/campaignDate.h"
#include "campaign/files/campaignFileSet.h"
#include "campaign/files/modeFlag.h"
#include "campaign/files/unfinishedSetUp.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "campaign/groundWar/columnMovement.h"
#include "campaign/groundWar/dailyProduction.h"
#include "campaign/groundWar/groundBattles.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/groundWar/stockRefill.h"
#include "campaign/pilot/pilot.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "mission/stateDamage.h"
#include "nextmission/endOfCampaign.h"
#include "nextmission/evaluateKillLog.h"
#include "nextmission/evaluatedLog.h"
#include "nextmission/restoreAirGroups.h"
#include "output/missionFiles.h"
#include "output/missionWriter.h"
#include "platform/console.h"
#include "platform/heldChanges.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/stores/rememberedAnswers.h"

namespace {

// The commit that ends a run's work: a run that finds it interrupted and
// finishes it has nothing left to do, unless a new flight has been flown since
// (its event log waits to be counted).
const char* const nextMissionCommit = "next mission";

void updatePilotAfterMission(const campaignDate& date) {
  pilot player;
  player.read(stateFileName);
  player.checkSquadron();
  player.addFlightHours(date);
  player.readKillLog();
  player.promote();
  if (player.squadron() == noString) player.takeSquadronFrom(backupStateFileName);
  player.write();
}

void runGroundWar(campaignDate& date, const modeFlag& mode) {
  campaignWorld world(stateFileName);
  missionText state(stateFileName);
  deliverSupplies(state, date);
  produceAtFactories(state, date);
  refillFromStock(state, date);
  fightGroundBattles(state);
  turnSupplyColumns(state);
  moveColumns(date.minutesToMove());
  refreshRoutes(world, state);
  writeMission(world, state, mode);
}

// Each pass indexes the state as the pass before it left the file.
template <typename pass>
void runUpdatePass(pass update, campaignDate& date) {
  missionText state(stateFileName);
  update(state, date);
}

void evaluateFlownMission(modeFlag& mode) {
  campaignDate date;
  date.readMissionDuration();
  date.snapshot();
  date.advance(date.missionMinutes() + 60);
  date.write();
  evaluateKillLog(date);
  updatePilotAfterMission(date);
  runGroundWar(date, mode);
  // Twice: the second pass, reading what the first wrote, can put back a group the first marked destroyed.
  runUpdatePass(restoreAirGroups, date);
  runUpdatePass(restoreAirGroups, date);
  runUpdatePass(restoreChiefs, date);
  runUpdatePass(restoreStatics, date);
  runUpdatePass(repairFacilities, date);
  mode.set(0);
  mode.write();
  setEvaluatedLogAside();
  commitHeldChanges();
}

void checkCampaignEnd() {
  campaignWorld world(stateFileName);
  missionText state(stateFileName);
  pilot player;
  player.read(stateFileName);
  checkEndOfCampaign(world, state, player);
  if (campaignResetFlag) {
    player.takeSquadronFrom(backupStateFileName);
    player.checkSquadron();
    player.write();
    campaignResetFlag = false;
  }
}

void tellMissionSaved(console& dialogue) {
  dialogue.print("\nThe next mission file was just saved.\n");
  dialogue.print("Please navigate to the main menu, and then\n");
  dialogue.print("select 'Single missions' again to see the\n");
  dialogue.print("campaign progress report.\n\n");
}

void writeNextMission(console& dialogue, modeFlag& mode) {
  checkCampaignEnd();
  campaignWorld world(stateFileName);
  missionText state(stateFileName);
  refreshRoutes(world, state);
  markUnavailablePlanes(world, state);
  pilot player;
  player.read(stateFileName);
  player.checkSquadron();
  player.playerLine();
  writeMissionFiles(world, state, player, mode);
  commitHeldChanges(nextMissionCommit);
  tellMissionSaved(dialogue);
}

}  // namespace

int runVornhold() {
  heldChanges held(campaignOwnedFiles());
  console& dialogue = console::active();
  dialogue.print("Please wait...\n\n\n");
  requireOwnedFilesReadable();
  if (held.finishedCommit() == nextMissionCommit && !nameTaken(killLogFileName)) {
    tellMissionSaved(dialogue);
    dialogue.waitForC();
    return 0;
  }
  if (!nameTaken(stateFileName)) {
    dialogue.print("The campaign hasn' t been initialized yet.\n");
    dialogue.print("Please, run the Vornforge.exe.\n\n");
    dialogue.waitForC();
    return 0;
  }
  requireFinishedSetUp();
  requireSoundState(stateFileName, backupStateFileName);
  modeFlag mode;
  mode.read();
  // What the user answers while a database is built serves the whole run, after a
  // reset that leaves it to be built again as well.
  const rememberedAnswers answersOfRun;
  if (mode.get()) {
    evaluateFlownMission(mode);
  }
  if (!mode.get()) writeNextMission(dialogue, mode);
  dialogue.waitForC();
  return 0;
}
