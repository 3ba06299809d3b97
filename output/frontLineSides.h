#pragma once
// Sides that change behind the front line. Every radar, factory, subcontractor,
// airfield and port, destroyed or not, whose nearest marker of its own side lies
// strictly farther than the nearest marker of the other side goes over to that
// side, in its store on disk; the campaign world in memory keeps the former
// sides until it is next loaded. Artillery never changes side, and a side other
// than "red" or "blue" never changes.
#include <string>

#include "output/frontLineMarkers.h"

// The smallest planar distance from a marker of the list to `where`. The list
// must not be empty.
double nearestMarkerDistance(const markerList& markers, const position& where);

// Applies the rule to one side text; true when it changed. With either list
// empty nothing changes and no distance is measured.
bool takeSideBehindFront(std::string& side, const position& where, const markerList& redMarkers,
                         const markerList& blueMarkers);

// Three passes, each with its own store read, changed and written back before
// the next store is read: the radars of "static.dat"; the factories and
// subcontractors of "factories.dat" and "subcontractors.dat" (a site that changes
// side has the stocks of its used products, inputs or sub-assemblies set to 0);
// the airfields and ports of "facilities.dat", placed by `facility::getPosition`
// of the running program. A store whose file is missing is built from
// `fallbackMission` and then written here. A damaged store file ends the program
// in its reader.
void changeSidesBehindFront(const markerList& redMarkers, const markerList& blueMarkers,
                            const std::string& fallbackMission);
