#include "campaign/campaignFileSet.h"

#include <system_error>

#include "platform/fileCache.h"

namespace fs = std::filesystem;

const char* const backupFolderName = "DataBackup";

namespace {

void removeFile(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  noteFileChanged(file.string());
}

// The older copy is removed first: overwriting in place is not dependable with
// every runtime's library. The new copy may bear the size and time of the file
// it replaced, so the cache is told.
void copyOver(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!fs::is_regular_file(from, error)) return;
  removeFile(to);
  fs::copy_file(from, to, error);
  noteFileChanged(to.string());
}

}  // namespace

void removeCampaignFiles() {
  for (const char* name :
       {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "MissionCount", "mode",
        "planes.dat", "VORNMission.briefing", "VORNMission.mis", "VORNMission.state", "static.dat",
        "subcontractors.dat", "kill.log", "cBlitz"}) {
    removeFile(name);
  }
}

void copyBackedUpFiles(const fs::path& from, const fs::path& to) {
  for (const char* name : {"campaignTime", "chiefs.dat", "facilities.dat", "factories.dat", "mode",
                           "planes.dat", "VORNMission.state", "static.dat", "subcontractors.dat",
                           "cBlitz"}) {
    copyOver(from / name, to / name);
  }
}
