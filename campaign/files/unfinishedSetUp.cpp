/*
 * Finds a campaign whose set-up stopped before the first mission, and stops the run until
 * Vornforge finishes it.
 */
#include "campaign/files/unfinishedSetUp.h"

#include "campaign/files/missionCounter.h"
#include "platform/console.h"
#include "platform/programExit.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

const char* const unfinishedSetUpMessage =
    "The set-up of this campaign did not finish; run the Vornforge.exe again to finish it.\n";

namespace {

bool missionCountReadsZero() {
  // A missing count counts as zero. A count that cannot be read gives false.
  if (!nameTaken(missionCountFileName)) return true;
  const auto count = countedMissions();
  return count && *count == 0;
}

}  // namespace

bool isUnfinishedSetUp() {
  // A state exists with no mission and no backup state, and the count is zero: the set-up wrote
  // the state and stopped.
  return nameTaken(stateFileName) && !nameTaken(missionFileName) && !nameTaken(backupStateFileName) &&
         missionCountReadsZero();
}

void requireFinishedSetUp() {
  if (!isUnfinishedSetUp()) return;
  console& dialogue = console::active();
  dialogue.print(unfinishedSetUpMessage);
  // Waits for 'c', then ends with exit code 1, so the run goes no further.
  dialogue.waitForC();
  endProgram(1);
}
