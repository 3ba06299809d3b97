#include "campaign/clock/campaignDate.h"
#include "campaign/groundWar/factoryStock.h"
#include "campaign/restoring/restoredLines.h"
#include "campaign/restoring/restoringPasses.h"
#include "mission/missionText.h"
#include "world/core/campaignFileNames.h"
#include "world/stores/chiefStore.h"
#include "world/stores/industryStore.h"
#include "world/core/textLines.h"

namespace {

constexpr int unitsPerRebuild = 8;
const lineSection chiefsSection = {"[Chiefs]", "Chief", ""};

// Every standing factory of the column's side with stock of its model sets the
// column's units anew and gives them up; the last one's amount stands.
void rebuildColumn(chiefStore& chiefs, int column, industryStore& industry) {
  const std::string cls = chiefs.classes.at(column);
  if (cls == "ship" || cls == "train") return;
  for (int f = 0; f < industry.factories.count(); ++f) {
    factory& site = *industry.factories.get(f);
    if (!factoryServes(site, chiefs.sides.at(column))) continue;
    const int p = stockedProductFor(site, chiefs.models.at(column));
    if (p < 0) continue;
    int& stock = site.productStock[p];
    const int taken = stock >= unitsPerRebuild ? unitsPerRebuild : stock;
    *chiefs.unitsLeft.get(column) = taken;
    stock -= taken;
  }
}

// The backup's road block of the column: the first block from `entry` on whose
// tag contains its name; -1 when there is none.
int roadBlockOf(const missionText& backup, int entry, const std::string& name) {
  for (int j = entry; j < backup.entryTag.count(); ++j) {
    if (backup.entryStarts.at(j) && !backup.entrySingle.at(j) && lineContains(backup.entryTag.at(j), name)) {
      return j;
    }
  }
  return -1;
}

// The column's road section goes after its neighbour's road section, or after
// the end of "[Chiefs]" when the column is the section's first or its
// neighbour has no road section in the state.
void putBackRoad(stateLines& state, const missionText& backup, int entry, const std::string& name,
                 const restoredLine& placed) {
  const int block = roadBlockOf(backup, entry, name);
  if (block < 0) return;
  const int header = firstLineWith(state, 0, chiefsSection.header);
  const int end = sectionEnd(state, header);
  int insertionPoint = end;
  int columnLine = -1;
  for (int i = header + 1; i <= end && columnLine < 0; ++i) {
    if (lineContains(state.at(i), name)) columnLine = i;
  }
  if (columnLine != header + 1 && !placed.neighbour.empty()) {
    for (int i = end + 1; i < state.count(); ++i) {
      const std::string& line = state.at(i);
      if (lineContains(line, placed.neighbour) && lineContains(line, "Road")) {
        insertionPoint = sectionEnd(state, i);
        break;
      }
    }
  }

  const int first = backup.entryLine.at(block);
  const int last = block + 1 < backup.entryLine.count() ? backup.entryLine.at(block + 1) : first;
  lineInserter inserter(state, insertionPoint);
  inserter.insert("[" + name + "_Road]");
  for (int line = first; line <= last; ++line) inserter.insert(backup.lines.at(line));
}

}  // namespace

void restoreChiefs(missionText& state, campaignDate& date) {
  industryStore industry;
  if (!readMorningStock(industry, state, date)) return;
  chiefStore chiefs;
  chiefs.read(state.fileName());
  const missionText backup(backupStateFileName);
  stateLines lines;
  appendCopies(lines, state.lines);

  for (int i = 0; i < chiefs.chiefCount(); ++i) {
    if (chiefs.unitsLeft.at(i) != 0) continue;
    rebuildColumn(chiefs, i, industry);
    if (chiefs.unitsLeft.at(i) <= 0) continue;
    const std::string name = chiefs.names.at(i);
    forEachBackupLineOf(backup, name, [&](int entry) {
      const restoredLine placed = putBackLine(lines, backup, entry, chiefsSection);
      if (placed.inserted) putBackRoad(lines, backup, entry, name, placed);
    });
  }

  chiefs.write();
  industry.write();
  writeStateFile(lines);
}
