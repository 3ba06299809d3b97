#pragma once
// The front line between the two sides' ground forces, laid as pairs of markers
// on a grid of 5000 m cells over the battle area. In each of the eight sectors
// of a cell a red reference unit of one quadrant is paired with the nearest blue
// unit that lies in the sector's direction from the cell centre, and a red and a
// blue marker are laid a tenth and nine tenths of the way from the one to the
// other. Only red and blue tanks and ships (by the first point of their route
// window, when it is set) and artillery (by its own position) take part.
#include "world/core/ptrList.h"
#include "world/map/position.h"

class campaignWorld;

// Markers are appended in pairs, one to each side's list, so the i-th red and
// the i-th blue marker come from the same reference and partner.
using markerList = ptrList<position, 10>;

// Walks the cells column by column from west to east, each column from south to
// north, both bounds inclusive, and appends the markers of each cell by sector.
// A negative width or height gives no cell. The world is only read; `pointTowards`
// reports a reference and partner at the same point on the console.
void layFrontMarkers(const campaignWorld& world, double x0, double y0, double width, double height,
                     markerList& redMarkers, markerList& blueMarkers);
