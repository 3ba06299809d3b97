#pragma once
// How a subcontractor found in a mission comes to supply factories: a ground
// column's road with one end near the subcontractor and the other near a
// factory links the two; the subcontractor's capacity follows from its links,
// and each linked factory takes the sub-assembly in as an input.
#include <string>

#include "world/core/ptrList.h"
#include "world/objects/factory.h"
#include "world/objects/roadPoint.h"
#include "world/objects/subcontractor.h"

// Links `candidate` to every factory that the road joins to it, in factory order:
// first the factories near the road's last point when its first point is near
// the candidate, then those near the first point when the last point is near it.
// Both reaches are strictly under 1000 m; the distance from the candidate to the
// last point is taken in single precision. `lastPoint` is the index of the
// road's last used point; a road without one (-1) links nothing. Each link sets
// `linkSide` to `columnSide`. Links past the tenth overwrite the last slot.
void linkThroughRoad(subcontractor& candidate, const road& columnRoad, int lastPoint,
                     const std::string& columnSide, ptrList<factory, 5>& factories,
                     std::string& linkSide);

// The daily capacity of a subcontractor with `links` supplied slots: 18 per link.
int subcontractorCapacity(int links);

// Prefixes every used sub-assembly name with the subcontractor's name and gives
// it to each factory of that supplied name as its next input (at most the last slot).
void deliverSubassemblyNames(subcontractor& supplier, ptrList<factory, 5>& factories);
