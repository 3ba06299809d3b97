#include "output/playerLines.h"

#include "campaign/pilot.h"
#include "mission/missionText.h"
#include "world/textLines.h"

namespace {

// The notice without its closing blank.
const char* const noPlanesLeft = "No planes or no airfields left.";

void appendBackupPlayerLine(outputLines& output) {
  const missionText backup("DataBackup/VORNMission.state");
  for (int k = 0; k < backup.entryTag.count(); ++k) {
    if (backup.entryTag.at(k) != "player") continue;
    output.addCopy(backup.lines.copyAt(backup.entryLine.copyAt(k)));
    return;
  }
}

}  // namespace

void appendPlayerLines(const missionText& text, outputLines& output) {
  pilot player;
  player.read("VORNMission.state");
  if (!lineContains(player.message(), noPlanesLeft)) {
    player.checkSquadron(text.fileName());
    output.addCopy(player.playerLine());
  }
  if (lineContains(player.message(), noPlanesLeft)) appendBackupPlayerLine(output);
}
