#pragma once
// A small template mission in the shape the simulator's mission builder writes
// (sections in the usual order, two blanks of indentation, Windows line ends):
// three air groups, of which the third names no side and flies the first one's
// model, and five ground columns of every category, one of an unknown country.
#include <string>

// The text with every line feed turned into a Windows line end.
inline std::string windowsLines(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

inline std::string templateMission() {
  return windowsLines(
      "[PARTS]\n"
      "  core.100\n"
      "  bob.100\n"
      "[MAIN]\n"
      "  MAP Land$English_Channel_1940\n"
      "  BattleArea 10000 10000 350000 310000 10000\n"
      "  TIME 12\n"
      "  player G_RAF_1.010\n"
      "[GlobalWind_0]\n"
      "  Power 3.000 0.000 0.000\n"
      "[splines]\n"
      "[AirGroups]\n"
      "  G_RAF_1.01\n"
      "  G_LW_2.01\n"
      "  G_XX_3.01\n"
      "[G_RAF_1.01]\n"
      "  Flight0  1 2 3\n"
      "  Flight1  11 12\n"
      "  Class Aircraft.ModelA\n"
      "  Formation VIC3\n"
      "  CallSign 23\n"
      "  Fuel 100\n"
      "  Weapons 1 1\n"
      "  Belt _Gun00 Gun.Browning MainBelt 3 11 Residual 50\n"
      "  Skill 0.3 0.3 0.3\n"
      "  Skill12 0.5 0.5\n"
      "  Aging3 0.2\n"
      "  Skin1 custom skin.jpg\n"
      "  Serial2 K 9\n"
      "[G_RAF_1.01_Way]\n"
      "  TAKEOFF 12000.50 34000.25 0.00 0.00\n"
      "  ESCORT 14000.00 36000.00 500.00 300.00 G_LW_2.01 0\n"
      "[G_LW_2.01]\n"
      "  Flight0  1 2\n"
      "  Class Aircraft.ModelB\n"
      "  Formation FINGERFOUR\n"
      "  CallSign 26\n"
      "  Fuel 100\n"
      "  Weapons 1 2\n"
      "  Detonator Bomb.SC250 3 0 11\n"
      "  Detonator Bomb.SC50 3 0 11\n"
      "  Skill 1 1\n"
      "[G_LW_2.01_Way]\n"
      "  NORMFLY 200000.00 250000.00 2500.00 300.00\n"
      "[G_XX_3.01]\n"
      "  Flight0  1\n"
      "  Class Aircraft.ModelA\n"
      "  Formation VIC3\n"
      "  CallSign 10\n"
      "  Fuel 100\n"
      "  Weapons 1\n"
      "[G_XX_3.01_Way]\n"
      "  NORMFLY 50000.00 60000.00 1000.00 300.00\n"
      "[CustomChiefs]\n"
      "[Chiefs]\n"
      "  c1 Armor.Tank_A gb /num_units 8 /sleep 01\\skill 2\n"
      "  c2 Armor.Tank_A us /num_units 12 /sleep 0\n"
      "  c3 Vehicle.Truck_B de /sleep 0/skill 2\n"
      "  c4 Ship.Boat_C fr \n"
      "  c5 Train.Loco_D it \n"
      "[c1_Road]\n"
      "  20000.50 30000.25 38.40  0 2 6.11\n"
      "  S 1775 18 0.92 10.00 P 20010.00 30010.00\n"
      "  20020.00 30020.00 38.40\n"
      "[c2_Road]\n"
      "  21000.00 31000.00 38.40\n"
      "[c3_Road]\n"
      "  22000.00 32000.00 38.40  0 2 3.06\n"
      "  22100.00 32100.00 38.40\n"
      "[c4_Road]\n"
      "  23000.00 33000.00 0.00\n"
      "  23100.00 33100.00 0.00\n"
      "[c5_Road]\n"
      "  S 2640 4 0.84 5.00 P 24000.00 34000.00  0 2 11.11\n"
      "  S 2640 2 0.93 5.00 P 24100.00 34100.00\n"
      "[Stationary]\n"
      "  Static0 Stationary.Environment.JerryCan_GER1_1 de 121783.80 20720.08 65.00 \n"
      "[Buildings]\n"
      "[BuildingsLinks]\n");
}
