#pragma once
// A campaign state after a flown mission, in the shape Vornhold's writer leaves
// it: red and blue air groups with their flight lines (one aircraft name in two
// flights of the red group, a blue group of a single aircraft), two red columns
// whose names overlap ("0_Chief" is part of "10_Chief") and a blue ship, a red
// factory, subcontractor and airfield, artillery and a radar. It keeps the
// shared world's ship, sites without the port, and buildings.
#include <string>

#include "support/templateMissionFixtures.h"

inline std::string flownStateLines() {
  templateMissionParts state;
  state.parts = {"core.100"};
  state.main = {"MAP Land$English_Channel_1940", "BattleArea 0 0 350000 300000 10000", "TIME 12",
                "player W_RAF_1.000"};
  state.beforeAirGroups.clear();
  const std::vector<std::string> fighterWaypoints = state.airGroups[0].waypoints;
  state.airGroups = {
      {"W_RAF_1.01",
       {"Flight0 1 2 3", "Flight1 11 2", "Class Aircraft.ModelF", "Formation VIC3", "CallSign 23", "Fuel 100",
        "Weapons 1 1"},
       fighterWaypoints},
      {"W_LW_2.01",
       {"Flight0 1 2", "Class Aircraft.ModelB", "Formation FINGERFOUR", "CallSign 26", "Fuel 100", "Weapons 1 2"},
       {"NORMFLY 250000.00 200000.00 2500.00 300.00"}},
      {"W_LW_2.02",
       {"Flight0 1", "Class Aircraft.ModelB", "Formation FINGERFOUR", "CallSign 27", "Fuel 100", "Weapons 1 2"},
       {"NORMFLY 260000.00 200000.00 2500.00 300.00"}},
  };
  const std::vector<std::string> tankRoad = state.columns[0].road;
  const templateColumn ship = state.columns[1];
  state.columns = {
      {"0_Chief Armor.Tank_A gb /num_units 5", tankRoad},
      {"10_Chief Armor.Tank_A gb /num_units 1",
       {"300000.00 250000.00 38.40  0 2 6.11", "310000.00 250000.00 38.40"}},
      ship,
  };
  for (const char* port : {"Static40 Stationary.Unic_P107 de 230500.00 60000.00 0.00",
                           "Static41 Stationary.Unic_P107 de 230600.00 60000.00 0.00",
                           "Static42 Stationary.Unic_P107 de 230700.00 60000.00 0.00",
                           "Static43 Stationary.Unic_P107 de 230800.00 60000.00 0.00",
                           "Static44 Stationary.Environment.PortCrane de 230600.00 60500.00 0.00"}) {
    removeLine(state.stationary, port);
  }
  return state.text();
}

// The console answers for building the stores from the state: its two models' data.
inline const char* flownStateAnswers() { return worldTemplateAnswers(); }
