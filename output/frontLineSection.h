#pragma once
// The "[FrontMarker]" section that carries the front line to the simulator,
// appended to "VORNMission.mis": the header, one line per red marker with army
// 1, then one per blue marker with army 2, numbered on from the red ones.
#include <string>

#include "output/frontLineMarkers.h"

// The section's lines, each ended by "\r\n".
std::string frontMarkerSection(const markerList& redMarkers, const markerList& blueMarkers);

// Rewrites "VORNMission.mis" whole, in the simulator's "\r\n" form, with its
// lines unchanged and the section behind them; a missing file is written with
// the section alone.
void appendFrontMarkers(const markerList& redMarkers, const markerList& blueMarkers);
