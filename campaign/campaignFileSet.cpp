/*
 * Deletes the files of a running campaign, and copies the subset kept in a backup from one folder
 * to another.
 */
#include "campaign/campaignFileSet.h"

#include "platform/textFile.h"

namespace fs = std::filesystem;

const char* const backupFolderName = "DataBackup";

void removeCampaignFiles() {
  for (const char* name :
       {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "MissionCount", "mode",
        "planes.dat", "VORNMission.briefing", "VORNMission.mis", "VORNMission.state", "static.dat",
        "subcontractors.dat", "kill.log", "kill.log.evaluated", "cBlitz"}) {
    removeWholeFile(name);
  }
}

// The copied list leaves out MissionCount, the mission and briefing files and both kill logs,
// which removeCampaignFiles deletes.
void copyBackedUpFiles(const fs::path& from, const fs::path& to) {
  for (const char* name : {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "mode",
                           "planes.dat", "VORNMission.state", "static.dat", "subcontractors.dat",
                           "cBlitz"}) {
    copyWholeFile((from / name).string(), (to / name).string());
  }
}
