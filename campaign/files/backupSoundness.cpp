#include "campaign/files/backupSoundness.h"

#include "campaign/clock/campaignDate.h"
#include "campaign/files/campaignFileSet.h"
#include "campaign/files/oneValueFile.h"
#include "mission/stateDamage.h"
#include "platform/damagedFileReport.h"
#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/datLines.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// Whether the working folder's copy of a backed-up file reads as its reader reads
// it. A database is read by its store, which reports a damaged one itself; the
// subcontractors are read with the factories. A store whose file the backup
// lacks is built from the state later, as without a backup.
bool readsSound(const std::string& name) {
  if (name == stateFileName) return !isDamagedState(stateFileName, std::string());
  if (name == campaignTimeFileName) return campaignDate::isReadableFile(campaignTimeFileName);
  if (name == modeFileName || name == blitzFileName) return beginsWithDigit(name);
  if (name == chiefsFileName) chiefStore::shared(stateFileName);
  if (name == facilitiesFileName) facilityStore::shared(stateFileName);
  if (name == factoriesFileName) industryStore::shared(stateFileName);
  if (name == planesFileName) airGroupStore::shared(stateFileName);
  if (name == staticFileName) staticStore::shared(stateFileName);
  return true;
}

}  // namespace

void requireSoundBackupCopies(const std::string& folder, const std::string& advice) {
  const datFilesCopiedFrom reportedAsBackup(folder, advice);
  for (const std::string& name : backedUpFileNames()) {
    if (fileOpensForReading(joinedPath(folder, name)) && !readsSound(name)) {
      reportDamagedFile(joinedPath(folder, name) + " file corrupt!", advice);
    }
  }
}
