#pragma once
// The summaries of intact sites that the campaign world holds, one type per kind
// of site (`factorySite`, `subcontractorSite`, `airfieldSite`, `portSite`), with
// the target lookup of each kind.
//
// `timesTargeted` and `covered` are kept by mission generation while it hands
// out targets and cover; no file stores them.
#include <string>

#include "world/core/noString.h"
#include "world/map/position.h"

enum class siteKind { factory, subcontractor, airfield, port };

template <siteKind kindOfSite>
struct siteSummary {
  // The object name of the first building still standing (flag other than 1) of
  // the first site of this kind named exactly `siteName`, in the site's store as
  // its files stand ("factories.dat" and "subcontractors.dat", or "facilities.dat";
  // built from "VORNMission.state" when the file is missing, and then not
  // written; read once per version of those files). The empty text when no such site has a standing building. Does
  // not read the summary it is called on. A damaged store file ends the program
  // as its reader does.
  static std::string intactBuilding(const std::string& siteName);

  std::string kind = noString;  // "factory", "subcontractor", "airfield" or "port"
  position location;            // building 0, or for an airfield or port in Vornhold the first standing one
  std::string gridSquare = noString;
  std::string name = noString;  // as the site's store holds it
  int timesTargeted = 0;
  bool covered = false;
};

using factorySite = siteSummary<siteKind::factory>;
using subcontractorSite = siteSummary<siteKind::subcontractor>;
using airfieldSite = siteSummary<siteKind::airfield>;
using portSite = siteSummary<siteKind::port>;

// Each kind searches its own store and list.
template <>
std::string factorySite::intactBuilding(const std::string& siteName);
template <>
std::string subcontractorSite::intactBuilding(const std::string& siteName);
template <>
std::string airfieldSite::intactBuilding(const std::string& siteName);
template <>
std::string portSite::intactBuilding(const std::string& siteName);
