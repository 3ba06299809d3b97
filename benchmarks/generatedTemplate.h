#pragma once
// A template mission of realistic shape, generated at any size: at scale 1 it is
// about as large as the largest real templates (67 air groups with their
// waypoints, 20 ground columns with roads of 30 points, about 3,000 stationary
// objects among which factories, subcontractors, airfields, ports, artillery and
// radar stations, and 1,500 building lines); scale k gives k times as much of
// everything, the sites spread over the same map.
#include <string>

struct generatedTemplate {
  std::string text;        // the mission, with Windows line ends
  std::string answers;     // the console answers its first load needs
  int stationaryObjects = 0;
  int airGroups = 0;
  int columns = 0;
  int factories = 0;
  int subcontractors = 0;
  int airfields = 0;
  int ports = 0;
  int artillery = 0;
  int radars = 0;
};

generatedTemplate generateTemplate(int scale);
