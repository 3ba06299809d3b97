#include "output/frontLineSection.h"

#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

namespace {

const char* const lineEnd = "\r\n";

std::string markerLine(int index, const position& marker, int army) {
  return "  FrontMarker" + formatInt(index) + ' ' + formatDouble(marker.x) + ' ' +
         formatDouble(marker.y) + ' ' + formatInt(army) + lineEnd;
}

}  // namespace

std::string frontMarkerSection(const markerList& redMarkers, const markerList& blueMarkers) {
  std::string section = std::string("[FrontMarker]") + lineEnd;
  const int redCount = redMarkers.count();
  for (int i = 0; i < redCount; ++i) section += markerLine(i, redMarkers.at(i), 1);
  for (int j = 0; j < blueMarkers.count(); ++j) {
    section += markerLine(redCount + j, blueMarkers.at(j), 2);
  }
  return section;
}

void appendFrontMarkers(const markerList& redMarkers, const markerList& blueMarkers) {
  std::string content;
  forEachTextLine(missionFileName, [&content](std::string& line) {
    content += line;
    content += lineEnd;
  });
  content += frontMarkerSection(redMarkers, blueMarkers);
  writeWholeFile(missionFileName, std::move(content));
}
