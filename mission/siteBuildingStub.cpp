/*
 * Treats no name as a site building: every call returns false.
 */
#include "mission/missionText.h"
bool missionText::isSiteBuilding(const std::string&) const { return false; }
