#include "output/playerLines.h"

#include "campaign/pilot.h"
#include "mission/missionText.h"
#include "world/campaignFileNames.h"
#include "world/programForm.h"
#include "world/textLines.h"

namespace {

// The notice without its closing blank.
const char* const noPlanesLeft = "No planes or no airfields left.";

void appendBackupPlayerLine(outputLines& output) {
  const missionText backup(backupStateFileName);
  for (int k = 0; k < backup.entryTag.count(); ++k) {
    if (backup.entryTag.at(k) != "player") continue;
    output.addCopy(backup.lines.copyAt(backup.entryLine.copyAt(k)));
    return;
  }
}

}  // namespace

void appendPlayerLines(const missionText& text, outputLines& output) {
  pilot player;
  player.read(stateFileName);
  if (!lineContains(player.message(), noPlanesLeft)) {
    // Vornhold's check has no file to fall back on when the backup state is missing.
    player.checkSquadron(currentProgramForm() == programForm::vornhold ? std::string() : text.fileName());
    output.addCopy(player.playerLine());
  }
  if (lineContains(player.message(), noPlanesLeft)) appendBackupPlayerLine(output);
}
