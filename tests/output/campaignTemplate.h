#pragma once
// A template mission with every section the writers meet, in the order the
// simulator's mission builder writes them: two map lines (the second in a notes
// section), a weather block with a key of its own, three air groups (two red,
// one blue), three ground columns with roads, a factory, a subcontractor, an
// airfield and a port of four buildings each, stationary objects that belong to
// no site, artillery of both sides and a radar station last, then "[Buildings]"
// and a trailing section. It is the shared world with those additions.
#include <string>

#include "support/templateMissionFixtures.h"

inline std::string campaignTemplateLines() {
  templateMissionParts mission;
  insertLineAfter(mission.main, "CloudsHeight 1000", "Humidity 40");
  mission.beforeAirGroups.insert(mission.beforeAirGroups.begin() + 1, {"Notes", {"MAP Land$Second_Map"}});

  std::vector<std::string>& fighters = mission.airGroups[0].lines;
  replaceLine(fighters, "Fuel 100", "Fuel 40");
  insertLineAfter(fighters, "Weapons 1 1", "Belt _Gun00 Gun.Browning MainBelt 3 11");
  fighters.push_back("Serial10 K 9");
  mission.airGroups[1].lines.push_back("Aging1 0.5");
  mission.airGroups.insert(mission.airGroups.begin() + 1,
                           {"W_RAF_2.01",
                            {"Flight0  1 2", "Class Aircraft.ModelF", "Formation VIC3", "CallSign 24",
                             "Fuel 100", "Weapons 1 1"},
                            {"TAKEOFF 50500.00 50000.00 0.00 0.00"}});

  // The ship's first road point in the form with a spline point.
  mission.columns[1].road[0] = "S 1775 18 0.92 10.00 P 230000.00 60000.00  0 2 2.78";
  mission.columns.push_back(
      {"2_Chief Vehicle.Truck_B gb /sleep 0", {"120000.00 110000.00 0.00", "121000.00 110000.00 0.00"}});
  mission.trailing.push_back({"Trigger", {"trigger1 TTime 30"}});
  return mission.text();
}

// The data of its two aircraft models, as the console asks for them.
inline const char* campaignTemplateAnswers() { return worldTemplateAnswers(); }
