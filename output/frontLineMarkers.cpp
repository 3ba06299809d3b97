#include "output/frontLineMarkers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "generator/flightGeometry.h"
#include "mission/campaignWorld.h"
#include "output/frontLineSectors.h"
#include "world/map/distances.h"
#include "world/map/nearestPoints.h"

namespace {

// The positions of one side's units that take part, each kind in list order:
// tanks and ships by the first point of their route window when it is set,
// artillery always by its own position. Every position has z = 0.
struct sideUnits {
  markerList tanks;
  markerList ships;
  markerList artillery;
};

template <typename unit, int step>
void addRouteStarts(const ptrList<unit, step>& units, markerList& positions) {
  for (int i = 0; i < units.count(); ++i) {
    const roadPoint& start = units.at(i).route[0];
    if (start.isSet()) positions.addCopy(position(start.x, start.y, 0));
  }
}

template <int step>
void addArtillery(const ptrList<artillery, step>& units, markerList& positions) {
  for (int i = 0; i < units.count(); ++i) {
    const artillery& gun = units.at(i);
    positions.addCopy(position(gun.x, gun.y, 0));
  }
}

void collectRed(const campaignWorld& world, sideUnits& units) {
  addRouteStarts(world.redTanks, units.tanks);
  addRouteStarts(world.redShips, units.ships);
  addArtillery(world.redArtillery, units.artillery);
}

void collectBlue(const campaignWorld& world, sideUnits& units) {
  addRouteStarts(world.blueTanks, units.tanks);
  addRouteStarts(world.blueShips, units.ships);
  addArtillery(world.blueArtillery, units.artillery);
}

bool isOrigin(const position& p) { return p.x == 0 && p.y == 0; }

// The first unit of the kind in the quadrant, or the origin when there is none.
position firstInQuadrant(const markerList& units, cellQuadrant quadrant, const position& centre) {
  for (int i = 0; i < units.count(); ++i) {
    const position& p = units.at(i);
    if (inQuadrant(quadrant, centre, p.x, p.y)) return position(p.x, p.y, 0);
  }
  return position();
}

// Tanks first, then ships, then artillery; a unit found at the origin counts as
// none, and the search goes on with the next kind.
position firstRedUnit(const sideUnits& red, cellQuadrant quadrant, const position& centre) {
  position first = firstInQuadrant(red.tanks, quadrant, centre);
  if (isOrigin(first)) first = firstInQuadrant(red.ships, quadrant, centre);
  if (isOrigin(first)) first = firstInQuadrant(red.artillery, quadrant, centre);
  return first;
}

// Each unit is compared with the reference as it stands after the units before it.
void refineReference(const sideUnits& red, const frontSector& sector, const position& centre,
                     position& reference) {
  for (const markerList* units : {&red.tanks, &red.ships, &red.artillery}) {
    for (int i = 0; i < units->count(); ++i) {
      const position& p = units->at(i);
      if (inQuadrant(sector.quadrant, centre, p.x, p.y) && sector.replacesReference(p, reference)) {
        reference = position(p.x, p.y, 0);
      }
    }
  }
}

// The blue units in the order they are met (tanks, ships, artillery, each in
// list order), searched for the nearest to a reference.
struct blueUnits {
  explicit blueUnits(const sideUnits& blue) {
    for (const markerList* units : {&blue.tanks, &blue.ships, &blue.artillery}) {
      for (int i = 0; i < units->count(); ++i) {
        search.add(static_cast<int>(all.size()), units->at(i));
        all.push_back(units->at(i));
      }
    }
  }
  std::vector<position> all;
  nearestPoints search{frontCellSize};
};

// The nearest blue unit in the sector's octant; on equal distance the one met
// first stays. False when the octant holds none.
bool findPartner(const blueUnits& blue, const frontSector& sector, const position& centre,
                 const position& reference, position& partner) {
  double nearest = 0;
  const int found = blue.search.nearest(
      reference,
      [&](int id) {
        const position& p = blue.all[id];
        return sector.inBlueOctant(p.x - centre.x, p.y - centre.y);
      },
      nearest);
  if (found < 0) return false;
  partner = position(blue.all[found].x, blue.all[found].y, 0);
  return true;
}

void layCellMarkers(const sideUnits& red, const blueUnits& blue, double cornerX, double cornerY,
                    markerList& redMarkers, markerList& blueMarkers) {
  const position centre(cornerX + frontHalfCell, cornerY + frontHalfCell, 0);
  position first;
  position reference;
  for (int s = 0; s < 8; ++s) {
    const frontSector& sector = frontSectors[s];
    // The even sector of a quadrant starts again from the odd sector's first unit.
    if (s % 2 == 0) first = firstRedUnit(red, sector.quadrant, centre);
    // A quadrant without red units keeps the reference of the sector before.
    if (first.x != 0 && first.y != 0) reference = first;
    if (reference.x == 0 || reference.y == 0) continue;
    refineReference(red, sector, centre, reference);
    position partner;
    if (!findPartner(blue, sector, centre, reference, partner)) continue;
    const double d = planarDistance(reference, partner);
    redMarkers.addCopy(pointTowards(reference, partner, 0.1 * d));
    blueMarkers.addCopy(pointTowards(reference, partner, 0.9 * d));
  }
}

// One red unit where the walk can find it fast: its position, and its kind and
// place in its kind's list, so that a cell's units keep their list order.
struct placedUnit {
  double x;
  double y;
  int kind;  // 0 tanks, 1 ships, 2 artillery
  int index;
};

std::vector<placedUnit> placed(const sideUnits& units) {
  std::vector<placedUnit> all;
  int kind = 0;
  for (const markerList* list : {&units.tanks, &units.ships, &units.artillery}) {
    for (int i = 0; i < list->count(); ++i) {
      const position& p = list->at(i);
      // A position that is not a number lies in no quadrant.
      if (!std::isnan(p.x) && !std::isnan(p.y)) all.push_back({p.x, p.y, kind, i});
    }
    ++kind;
  }
  return all;
}

// The units whose coordinate (x or y) lies in [low, high], from units sorted by it.
template <typename coordinate>
std::vector<placedUnit> within(const std::vector<placedUnit>& sorted, double low, double high, coordinate of) {
  const auto first = std::lower_bound(sorted.begin(), sorted.end(), low,
                                      [&of](const placedUnit& u, double bound) { return of(u) < bound; });
  std::vector<placedUnit> found;
  for (auto u = first; u != sorted.end() && of(*u) <= high; ++u) found.push_back(*u);
  return found;
}

// The red units inside a cell's closed square, the union of its four quadrants,
// each kind in list order: every unit that any quadrant of the cell can hold, so
// that the cell's markers are those of all red units.
void collectCellUnits(std::vector<placedUnit> inCell, const sideUnits& red, sideUnits& units) {
  std::sort(inCell.begin(), inCell.end(),
            [](const placedUnit& a, const placedUnit& b) { return a.kind != b.kind ? a.kind < b.kind : a.index < b.index; });
  for (const placedUnit& u : inCell) {
    const markerList& from = u.kind == 0 ? red.tanks : u.kind == 1 ? red.ships : red.artillery;
    markerList& to = u.kind == 0 ? units.tanks : u.kind == 1 ? units.ships : units.artillery;
    to.addCopy(from.at(u.index));
  }
}

}  // namespace

