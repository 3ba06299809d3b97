#pragma once
// What a strike reads of its target, alike for stationary objects (artillery,
// radars) and for the summaries of sites (factories, airfields, ports...).
#include <string>

#include "world/map/position.h"
#include "world/objects/staticObject.h"
#include "world/stores/siteSummaries.h"

inline const std::string& identity(const staticObject& target) { return target.objectName; }
template <siteKind k>
const std::string& identity(const siteSummary<k>& target) {
  return target.name;
}

inline position whereIs(const staticObject& target) { return target.getPosition(); }
template <siteKind k>
position whereIs(const siteSummary<k>& target) {
  return target.location;
}
