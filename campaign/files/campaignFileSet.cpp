#include "campaign/files/campaignFileSet.h"

#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

void removeCampaignFiles() {
  for (const char* name :
       {campaignTimeFileName, chiefsFileName, facilitiesFileName, factoriesFileName, missionCountFileName,
        modeFileName, planesFileName, briefingFileName, missionFileName, stateFileName, staticFileName,
        subcontractorsFileName, killLogFileName, evaluatedKillLogFileName, blitzFileName}) {
    removeWholeFile(name);
  }
}

const std::vector<std::string>& backedUpFileNames() {
  static const std::vector<std::string> names = {campaignTimeFileName, chiefsFileName,        facilitiesFileName,
                                                 factoriesFileName,    modeFileName,          planesFileName,
                                                 stateFileName,        staticFileName,        subcontractorsFileName,
                                                 blitzFileName};
  return names;
}

void copyBackedUpFiles(const std::string& from, const std::string& to) {
  for (const std::string& name : backedUpFileNames()) copyWholeFile(joinedPath(from, name), joinedPath(to, name));
}

ownedFiles campaignOwnedFiles() {
  ownedFiles owned;
  owned.lockFile = runLockFileName;
  owned.files = {stateFileName,    missionFileName,        briefingFileName,    planesFileName,
                 chiefsFileName,   factoriesFileName,      subcontractorsFileName, facilitiesFileName,
                 staticFileName,   campaignTimeFileName,   modeFileName,        missionCountFileName,
                 blitzFileName,    ranksFileName,          logBookFileName,     killLogFileName,
                 evaluatedKillLogFileName};
  owned.folders = {{backupFolderName, backedUpFileNames()}};
  return owned;
}
