/*
 * Runs the front-line update in a fixed order: the grid is read from the text's file, markers are
 * laid over it, sides behind them are changed in the stores, and the markers are appended last.
 */
#include "output/frontLine.h"

#include "mission/missionText.h"
#include "output/frontLineGrid.h"
#include "output/frontLineMarkers.h"
#include "output/frontLineSection.h"
#include "output/frontLineSides.h"

void updateFrontLine(const campaignWorld& world, const missionText& text) {
  const frontLineGrid grid = frontLineGridOf(text.fileName());
  markerList redMarkers;
  markerList blueMarkers;
  layFrontMarkers(world, grid.x0, grid.y0, grid.width, grid.height, redMarkers, blueMarkers);
  changeSidesBehindFront(redMarkers, blueMarkers, text.fileName());
  appendFrontMarkers(redMarkers, blueMarkers);
}
