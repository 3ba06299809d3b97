/*
 * Lists the campaign's files for deletion, backup copying and run ownership. Backup order is set
 * once in `backedUpFiles`, and the names list follows it.
 */
#include "campaign/files/campaignFileSet.h"

#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

void removeCampaignFiles() {
  // Fifteen names. The lock file, "ranks" and "pilotLogBook" are absent, so deletion keeps the
  // pilot's own files.
  for (const char* name :
       {campaignTimeFileName, chiefsFileName, facilitiesFileName, factoriesFileName, missionCountFileName,
        modeFileName, planesFileName, briefingFileName, missionFileName, stateFileName, staticFileName,
        subcontractorsFileName, killLogFileName, evaluatedKillLogFileName, blitzFileName}) {
    removeWholeFile(name);
  }
}

const std::vector<backedUpFile>& backedUpFiles() {
  // The state, the clock and the mode come first with `needed` true. A check can then reject a
  // backup that lacks any of them before it looks at the optional databases or the Blitz setting.
  static const std::vector<backedUpFile> files = {
      {stateFileName, true},       {campaignTimeFileName, true},   {modeFileName, true},
      {chiefsFileName, false},     {facilitiesFileName, false},    {factoriesFileName, false},
      {planesFileName, false},     {staticFileName, false},        {subcontractorsFileName, false},
      {blitzFileName, false}};
  return files;
}

const std::vector<std::string>& backedUpFileNames() {
  // Built once on the first call from `backedUpFiles`, so the two lists always share their order.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const backedUpFile& file : backedUpFiles()) all.push_back(file.name);
    return all;
  }();
  return names;
}

void copyBackedUpFiles(const std::string& from, const std::string& to) {
  // A name missing from `from` is skipped and leaves `to`'s copy as it was.
  for (const std::string& name : backedUpFileNames()) copyWholeFile(joinedPath(from, name), joinedPath(to, name));
}

ownedFiles campaignOwnedFiles() {
  ownedFiles owned;
  owned.lockFile = runLockFileName;
  // Unlike `removeCampaignFiles`, this list includes "ranks" and "pilotLogBook", because a run may
  // change them even though deletion spares them.
  owned.files = {stateFileName,    missionFileName,        briefingFileName,    planesFileName,
                 chiefsFileName,   factoriesFileName,      subcontractorsFileName, facilitiesFileName,
                 staticFileName,   campaignTimeFileName,   modeFileName,        missionCountFileName,
                 blitzFileName,    ranksFileName,          logBookFileName,     killLogFileName,
                 evaluatedKillLogFileName};
  // Only the backed-up names are owned inside "DataBackup", not the whole folder.
  owned.folders = {{backupFolderName, backedUpFileNames()}};
  return owned;
}
