#include "output/waypointSection.h"

#include "campaign/modeFlag.h"
#include "output/storeSnapshot.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/airGroupStore.h"
#include "world/noString.h"
#include "world/textLines.h"

namespace {

void appendTakeOffLine(const std::string& group, const airGroupStore& store, outputLines& output) {
  for (int j = 0; j < store.names.count(); ++j) {
    if (store.names.at(j) != group) continue;
    output.addCopy("  TAKEOFF " + formatDouble(store.startX.copyAt(j)) + ' ' + formatDouble(store.startY.copyAt(j)) +
                   " 0 0");
    return;
  }
}

}  // namespace

std::string waypointLine(const plane& leader, int k) {
  const position& point = leader.waypoints[k];
  std::string line = "  " + leader.waypointKinds[k] + ' ' + formatDouble(point.x) + ' ' + formatDouble(point.y) +
                     ' ' + formatDouble(point.z) + ' ' + formatDouble(leader.speeds[k]);
  if (leader.waypointTargets[k] != noString) line += ' ' + leader.waypointTargets[k];
  return line;
}

void appendWaypointSection(int entry, const campaignWorld& world, const missionText& text, const modeFlag& mode,
                           outputLines& output) {
  storeSnapshot stores(text.fileName());
  appendWaypointSection(entry, world, text, mode, output, stores);
}

void appendWaypointSection(int entry, const campaignWorld& world, const missionText& text, const modeFlag& mode,
                           outputLines& output, storeSnapshot& stores) {
  const std::string tag = text.entryTag.copyAt(entry);
  const std::string header = text.lines.copyAt(text.entryLine.copyAt(entry) - 1);
  if (!lineContains(header, tag) || !lineContains(header, "Way")) return;
  const std::string sectionHeader = "[" + tag + "_Way]";
  if (mode.get()) {
    output.addCopy(sectionHeader);
    appendTakeOffLine(tag, stores.airGroups(), output);
    return;
  }
  forEachPlaneList(world, [&](const auto& planes) {
    const int first = firstIndexNamed(planes, &plane::groupName, tag);
    if (first < 0) return;
    output.addCopy(sectionHeader);
    const plane& leader = planes.at(first);
    const int last = leader.lastWaypoint();
    for (int k = 0; k <= last; ++k) output.addCopy(waypointLine(leader, k));
  });
}
