#include "output/frontLineSides.h"

#include "world/distances.h"
#include "world/facilityStore.h"
#include "world/industryStore.h"
#include "world/staticStore.h"

double nearestMarkerDistance(const markerList& markers, const position& where) {
  double nearest = planarDistance(markers.at(0), where);
  for (int i = 1; i < markers.count(); ++i) {
    const double d = planarDistance(markers.at(i), where);
    if (nearest > d) nearest = d;
  }
  return nearest;
}

bool takeSideBehindFront(std::string& side, const position& where, const markerList& redMarkers,
                         const markerList& blueMarkers) {
  if (redMarkers.count() == 0 || blueMarkers.count() == 0) return false;
  if (side == "red" && nearestMarkerDistance(redMarkers, where) >
                           nearestMarkerDistance(blueMarkers, where)) {
    side = "blue";
    return true;
  }
  if (side == "blue" && nearestMarkerDistance(blueMarkers, where) >
                            nearestMarkerDistance(redMarkers, where)) {
    side = "red";
    return true;
  }
  return false;
}

namespace {

template <typename site, int step>
void changeSitesBehindFront(ptrList<site, step>& sites, const markerList& redMarkers,
                            const markerList& blueMarkers) {
  for (int i = 0; i < sites.count(); ++i) {
    site& each = *sites.get(i);
    takeSideBehindFront(each.side, each.getPosition(), redMarkers, blueMarkers);
  }
}

void emptyStocks(factory& site) {
  for (int k = 0; k <= site.lastProduct(); ++k) site.productStock[k] = 0;
  for (int k = 0; k <= site.lastInput(); ++k) site.inputStock[k] = 0;
}

void emptyStocks(subcontractor& site) {
  for (int k = 0; k <= site.lastSupplied(); ++k) site.stock[k] = 0;
}

// A production site that changes side leaves its stocks behind.
template <typename site, int step>
void changeProductionSitesBehindFront(ptrList<site, step>& sites, const markerList& redMarkers,
                                      const markerList& blueMarkers) {
  for (int i = 0; i < sites.count(); ++i) {
    site& each = *sites.get(i);
    if (takeSideBehindFront(each.side, each.getPosition(), redMarkers, blueMarkers)) {
      emptyStocks(each);
    }
  }
}

void changeRadarSides(const markerList& redMarkers, const markerList& blueMarkers,
                      const std::string& fallbackMission) {
  staticStore store;
  store.read(fallbackMission);
  changeSitesBehindFront(store.radars, redMarkers, blueMarkers);
  store.write();
}

void changeProductionSiteSides(const markerList& redMarkers, const markerList& blueMarkers,
                               const std::string& fallbackMission) {
  industryStore store;
  store.read(fallbackMission);
  changeProductionSitesBehindFront(store.factories, redMarkers, blueMarkers);
  changeProductionSitesBehindFront(store.subcontractors, redMarkers, blueMarkers);
  store.write();
}

void changeFacilitySides(const markerList& redMarkers, const markerList& blueMarkers,
                         const std::string& fallbackMission) {
  facilityStore store;
  store.read(fallbackMission);
  changeSitesBehindFront(store.airfields, redMarkers, blueMarkers);
  changeSitesBehindFront(store.ports, redMarkers, blueMarkers);
  store.write();
}

}  // namespace

void changeSidesBehindFront(const markerList& redMarkers, const markerList& blueMarkers,
                            const std::string& fallbackMission) {
  changeRadarSides(redMarkers, blueMarkers, fallbackMission);
  changeProductionSiteSides(redMarkers, blueMarkers, fallbackMission);
  changeFacilitySides(redMarkers, blueMarkers, fallbackMission);
}