void layFrontMarkers(const campaignWorld& world, double x0, double y0, double width, double height,
                     markerList& redMarkers, markerList& blueMarkers) {
  // Without rows the columns would still be stepped through, one by one, however
  // many a damaged line asks for.
  if (width < 0 || height < 0) return;
  sideUnits red;
  sideUnits blue;
  collectRed(world, red);
  collectBlue(world, blue);
  // A cell looks only at the red units of its own square, found through the
  // units sorted by x and, within a column of cells, by y.
  std::vector<placedUnit> byX = placed(red);
  const auto xOf = [](const placedUnit& u) { return u.x; };
  const auto yOf = [](const placedUnit& u) { return u.y; };
  std::stable_sort(byX.begin(), byX.end(), [](const placedUnit& a, const placedUnit& b) { return a.x < b.x; });
  const blueUnits blueSearch(blue);
  for (double x = x0; x <= x0 + width; x += frontCellSize) {
    const double centreX = x + frontHalfCell;
    std::vector<placedUnit> column = within(byX, centreX - frontHalfCell, centreX + frontHalfCell, xOf);
    std::stable_sort(column.begin(), column.end(), [](const placedUnit& a, const placedUnit& b) { return a.y < b.y; });
    for (double y = y0; y <= y0 + height; y += frontCellSize) {
      const double centreY = y + frontHalfCell;
      std::vector<placedUnit> inCell = within(column, centreY - frontHalfCell, centreY + frontHalfCell, yOf);
      // Without a red unit in the cell no sector gets a reference.
      if (inCell.empty()) continue;
      sideUnits cellRed;
      collectCellUnits(std::move(inCell), red, cellRed);
      layCellMarkers(cellRed, blueSearch, x, y, redMarkers, blueMarkers);
    }
  }
}
