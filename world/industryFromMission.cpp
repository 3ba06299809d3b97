// Finding the production sites in a mission's stationary section: factories
// from groups of four "Bicycle" markers with stationary objects near them,
// subcontractors from further groups that a ground column's road joins to a factory.
#include "world/chiefStore.h"
#include "world/distances.h"
#include "world/gridName.h"
#include "world/industryStore.h"
#include "world/industryLinks.h"
#include "world/lastRoadPoint.h"
#include "world/missionLines.h"
#include "world/stationarySection.h"
#include "world/textLines.h"

namespace {

const char* const siteMarker = "Bicycle";
constexpr double markerReach = 1000;   // to building 0, the boundary included
constexpr double productReach = 1000;  // the same

// Fills the four buildings from the marker line `first` and the free markers
// after it within reach of it; false when the section ends before four are found.
template <typename site, typename takenTest>
bool groupMarkers(const missionLineList& lines, const lineRange& range, int first, site& record,
                  takenTest isTaken) {
  const std::string firstLine = lines.copyAt(first);
  const position reference = linePosition(firstLine);
  placeBuilding(record, 0, firstLine, reference);
  int filled = 1;
  for (int i = first + 1; i < range.end && filled < site::buildingCount; ++i) {
    const std::string line = lines.copyAt(i);
    if (!lineContains(line, siteMarker)) continue;
    const position where = linePosition(line);
    if (planarDistance(reference, where) <= markerReach && !isTaken(where)) {
      placeBuilding(record, filled++, line, where);
    }
  }
  return filled == site::buildingCount;
}

// Every other stationary object within reach of building 0 gives its model as a
// product; past the tenth, the last slot holds the latest one.
void collectProducts(const missionLineList& lines, const lineRange& range, factory& record) {
  int next = 0;
  for (int i = range.begin; i < range.end; ++i) {
    const std::string line = lines.copyAt(i);
    if (!lineContains(line, "Stationary") || lineContains(line, siteMarker)) continue;
    const position where = linePosition(line);
    if (planarDistanceXY(record.buildingX[0], record.buildingY[0], where.x, where.y) > productReach) {
      continue;
    }
    const std::string model = dottedWordOf(line, 2);
    // A line too short to name a model makes no product.
    if (model == noString) continue;
    record.products[next] = model;
    if (next < factory::slotCount - 1) ++next;
  }
}

void buildFactories(const missionLineList& lines, const lineRange& range,
                    const std::string& missionFile, ptrList<factory, 5>& factories) {
  const auto isTaken = [&factories](const position& where) {
    for (int f = 0; f < factories.count(); ++f) {
      if (factories.get(f)->hasBuildingAt(where)) return true;
    }
    return false;
  };
  for (int i = range.begin; i < range.end; ++i) {
    const std::string line = lines.copyAt(i);
    if (!lineContains(line, siteMarker) || isTaken(linePosition(line))) continue;
    factory candidate;
    if (!groupMarkers(lines, range, i, candidate, isTaken)) continue;
    collectProducts(lines, range, candidate);
    if (candidate.products[0] == noString) continue;
    candidate.side = sideOfCountry(candidate.buildingCountries[0]);
    candidate.capacity = 15;
    candidate.gridSquare = gridName(candidate.buildingX[0], candidate.buildingY[0], missionFile);
    candidate.name = "Factory_" + formatInt(factories.count());
    factories.addCopy(candidate);
  }
}

void buildSubcontractors(const missionLineList& lines, const lineRange& range,
                         const std::string& missionFile, chiefStore& chiefs,
                         ptrList<factory, 5>& factories,
                         ptrList<subcontractor, 5>& subcontractors) {
  const auto isTaken = [&factories, &subcontractors](const position& where) {
    for (int f = 0; f < factories.count(); ++f) {
      if (factories.get(f)->hasBuildingAt(where)) return true;
    }
    for (int s = 0; s < subcontractors.count(); ++s) {
      if (subcontractors.get(s)->hasBuildingAt(where)) return true;
    }
    return false;
  };
  for (int i = range.begin; i < range.end; ++i) {
    const std::string line = lines.copyAt(i);
    if (!lineContains(line, siteMarker) || isTaken(linePosition(line))) continue;
    subcontractor candidate;
    if (!groupMarkers(lines, range, i, candidate, isTaken)) continue;

    std::string linkSide;
    for (int c = 0; c < chiefs.names.count(); ++c) {
      const road& columnRoad = *chiefs.roads.get(c);
      linkThroughRoad(candidate, columnRoad, lastRoadPoint(columnRoad), chiefs.sides.copyAt(c),
                      factories, linkSide);
    }
    if (candidate.lastSupplied() < 0) continue;
    candidate.side = sideOfCountry(candidate.buildingCountries[0]);
    if (candidate.side != linkSide) continue;

    candidate.capacity = subcontractorCapacity(candidate.lastSupplied() + 1);
    candidate.gridSquare = gridName(candidate.buildingX[0], candidate.buildingY[0], missionFile);
    candidate.name = "Subcontractor_" + formatInt(subcontractors.count());
    deliverSubassemblyNames(candidate, factories);
    subcontractors.addCopy(candidate);
  }
}

}  // namespace

void industryStore::buildFromMission(const std::string& missionFile) {
  missionLineList lines;
  readTextLines(missionFile, lines);
  const lineRange range = stationaryRange(lines);
  buildFactories(lines, range, missionFile, factories);
  if (factories.count() == 0) return;

  chiefStore chiefs;
  chiefs.read(missionFile);
  if (chiefs.names.count() == 0) return;
  buildSubcontractors(lines, range, missionFile, chiefs, factories, subcontractors);
}
