/*
 * Writes an air group's waypoint section. appendWaypointSection first requires the text line just
 * above the entry's own line to hold both the entry's tag and "Way". When the mode flag is set, it
 * writes the header and one take-off line taken from the air-group store. Otherwise it visits the
 * six plane lists and, for each list that holds a plane named by the tag, writes the header and
 * that plane's waypoint lines. The three-argument overload builds its own nameLookups; the other
 * reuses the caller's.
 */
#include "output/waypointSection.h"

#include "campaign/files/modeFlag.h"
#include "output/nameLookups.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"

namespace {

// From the store's first entry of the group; none without an entry.
void appendTakeOffLine(const std::string& group, nameLookups& lookups, outputLines& output) {
  const airGroupStore& store = lookups.stores().airGroups();
  // The first member of the pair is the index of the group's first store entry; a negative value
  // means the store holds none, so no take-off line is written after the header.
  const int j = lookups.storeGroupsNamed(group).first;
  if (j < 0) return;
  output.addCopy("  TAKEOFF " + formatDouble(store.startX.copyAt(j)) + ' ' + formatDouble(store.startY.copyAt(j)) +
                 " 0 0");
}

}  // namespace

std::string waypointLine(const plane& leader, int k) {
  const position& point = leader.waypoints[k];
  std::string line = "  " + leader.waypointKinds[k] + ' ' + formatDouble(point.x) + ' ' + formatDouble(point.y) +
                     ' ' + formatDouble(point.z) + ' ' + formatDouble(leader.speeds[k]);
  // A waypoint line has five fields, or six when the target differs from noString.
  if (leader.waypointTargets[k] != noString) line += ' ' + leader.waypointTargets[k];
  return line;
}

void appendWaypointSection(int entry, const campaignWorld& world, const missionText& text, const modeFlag& mode,
                           outputLines& output) {
  nameLookups lookups(world, text);
  appendWaypointSection(entry, mode, output, lookups);
}

void appendWaypointSection(int entry, const modeFlag& mode, outputLines& output, nameLookups& lookups) {
  const missionText& text = lookups.text;
  const std::string tag = text.entryTag.copyAt(entry);
  const std::string header = text.lines.copyAt(text.entryLine.copyAt(entry) - 1);
  if (!lineContains(header, tag) || !lineContains(header, "Way")) return;
  const std::string sectionHeader = "[" + tag + "_Way]";
  // A set flag writes the take-off line and returns without visiting any plane list.
  if (mode.get()) {
    output.addCopy(sectionHeader);
    appendTakeOffLine(tag, lookups, output);
    return;
  }
  forEachPlaneList(lookups.world, [&](const auto& planes) {
    const int first = lookups.planesNamed(planes, tag).first;
    if (first < 0) return;
    // The header is written inside the visit, so a tag found in two lists gives two sections, each
    // with its own header.
    output.addCopy(sectionHeader);
    const plane& leader = planes.at(first);
    const int last = leader.lastWaypoint();
    // The bound is inclusive; a negative lastWaypoint leaves the header with no lines under it.
    for (int k = 0; k <= last; ++k) output.addCopy(waypointLine(leader, k));
  });
}
