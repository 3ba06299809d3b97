#include "campaign/clock/campaignDate.h"
#include "campaign/restoring/restoredLines.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/missionText.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/facilityStore.h"

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr float airfieldRepairDays = 4.0f;
constexpr float portRepairDays = 20.0f;
const lineSection stationarySection = {"[Stationary]", "Static", " "};

// A building stands again once strictly more than `repairDays` have passed
// since its destruction; one without a time of destruction never does.
template <typename site, int step>
void repairBuildings(ptrList<site, step>& sites, float repairDays, long long now, stateLines& state,
                     const missionText& backup) {
  for (int s = 0; s < sites.count(); ++s) {
    facility& record = *sites.get(s);
    for (int b = 0; b < facility::buildingCount; ++b) {
      if (record.destroyedAt[b] == 0 || !record.buildingDestroyed[b]) continue;
      // In doubles, so that a time from a hand-edited file far off in either
      // direction cannot overflow; any campaign time is exact in one.
      const double seconds = static_cast<double>(now) - static_cast<double>(record.destroyedAt[b]);
      const float days = static_cast<float>(seconds / secondsPerDay);
      if (!(days > repairDays)) continue;
      record.buildingDestroyed[b] = false;
      record.destroyedAt[b] = 0;
      forEachBackupLineOf(backup, record.buildingNames[b],
                          [&](int entry) { putBackLine(state, backup, entry, stationarySection); });
    }
  }
}

}  // namespace

void repairFacilities(missionText& state, campaignDate& date) {
  facilityStore facilities;
  facilities.read(state.fileName());
  const missionText backup(backupStateFileName);
  const long long now = date.toTime();
  stateLines lines;
  appendCopies(lines, state.lines);

  repairBuildings(facilities.airfields, airfieldRepairDays, now, lines, backup);
  repairBuildings(facilities.ports, portRepairDays, now, lines, backup);

  facilities.write();
  writeStateFile(lines);
}
