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

// Whether reading the content as lines and writing each with the simulator's line
// end gives it back unchanged: no byte-order mark, and every line, the last one
// too, ended by "\r\n".
bool hasOnlySimulatorLineEnds(const std::string& content) {
  if (content.empty()) return true;
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0 || content.back() != '\n') return false;
  for (std::size_t end = content.find('\n'); end != std::string::npos; end = content.find('\n', end + 1)) {
    if (end == 0 || content[end - 1] != '\r') return false;
  }
  return true;
}

// The mission's lines, each with the simulator's line end. The mission writer
// leaves the file so; it is then taken whole rather than line by line.
std::string missionLinesWithLineEnds() {
  std::string content;
  if (readWholeFile(missionFileName, content) && hasOnlySimulatorLineEnds(content)) return content;
  content.clear();
  forEachTextLine(missionFileName, [&content](std::string& line) {
    content += line;
    content += lineEnd;
  });
  return content;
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
  std::string content = missionLinesWithLineEnds();
  content += frontMarkerSection(redMarkers, blueMarkers);
  writeWholeFile(missionFileName, std::move(content));
}
