#pragma once
// A small template mission in the shape the simulator's mission builder writes
// (sections in the usual order, two blanks of indentation, Windows line ends):
// three air groups, of which the third names no side and flies the first one's
// model, and five ground columns of every category, one of an unknown country.
#include <string>

#include "support/templateMissionFixtures.h"
#include "support/windowsText.h"

inline std::string templateMission() {
  templateMissionParts mission;
  mission.main = {"MAP Land$English_Channel_1940", "BattleArea 10000 10000 350000 310000 10000", "TIME 12",
                  "player G_RAF_1.010"};
  mission.airGroups = {
      {"G_RAF_1.01",
       {"Flight0  1 2 3", "Flight1  11 12", "Class Aircraft.ModelA", "Formation VIC3", "CallSign 23", "Fuel 100",
        "Weapons 1 1", "Belt _Gun00 Gun.Browning MainBelt 3 11 Residual 50", "Skill 0.3 0.3 0.3",
        "Skill12 0.5 0.5", "Aging3 0.2", "Skin1 custom skin.jpg", "Serial2 K 9"},
       {"TAKEOFF 12000.50 34000.25 0.00 0.00", "ESCORT 14000.00 36000.00 500.00 300.00 G_LW_2.01 0"}},
      {"G_LW_2.01",
       {"Flight0  1 2", "Class Aircraft.ModelB", "Formation FINGERFOUR", "CallSign 26", "Fuel 100", "Weapons 1 2",
        "Detonator Bomb.SC250 3 0 11", "Detonator Bomb.SC50 3 0 11", "Skill 1 1"},
       {"NORMFLY 200000.00 250000.00 2500.00 300.00"}},
      {"G_XX_3.01",
       {"Flight0  1", "Class Aircraft.ModelA", "Formation VIC3", "CallSign 10", "Fuel 100", "Weapons 1"},
       {"NORMFLY 50000.00 60000.00 1000.00 300.00"}},
  };
  mission.columns = {
      {"c1 Armor.Tank_A gb /num_units 8 /sleep 01\\skill 2",
       {"20000.50 30000.25 38.40  0 2 6.11", "S 1775 18 0.92 10.00 P 20010.00 30010.00",
        "20020.00 30020.00 38.40"}},
      {"c2 Armor.Tank_A us /num_units 12 /sleep 0", {"21000.00 31000.00 38.40"}},
      {"c3 Vehicle.Truck_B de /sleep 0/skill 2", {"22000.00 32000.00 38.40  0 2 3.06", "22100.00 32100.00 38.40"}},
      {"c4 Ship.Boat_C fr ", {"23000.00 33000.00 0.00", "23100.00 33100.00 0.00"}},
      {"c5 Train.Loco_D it ",
       {"S 2640 4 0.84 5.00 P 24000.00 34000.00  0 2 11.11", "S 2640 2 0.93 5.00 P 24100.00 34100.00"}},
  };
  mission.stationary = {"Static0 Stationary.Environment.JerryCan_GER1_1 de 121783.80 20720.08 65.00 "};
  mission.buildings.clear();
  return windowsLines(mission.text());
}
