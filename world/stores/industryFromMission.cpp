// Finding the production sites in a mission's stationary section: factories
// from groups of four "Bicycle" markers with stationary objects near them,
// subcontractors from further groups that a ground column's road joins to a factory.
#include <vector>

#include "world/core/textLines.h"
#include "world/map/distances.h"
#include "world/map/gridName.h"
#include "world/map/pointGrid.h"
#include "world/missionFile/missionLines.h"
#include "world/missionFile/stationarySection.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"
#include "world/stores/industryLinks.h"
#include "world/stores/industryStore.h"

namespace {

const char* const siteMarker = "Bicycle";
constexpr double markerReach = 1000;   // to building 0, the boundary included
constexpr double productReach = 1000;  // the same

// The stationary section's site markers and its other objects, with their
// places, collected in one pass in line order.
struct placedLine {
  int line;
  position where;
};

struct stationaryObjects {
  stationaryObjects(const missionLineList& lines, const lineRange& range) : othersNear(productReach) {
    for (int i = range.begin; i < range.end; ++i) {
      const std::string& line = lines.at(i);
      if (lineContains(line, siteMarker)) {
        markers.push_back({i, linePosition(line)});
      } else if (lineContains(line, "Stationary")) {
        others.push_back({i, linePosition(line)});
        othersNear.add(static_cast<int>(others.size()) - 1, others.back().where.x, others.back().where.y);
      }
    }
  }
  std::vector<placedLine> markers;
  std::vector<placedLine> others;
  pointGrid othersNear;
};

// Fills the four buildings from marker `first` and the free markers after it
// within reach of it; false when the section ends before four are found.
template <typename site, typename takenTest>
bool groupMarkers(const missionLineList& lines, const stationaryObjects& objects, std::size_t first, site& record,
                  takenTest isTaken) {
  const position reference = objects.markers[first].where;
  placeBuilding(record, 0, lines.at(objects.markers[first].line), reference);
  int filled = 1;
  for (std::size_t m = first + 1; m < objects.markers.size() && filled < site::buildingCount; ++m) {
    const position& where = objects.markers[m].where;
    if (planarDistance(reference, where) <= markerReach && !isTaken(where)) {
      placeBuilding(record, filled++, lines.at(objects.markers[m].line), where);
    }
  }
  return filled == site::buildingCount;
}

// Every other stationary object within reach of building 0, in line order, gives
// its model as a product; past the tenth, the last slot holds the latest one.
void collectProducts(const missionLineList& lines, const stationaryObjects& objects, factory& record) {
  int next = 0;
  for (int id : objects.othersNear.near(record.buildingX[0], record.buildingY[0])) {
    const placedLine& object = objects.others[static_cast<std::size_t>(id)];
    if (planarDistanceXY(record.buildingX[0], record.buildingY[0], object.where.x, object.where.y) >
        productReach) {
      continue;
    }
    const std::string model = dottedWordOf(lines.at(object.line), 2);
    // A line too short to name a model makes no product.
    if (model == noString) continue;
    record.products[next] = model;
    if (next < factory::slotCount - 1) ++next;
  }
}

void buildFactories(const missionLineList& lines, const stationaryObjects& objects,
                    const std::string& missionFile, ptrList<factory, 5>& factories) {
  const auto isTaken = [&factories](const position& where) {
    for (int f = 0; f < factories.count(); ++f) {
      if (factories.get(f)->hasBuildingAt(where)) return true;
    }
    return false;
  };
  for (std::size_t m = 0; m < objects.markers.size(); ++m) {
    if (isTaken(objects.markers[m].where)) continue;
    factory candidate;
    if (!groupMarkers(lines, objects, m, candidate, isTaken)) continue;
    collectProducts(lines, objects, candidate);
    if (candidate.products[0] == noString) continue;
    candidate.side = sideOfCountry(candidate.buildingCountries[0]);
    candidate.capacity = 15;
    candidate.gridSquare = gridName(candidate.buildingX[0], candidate.buildingY[0], missionFile);
    candidate.name = "Factory_" + formatInt(factories.count());
    factories.addCopy(candidate);
  }
}

void buildSubcontractors(const missionLineList& lines, const stationaryObjects& objects,
                         const std::string& missionFile, const chiefStore& chiefs,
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
  for (std::size_t m = 0; m < objects.markers.size(); ++m) {
    if (isTaken(objects.markers[m].where)) continue;
    subcontractor candidate;
    if (!groupMarkers(lines, objects, m, candidate, isTaken)) continue;

    std::string linkSide;
    for (int c = 0; c < chiefs.names.count(); ++c) {
      const road& columnRoad = chiefs.roads.at(c);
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
  const missionLineList lines(cachedTextLines(missionFile));
  const stationaryObjects objects(lines, stationaryRange(lines));
  buildFactories(lines, objects, missionFile, factories);
  if (factories.count() == 0) return;

  const auto chiefsKept = chiefStore::shared(missionFile);
  const chiefStore& chiefs = *chiefsKept;
  if (chiefs.names.count() == 0) return;
  buildSubcontractors(lines, objects, missionFile, chiefs, factories, subcontractors);
}
