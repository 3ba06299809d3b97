#include "mission/missionText.h"

#include "world/textLines.h"

missionText::missionText(const std::string& path) : path(path) { index(); }

void missionText::index() { readTextLines(path, lines); }
