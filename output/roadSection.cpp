/*
 * Writes a column's road section from the routes its first unit carries in each vehicle list, and
 * formats each route point as one line.
 */
#include "output/roadSection.h"

#include "output/nameLookups.h"
#include "output/worldLookups.h"
#include "platform/numberText.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/objects/lastRoadPoint.h"

std::string roadPointLine(const roadPoint& point) {
  std::string line;
  // Only when all four s values are 0 is the plain form used; any nonzero one gives "  S s0 s1 s2
  // s3 P x y", which drops z.
  if (point.s0 == 0 && point.s1 == 0 && point.s2 == 0 && point.s3 == 0) {
    line = "  " + formatDouble(point.x) + ' ' + formatDouble(point.y) + ' ' + formatDouble(point.z);
  } else {
    line = "  S " + formatDouble(point.s0) + ' ' + formatDouble(point.s1) + ' ' + formatDouble(point.s2) + ' ' +
           formatDouble(point.s3) + " P " + formatDouble(point.x) + ' ' + formatDouble(point.y);
  }
  if (point.tail != noString) line += ' ' + point.tail;
  return line;
}

void appendRoadSection(int entry, const campaignWorld& world, const missionText& text, outputLines& output) {
  nameLookups lookups(world, text);
  appendRoadSection(entry, output, lookups);
}

void appendRoadSection(int entry, outputLines& output, nameLookups& lookups) {
  const missionText& text = lookups.text;
  const std::string tag = text.entryTag.copyAt(entry);
  const std::string header = text.lines.copyAt(text.entryLine.copyAt(entry) - 1);
  // A Chief tag whose header line lacks "Road" gets no section, not even the header.
  if (!lineContains(tag, "Chief") || !lineContains(header, "Road")) return;
  output.addCopy("[" + tag + "_Road]");
  // A column held by several lists gets one header followed by one run of points per list, in the
  // order the lists are visited.
  forEachVehicleList(lookups.world, [&](const auto& units) {
    const int first = lookups.unitsNamed(units, tag).first;
    if (first < 0) return;
    const road& route = units.at(first).route;
    const int last = lastRoadPoint(route);
    for (int k = 0; k <= last; ++k) output.addCopy(roadPointLine(route[k]));
  });
}
