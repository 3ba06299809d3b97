#include "nextmission/campaignReset.h"

#include <filesystem>

#include "campaign/files/backupSoundness.h"
#include "campaign/files/campaignFileSet.h"
#include "platform/console.h"
#include "platform/programExit.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

bool backupCanReset() {
  for (const char* name : {stateFileName, campaignTimeFileName, modeFileName, blitzFileName}) {
    std::string cause;
    if (!regularFileOpens((fs::path(backupFolderName) / name).string(), cause)) return false;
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
  requireBackupForReset();
  removeCampaignFiles();
  copyBackedUpFiles(backupFolderName, fs::path());
  requireSoundBackupCopies(backupFolderName, "The campaign has ended, but it cannot be reset. Nothing was deleted.");
}
