#include "nextmission/campaignReset.h"

#include <filesystem>
#include <system_error>

#include "platform/console.h"
#include "platform/fileCache.h"
#include "platform/programExit.h"

namespace fs = std::filesystem;

namespace {

const char* const backupFolder = "DataBackup";

}  // namespace

bool backupCanReset() {
  for (const char* name : {"VORNMission.state", "campaignTime", "mode", "cBlitz"}) {
    std::error_code error;
    if (!fs::is_regular_file(fs::path(backupFolder) / name, error)) return false;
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
  for (const char* name :
       {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "VORNMission.mis", "MissionCount", "mode",
        "planes.dat", "VORNMission.briefing", "VORNMission.state", "static.dat", "subcontractors.dat", "kill.log",
        "cBlitz"}) {
    std::error_code ignored;
    fs::remove(name, ignored);
    noteFileChanged(name);
  }
  for (const char* name : {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "mode", "planes.dat",
                           "VORNMission.state", "static.dat", "subcontractors.dat", "cBlitz"}) {
    std::error_code ignored;
    fs::copy_file(fs::path(backupFolder) / name, name, fs::copy_options::overwrite_existing, ignored);
    // The copy may bear the size and time of the file it replaced.
    noteFileChanged(name);
  }
}
