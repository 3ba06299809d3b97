#include "output/playerEntryLines.h"

#include "campaign/pilot/pilot.h"
#include "mission/missionText.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

namespace {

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
  if (!player.hasNoPlanesOrAirfieldsLeft()) {
    player.checkSquadron(text.fileName());
    output.addCopy(player.playerLine());
  }
  // The check just made can find the squadron gone: then too the backup's line stands in.
  if (player.hasNoPlanesOrAirfieldsLeft()) appendBackupPlayerLine(output);
}
