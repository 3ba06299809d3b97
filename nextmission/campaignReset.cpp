/*
 * Checks that the DataBackup folder can give the campaign back, ends the program when it cannot,
 * and otherwise replaces the campaign's files with the backed-up copies.
 */
#include "nextmission/campaignReset.h"

#include "campaign/files/backupSoundness.h"
#include "campaign/files/campaignFileSet.h"
#include "platform/console.h"
#include "platform/fileFailureReport.h"
#include "platform/pathText.h"
#include "platform/programExit.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

bool backupCanReset() {
  for (const backedUpFile& file : backedUpFiles()) {
    const std::string path = joinedPath(backupFolderName, file.name);
    std::string cause;
    // Files that are not needed, and needed ones that open, are passed over; the first needed file
    // that fails decides the result.
    if (!file.needed || regularFileOpens(path, cause)) continue;
    // Only a missing file leaves the backup incomplete; one there that does not
    // read is named with its cause.
    if (nameTaken(path)) reportFileFailure(path, "read", cause);
    return false;
  }
  return true;
}

void requireBackupForReset() {
  if (backupCanReset()) return;
  console& dialogue = console::active();
  dialogue.print("\nThe campaign has ended, but it cannot be reset: the DataBackup folder\n");
  dialogue.print("is missing or incomplete. Nothing was deleted.\n\n");
  dialogue.waitForC();
  endProgram(1);
}

void resetCampaign() {
  // Checked first, so that an incomplete backup ends the program before anything is deleted.
  requireBackupForReset();
  removeCampaignFiles();
  copyBackedUpFiles(backupFolderName, std::string());
  requireSoundBackupCopies(backupFolderName, "The campaign has ended, but it cannot be reset. Nothing was deleted.");
}
