/*
 * Connects a subcontractor to factories through the roads of ground columns and names the
 * sub-assemblies that pass between them. During linkThroughRoad, link fills the subcontractor's
 * next supplied slot with a name stub. Later, deliverSubassemblyNames completes each stub with the
 * subcontractor's name and hands it to the factory as an input.
 */
#include "world/stores/industryLinks.h"

#include <algorithm>

#include "world/map/distances.h"

namespace {

constexpr double linkReach = 1000;  // strictly under

void link(subcontractor& candidate, const factory& supplied) {
  // Example: with no slot used, lastSupplied is -1, so the first link goes to slot 0; once the
  // last slot is used, each further link overwrites it.
  const int slot = std::min(candidate.lastSupplied() + 1, subcontractor::slotCount - 1);
  candidate.suppliedFactories[slot] = supplied.name;
  candidate.subassemblies[slot] = "_subassembly_for_" + supplied.name;
}

double distanceToBuilding0(const factory& site, const roadPoint& point) {
  return planarDistanceXY(site.buildingX[0], site.buildingY[0], point.x, point.y);
}

}  // namespace

void linkThroughRoad(subcontractor& candidate, const road& columnRoad, int lastPoint,
                     const std::string& columnSide, ptrList<factory, 5>& factories,
                     std::string& linkSide) {
  // Returning here means columnRoad[0] is never read for a road without a used point.
  if (lastPoint < 0) return;
  const roadPoint& first = columnRoad[0];
  const roadPoint& last = columnRoad[lastPoint];
  const double x0 = candidate.buildingX[0];
  const double y0 = candidate.buildingY[0];

  if (planarDistanceXY(x0, y0, first.x, first.y) < linkReach) {
    for (int f = 0; f < factories.count(); ++f) {
      const factory& site = *factories.get(f);
      if (distanceToBuilding0(site, last) < linkReach) {
        link(candidate, site);
        linkSide = columnSide;
      }
    }
  }
  const float toLast = static_cast<float>(planarDistanceXY(x0, y0, last.x, last.y));
  if (toLast < static_cast<float>(linkReach)) {
    for (int f = 0; f < factories.count(); ++f) {
      const factory& site = *factories.get(f);
      if (distanceToBuilding0(site, first) < linkReach) {
        link(candidate, site);
        linkSide = columnSide;
      }
    }
  }
}

int subcontractorCapacity(int links) {
  // Evaluated left to right, (15 * links) * 1.2, which gives exactly 18 per link;
  // another grouping loses one for some counts when cut to an integer.
  return static_cast<int>(15 * links * 1.2);
}

void deliverSubassemblyNames(subcontractor& supplier, ptrList<factory, 5>& factories) {
  for (int w = 0; w <= supplier.lastSupplied(); ++w) {
    // Must run once per subcontractor, after its name is set, because a second run would prefix
    // the name again. Example: Subcontractor_0 linked to Factory_2 gives
    // Subcontractor_0_subassembly_for_Factory_2.
    supplier.subassemblies[w] = supplier.name + supplier.subassemblies[w];
    for (int f = 0; f < factories.count(); ++f) {
      factory& receiver = *factories.get(f);
      if (receiver.name != supplier.suppliedFactories[w]) continue;
      const int slot = std::min(receiver.lastInput() + 1, factory::slotCount - 1);
      receiver.inputs[slot] = supplier.subassemblies[w];
    }
  }
}
