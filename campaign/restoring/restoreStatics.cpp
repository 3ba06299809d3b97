/*
 * Brings back destroyed artillery pieces and radars by spending factory stock. It reads the
 * morning stock, the static objects and the backup state. Each destroyed object that a factory can
 * rebuild has its backup line inserted into a copy of the state lines. The stores and the
 * rewritten state are saved only after both lists are done.
 */
#include "campaign/clock/campaignDate.h"
#include "campaign/groundWar/factoryStock.h"
#include "campaign/restoring/restoredLines.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/missionText.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

const lineSection stationarySection = {"[Stationary]", "Static", " "};

// Every standing factory of the object's side with stock of its model gives up
// one unit, also after the first has rebuilt it.
void rebuildObject(staticObject& object, industryStore& industry) {
  // The loop does not stop after the first rebuild, so one object takes a unit from every serving
  // factory that stocks its model.
  for (int f = 0; f < industry.factories.count(); ++f) {
    factory& site = *industry.factories.get(f);
    if (!factoryServes(site, object.side)) continue;
    const int p = stockedProductFor(site, object.model);
    if (p < 0) continue;
    // The object counts as rebuilt as soon as any one factory supplies it.
    object.destroyed = false;
    site.productStock[p] -= 1;
  }
}

template <typename kind, int step>
void restoreObjects(ptrList<kind, step>& objects, industryStore& industry, stateLines& state,
                    const missionText& backup) {
  for (int i = 0; i < objects.count(); ++i) {
    staticObject& object = *objects.get(i);
    if (!object.destroyed) continue;
    rebuildObject(object, industry);
    // An object still destroyed found no stock anywhere, so its line stays out of the state.
    if (object.destroyed) continue;
    forEachBackupLineOf(backup, object.objectName,
                        [&](int entry) { putBackLine(state, backup, entry, stationarySection); });
  }
}

}  // namespace

void restoreStatics(missionText& state, campaignDate& date) {
  industryStore industry;
  // Without the morning stock, nothing is read or written.
  if (!readMorningStock(industry, state, date)) return;
  staticStore objects;
  objects.read(state.fileName());
  const missionText backup(backupStateFileName);
  stateLines lines;
  appendCopies(lines, state.lines);

  // Artillery draws on the stock before radars do, so a short supply goes to artillery first.
  restoreObjects(objects.artillery, industry, lines, backup);
  restoreObjects(objects.radars, industry, lines, backup);

  industry.write();
  objects.write();
  writeStateFile(lines);
}
