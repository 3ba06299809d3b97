#include "output/frontLineMarkers.h"

#include "generator/flightGeometry.h"
#include "mission/campaignWorld.h"
#include "output/frontLineSectors.h"
#include "world/distances.h"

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

bool anyInCell(const sideUnits& red, const position& centre) {
  for (const markerList* units : {&red.tanks, &red.ships, &red.artillery}) {
    for (int i = 0; i < units->count(); ++i) {
      const position& p = units->at(i);
      for (cellQuadrant q : {cellQuadrant::northEast, cellQuadrant::northWest,
                             cellQuadrant::southWest, cellQuadrant::southEast}) {
        if (inQuadrant(q, centre, p.x, p.y)) return true;
      }
    }
  }
  return false;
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

// The nearest blue unit in the sector's octant; on equal distance the one met
// first stays. False when the octant holds none.
bool findPartner(const sideUnits& blue, const frontSector& sector, const position& centre,
                 const position& reference, position& partner) {
  bool found = false;
  double nearest = 0;
  for (const markerList* units : {&blue.tanks, &blue.ships, &blue.artillery}) {
    for (int i = 0; i < units->count(); ++i) {
      const position& p = units->at(i);
      if (!sector.inBlueOctant(p.x - centre.x, p.y - centre.y)) continue;
      const double d = planarDistance(reference, p);
      if (!found || d < nearest) {
        partner = position(p.x, p.y, 0);
        nearest = d;
        found = true;
      }
    }
  }
  return found;
}

void layCellMarkers(const sideUnits& red, const sideUnits& blue, double cornerX, double cornerY,
                    markerList& redMarkers, markerList& blueMarkers) {
  const position centre(cornerX + frontHalfCell, cornerY + frontHalfCell, 0);
  // Without a red unit in the cell no sector gets a reference.
  if (!anyInCell(red, centre)) return;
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
  for (double x = x0; x <= x0 + width; x += frontCellSize) {
    for (double y = y0; y <= y0 + height; y += frontCellSize) {
      layCellMarkers(red, blue, x, y, redMarkers, blueMarkers);
    }
  }
}
