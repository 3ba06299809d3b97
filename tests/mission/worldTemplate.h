#pragma once
// A template mission of both sides in the shape the simulator's mission builder
// writes: a red fighter group and a blue bomber group, a red tank column and a
// blue ship column with their roads, a red factory with a product, a red
// subcontractor that the tank column's road joins to it, a red airfield at the
// fighters' start point, a blue port beside its crane, and artillery of both
// sides and a red radar station.
#include <string>

inline std::string worldTemplateLines() {
  return "[PARTS]\n"
         "  core.100\n"
         "  bob.100\n"
         "[MAIN]\n"
         "  MAP Land$English_Channel_1940\n"
         "  BattleArea 0 0 350000 300000 10000\n"
         "  TIME 12\n"
         "  WeatherIndex 0\n"
         "  CloudsHeight 1000\n"
         "  BreezeActivity 10\n"
         "  ThermalActivity 10\n"
         "  player W_RAF_1.000\n"
         "[GlobalWind_0]\n"
         "  Power 3.000 0.000 0.000\n"
         "[splines]\n"
         "[AirGroups]\n"
         "  W_RAF_1.01\n"
         "  W_LW_2.01\n"
         "[W_RAF_1.01]\n"
         "  Flight0  1 2 3\n"
         "  Flight1  11\n"
         "  Class Aircraft.ModelF\n"
         "  Formation VIC3\n"
         "  CallSign 23\n"
         "  Fuel 100\n"
         "  Weapons 1 1\n"
         "  Skill 0.3 0.3 0.3 0.3\n"
         "  Skin1 custom.jpg\n"
         "[W_RAF_1.01_Way]\n"
         "  TAKEOFF 50000.00 50000.00 0.00 0.00\n"
         "  NORMFLY 60000.00 60000.00 1500.00 300.00\n"
         "[W_LW_2.01]\n"
         "  Flight0  1 2\n"
         "  Class Aircraft.ModelB\n"
         "  Formation FINGERFOUR\n"
         "  CallSign 26\n"
         "  Fuel 100\n"
         "  Weapons 1 2\n"
         "  Detonator Bomb.SC250 3 0 11\n"
         "[W_LW_2.01_Way]\n"
         "  NORMFLY 250000.00 200000.00 2500.00 300.00\n"
         "  ESCORT 250100.00 200100.00 2500.00 300.00 W_RAF_1.01 0\n"
         "[CustomChiefs]\n"
         "[Chiefs]\n"
         "  0_Chief Armor.Tank_A gb /num_units 3\n"
         "  1_Chief Ship.Boat_C de\n"
         "[0_Chief_Road]\n"
         "  100500.00 100000.00 38.40  0 2 6.11\n"
         "  150000.00 100000.00 38.40\n"
         "  199500.00 100000.00 38.40\n"
         "[1_Chief_Road]\n"
         "  230000.00 60000.00 0.00  0 2 2.78\n"
         "  231000.00 60000.00 0.00\n"
         "[Stationary]\n"
         "  Static1 Stationary.Bicycle gb 100000.00 100000.00 0.00\n"
         "  Static2 Stationary.Bicycle gb 100100.00 100000.00 0.00\n"
         "  Static3 Stationary.Bicycle gb 100200.00 100000.00 0.00\n"
         "  Static4 Stationary.Bicycle gb 100300.00 100000.00 0.00\n"
         "  Static5 Stationary.Tent gb 100000.00 100500.00 0.00\n"
         "  Static20 Stationary.Bicycle gb 200000.00 100000.00 0.00\n"
         "  Static21 Stationary.Bicycle gb 200100.00 100000.00 0.00\n"
         "  Static22 Stationary.Bicycle gb 200200.00 100000.00 0.00\n"
         "  Static23 Stationary.Bicycle gb 200300.00 100000.00 0.00\n"
         "  Static30 Stationary.Fordson_N gb 50100.00 50000.00 0.00\n"
         "  Static31 Stationary.Fordson_N gb 50200.00 50000.00 0.00\n"
         "  Static32 Stationary.Fordson_N gb 50300.00 50000.00 0.00\n"
         "  Static33 Stationary.Fordson_N gb 50400.00 50000.00 0.00\n"
         "  Static40 Stationary.Unic_P107 de 230500.00 60000.00 0.00\n"
         "  Static41 Stationary.Unic_P107 de 230600.00 60000.00 0.00\n"
         "  Static42 Stationary.Unic_P107 de 230700.00 60000.00 0.00\n"
         "  Static43 Stationary.Unic_P107 de 230800.00 60000.00 0.00\n"
         "  Static44 Stationary.Environment.PortCrane de 230600.00 60500.00 0.00\n"
         "  Static50 Artillery.Flak37 gb 120000.00 120000.00 0.00 /timeout 0\n"
         "  Static51 Artillery.Flak37 de 240000.00 60000.00 0.00 /timeout 0\n"
         "  Static52 Stationary.Radar.EnglishRadar1 gb 90000.00 90000.00 0.00\n"
         "[Buildings]\n"
         "  0_bld buildings.House$Shed 1 100000.00 100000.00 0.00\n"
         "[BuildingsLinks]\n";
}

// The same text as the simulator writes it on Windows: a byte-order mark and
// carriage returns before the line feeds.
inline std::string windowsForm(const std::string& text) {
  std::string result = "\xEF\xBB\xBF";
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// The console answers the template needs: the data of its two aircraft models.
inline const char* worldTemplateAnswers() { return "9000 800000 1\n7000 600000 2\n"; }
