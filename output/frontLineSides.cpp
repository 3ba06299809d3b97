/*
 * Decides which side each radar, production site, airfield and port belongs to by comparing its
 * distance to the nearest red marker with its distance to the nearest blue marker. The markers are
 * indexed once into two nearest-point searches, and every site of the three store passes queries
 * them. Each pass reads its store, changes sides in place and writes the store back before the
 * next pass begins. The list-based entry point builds a fresh index for each call.
 */
#include "output/frontLineSides.h"

#include "output/frontLineSectors.h"
#include "world/map/distances.h"
#include "world/map/nearestPoints.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

// Each side's markers, searched for the nearest to a site without measuring the
// distance to every marker for every site.
class frontMarkers {
 public:
  frontMarkers(const markerList& redMarkers, const markerList& blueMarkers)
      : empty(redMarkers.count() == 0 || blueMarkers.count() == 0) {
    for (int i = 0; i < redMarkers.count(); ++i) red.add(i, redMarkers.at(i));
    for (int i = 0; i < blueMarkers.count(); ++i) blue.add(i, blueMarkers.at(i));
  }

  double nearestRed(const position& where) const { return nearest(red, where); }
  double nearestBlue(const position& where) const { return nearest(blue, where); }

  const bool empty;

 private:
  static double nearest(const nearestPoints& markers, const position& where) {
    double distance = 0;
    // Every marker is accepted, so the result is the distance to the side's nearest marker.
    markers.nearest(where, [](int) { return true; }, distance);
    return distance;
  }

  nearestPoints red{frontCellSize};
  nearestPoints blue{frontCellSize};
};

bool takeSideBehindFront(std::string& side, const position& where, const frontMarkers& front) {
  if (front.empty) return false;
  // Ties keep the side: for a site 3000 m from both nearest markers neither comparison is strictly
  // greater, so nothing changes. Only the texts "red" and "blue" are tested.
  if (side == "red" && front.nearestRed(where) > front.nearestBlue(where)) {
    side = "blue";
    return true;
  }
  if (side == "blue" && front.nearestBlue(where) > front.nearestRed(where)) {
    side = "red";
    return true;
  }
  return false;
}

}  // namespace

double nearestMarkerDistance(const markerList& markers, const position& where) {
  // The linear scan starts from the first marker, so an empty list is outside its contract.
  double nearest = planarDistance(markers.at(0), where);
  for (int i = 1; i < markers.count(); ++i) {
    const double d = planarDistance(markers.at(i), where);
    if (nearest > d) nearest = d;
  }
  return nearest;
}

bool takeSideBehindFront(std::string& side, const position& where, const markerList& redMarkers,
                         const markerList& blueMarkers) {
  // Each call indexes both lists afresh; the store passes share one index instead.
  const frontMarkers front(redMarkers, blueMarkers);
  return takeSideBehindFront(side, where, front);
}

namespace {

template <typename site, int step>
void changeSitesBehindFront(ptrList<site, step>& sites, const frontMarkers& front) {
  for (int i = 0; i < sites.count(); ++i) {
    // The site is taken through `get` for changing, so the new side lands in the store that is
    // later written.
    site& each = *sites.get(i);
    takeSideBehindFront(each.side, each.getPosition(), front);
  }
}

void emptyStocks(factory& site) {
  // Bounds are inclusive: a last index of 2 clears entries 0, 1 and 2, and a last index of -1
  // clears none.
  for (int k = 0; k <= site.lastProduct(); ++k) site.productStock[k] = 0;
  for (int k = 0; k <= site.lastInput(); ++k) site.inputStock[k] = 0;
}

void emptyStocks(subcontractor& site) {
  for (int k = 0; k <= site.lastSupplied(); ++k) site.stock[k] = 0;
}

// A production site that changes side leaves its stocks behind.
template <typename site, int step>
void changeProductionSitesBehindFront(ptrList<site, step>& sites, const frontMarkers& front) {
  for (int i = 0; i < sites.count(); ++i) {
    site& each = *sites.get(i);
    if (takeSideBehindFront(each.side, each.getPosition(), front)) emptyStocks(each);
  }
}

void changeRadarSides(const frontMarkers& front, const std::string& fallbackMission) {
  staticStore store;
  // Reading with the mission name lets the store be built from it when its file is missing.
  store.read(fallbackMission);
  changeSitesBehindFront(store.radars, front);
  store.write();
}

void changeProductionSiteSides(const frontMarkers& front, const std::string& fallbackMission) {
  industryStore store;
  store.read(fallbackMission);
  changeProductionSitesBehindFront(store.factories, front);
  changeProductionSitesBehindFront(store.subcontractors, front);
  store.write();
}

void changeFacilitySides(const frontMarkers& front, const std::string& fallbackMission) {
  facilityStore store;
  store.read(fallbackMission);
  changeSitesBehindFront(store.airfields, front);
  changeSitesBehindFront(store.ports, front);
  store.write();
}

}  // namespace

void changeSidesBehindFront(const markerList& redMarkers, const markerList& blueMarkers,
                            const std::string& fallbackMission) {
  const frontMarkers front(redMarkers, blueMarkers);
  changeRadarSides(front, fallbackMission);
  changeProductionSiteSides(front, fallbackMission);
  changeFacilitySides(front, fallbackMission);
}
