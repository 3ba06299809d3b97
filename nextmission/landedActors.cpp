#include "nextmission/landedActors.h"

#include "nextmission/killLogLine.h"
#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

landedActors::landedActors() { read(); }

void landedActors::read() {
  forEachTextLine(killLogFileName, [this](std::string& line) {
    if (lineContains(line, "Landed")) words.addCopy(firstWordOf(line));
  });
}

bool landedActors::contains(const std::string& name) const {
  for (int i = 0; i < words.count(); ++i) {
    if (lineContains(name, words.at(i))) return true;
  }
  return false;
}
