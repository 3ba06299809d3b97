#include "campaign/files/backupSoundness.h"

#include "campaign/clock/campaignDate.h"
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

void requireSoundBackupCopies(const std::string& folder, const std::string& advice) {
  const auto backedUp = [&folder](const char* name) { return fileOpensForReading(joinedPath(folder, name)); };
  const auto refuse = [&folder, &advice](const char* name) {
    reportDamagedFile(joinedPath(folder, name) + " file corrupt!", advice);
  };
  if (backedUp(stateFileName) && isDamagedState(stateFileName, std::string())) refuse(stateFileName);
  if (backedUp(campaignTimeFileName) && !campaignDate::isReadableFile(campaignTimeFileName)) {
    refuse(campaignTimeFileName);
  }
  if (backedUp(modeFileName) && !beginsWithDigit(modeFileName)) refuse(modeFileName);

  // A store reads its file only when it is there (the subcontractors with the
  // factories); one that is not is built from the state later, as without a backup.
  const datFilesCopiedFrom reportedAsBackup(folder, advice);
  if (backedUp(chiefsFileName)) chiefStore::shared(stateFileName);
  if (backedUp(facilitiesFileName)) facilityStore::shared(stateFileName);
  if (backedUp(factoriesFileName)) industryStore::shared(stateFileName);
  if (backedUp(planesFileName)) airGroupStore::shared(stateFileName);
  if (backedUp(staticFileName)) staticStore::shared(stateFileName);

  if (backedUp(blitzFileName) && !beginsWithDigit(blitzFileName)) refuse(blitzFileName);
}
