/*
 * Builds a mission template's text, and the counts of what it holds, from fixed formulas, so that
 * one scale always gives the same bytes. `generateTemplate` sizes each kind of site by the scale
 * and gives airfields, factories, subcontractors and ports consecutive cells of a grid 34 cells
 * wide. It then writes the sections in their order through `writer`, which appends lines with
 * Windows ends and names the stationary objects Static0, Static1 and so on. The writer's count of
 * objects becomes `stationaryObjects`.
 */
#include "generatedTemplate.h"

#include <cstdio>

namespace {

constexpr int modelCount = 12;
constexpr double cell = 10000;  // sites stand on a grid of this spacing, far out of each other's reach
constexpr int cellsPerRow = 34;

struct place {
  double x;
  double y;
};

// Cell k stands in column k % 34 and row k / 34; cell 35, for instance, is column 1 of row 1,
// centred at (20000, 20000).
place cellCentre(int k) {
  return {5000 + (k % cellsPerRow) * cell + cell / 2, 5000 + (k / cellsPerRow) * cell + cell / 2};
}

// Scattered positions for objects of no site, the same for every run.
place scattered(long long i) {
  // Two large multipliers taken modulo the field's size spread successive numbers over it; i = 1
  // gives (12919, 109729).
  return {5000.0 + static_cast<double>((i * 7919) % 340000), 5000.0 + static_cast<double>((i * 104729) % 290000)};
}

std::string number(double value) {
  char text[32];
  // Two decimals, as every coordinate of the template is written.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

class writer {
 public:
  void line(const std::string& text) { out += text + "\r\n"; }
  std::string staticName() { return "Static" + std::to_string(nextStatic++); }
  // Every object line takes the next Static name and ends with "0.00" and the optional `rest`;
  // only these lines are counted.
  void object(const std::string& model, const std::string& country, place where, const std::string& rest = "") {
    line("  " + staticName() + " " + model + " " + country + " " + number(where.x) + " " + number(where.y) +
         " 0.00" + rest);
    ++objects;
  }
  std::string out;
  int objects = 0;

 private:
  int nextStatic = 0;
};

}  // namespace

generatedTemplate generateTemplate(int scale) {
  generatedTemplate made;
  // At scale 1 there are 20 airfields, 10 factories, 10 subcontractors and 5 ports, so cells 0–19,
  // 20–29, 30–39 and 40–44 hold them.
  made.airGroups = 67 * scale;
  made.columns = 20 * scale;
  made.factories = 10 * scale;
  made.subcontractors = 10 * scale;
  made.airfields = 20 * scale;
  made.ports = 5 * scale;
  made.artillery = 300 * scale;
  made.radars = 20 * scale;
  const int otherObjects = 3000 * scale;
  const int buildings = 1500 * scale;

  // Cells: airfields first, then factories, subcontractors and ports.
  const int firstFactoryCell = made.airfields;
  const int firstSubcontractorCell = firstFactoryCell + made.factories;
  const int firstPortCell = firstSubcontractorCell + made.subcontractors;

  writer w;
  w.line("[PARTS]");
  w.line("  core.100");
  w.line("  bob.100");
  w.line("[MAIN]");
  w.line("  MAP Land$English_Channel_1940");
  w.line("  BattleArea 0 0 360000 310000 10000");
  w.line("  TIME 12");
  w.line("  WeatherIndex 0");
  w.line("  CloudsHeight 1000");
  w.line("  BreezeActivity 10");
  w.line("  ThermalActivity 10");
  w.line("  player Gen_RAF_0.000");
  w.line("[GlobalWind_0]");
  w.line("  Power 3.000 0.000 0.000");
  w.line("[splines]");

  // Even groups are RAF and odd ones LW; group g takes off from airfield g % airfields, so at
  // scale 1 groups 0 and 20 share airfield 0.
  auto groupName = [](int g) { return g % 2 == 0 ? "Gen_RAF_" + std::to_string(g) + ".01" : "Gen_LW_" + std::to_string(g) + ".01"; };
  w.line("[AirGroups]");
  for (int g = 0; g < made.airGroups; ++g) w.line("  " + groupName(g));
  for (int g = 0; g < made.airGroups; ++g) {
    const std::string name = groupName(g);
    const place base = cellCentre(g % made.airfields);
    w.line("[" + name + "]");
    w.line("  Flight0  1 2 3 4");
    w.line("  Flight1  11 12 13");
    w.line("  Class Aircraft.GenModel" + std::to_string(g % modelCount));
    w.line("  Formation VIC3");
    w.line("  CallSign " + std::to_string(g % 40));
    w.line("  Fuel 100");
    w.line("  Weapons 1 1 2");
    w.line("  Belt _Gun00 Gun.Browning MainBelt 3 11 11 11 Residual 50 ResidueBelt 5 11");
    w.line("  Belt _Gun01 Gun.Browning MainBelt 11 3 11 11 Residual 50 ResidueBelt 11 5");
    w.line("  Detonator Bomb.Gen250 3 0 11");
    w.line("  SetOnPark 1");
    w.line("  Skill 0.5 0.5 0.5 0.5 0.5 0.5 0.5");
    w.line("  Skin1 gen.jpg");
    w.line("[" + name + "_Way]");
    w.line("  TAKEOFF " + number(base.x) + " " + number(base.y) + " 0.00 0.00");
    // Six waypoints step 3000 east and 2000 north of the base each, and the group then lands where
    // it took off.
    for (int p = 1; p <= 6; ++p) {
      w.line("  NORMFLY " + number(base.x + 3000 * p) + " " + number(base.y + 2000 * p) + " 1500.00 300.00");
    }
    w.line("  LANDING " + number(base.x) + " " + number(base.y) + " 0.00 0.00");
  }

  // Column c < subcontractors joins subcontractor c to factory c; the others run
  // between scattered places.
  const char* const categories[] = {"Armor.Gen_Tank", "Vehicle.Gen_Truck", "Ship.Gen_Boat", "Train.Gen_Loco"};
  w.line("[CustomChiefs]");
  w.line("[Chiefs]");
  for (int c = 0; c < made.columns; ++c) {
    // Columns that serve a subcontractor alternate between gb and de; the others are gb only when
    // c is a multiple of 3.
    const bool red = c < made.subcontractors ? c % 2 == 0 : c % 3 == 0;
    w.line("  " + std::to_string(c) + "_Chief " + categories[c % 4] + " " + (red ? "gb" : "de") +
           " /num_units 5 /sleep 0\\skill 2");
  }
  for (int c = 0; c < made.columns; ++c) {
    place from = scattered(5000 + c);
    place to = scattered(7000 + c);
    if (c < made.subcontractors) {
      from = cellCentre(firstSubcontractorCell + c);
      to = cellCentre(firstFactoryCell + c);
    }
    w.line("[" + std::to_string(c) + "_Chief_Road]");
    for (int p = 0; p < 30; ++p) {
      // t runs from 0 to 1 over the 30 points, so the first and last points lie 100 east of the
      // two ends; every point but the last carries the trailing fields.
      const double t = p / 29.0;
      const std::string point = "  " + number(from.x + 100 + (to.x - from.x) * t) + " " +
                                number(from.y + (to.y - from.y) * t) + " 38.40";
      w.line(p < 29 ? point + "  0 2 6.11" : point);
    }
  }

  w.line("[Stationary]");
  // Four objects in a row, 100 apart eastward from the site's centre.
  auto fourMarkers = [&w](const std::string& model, const std::string& country, place at) {
    for (int b = 0; b < 4; ++b) w.object(model, country, {at.x + 100 * b, at.y});
  };
  for (int a = 0; a < made.airfields; ++a) {
    fourMarkers("Stationary.Fordson_N", a % 2 == 0 ? "gb" : "de", cellCentre(a));
  }
  for (int f = 0; f < made.factories; ++f) {
    const place at = cellCentre(firstFactoryCell + f);
    const std::string country = f % 2 == 0 ? "gb" : "de";
    fourMarkers("Stationary.Bicycle", country, at);
    for (int p = 0; p < 3; ++p) w.object("Stationary.Gen_Product" + std::to_string(p), country, {at.x, at.y + 300 + 100 * p});
  }
  for (int s = 0; s < made.subcontractors; ++s) {
    fourMarkers("Stationary.Bicycle", s % 2 == 0 ? "gb" : "de", cellCentre(firstSubcontractorCell + s));
  }
  for (int p = 0; p < made.ports; ++p) {
    const place at = cellCentre(firstPortCell + p);
    fourMarkers("Stationary.Unic_P107", p % 2 == 0 ? "gb" : "de", at);
    w.object("Stationary.Environment.PortCrane", p % 2 == 0 ? "gb" : "de", {at.x, at.y + 500});
  }
  // Objects of no site stand in the corners of the cells, out of every site's reach.
  auto corner = [](long long i) {
    // Cycles through the first 1020 cells (30 rows) at 4000 east and north of each centre, and
    // each later pass moves 10 west, repeating after 7 passes; i = 1021 lands in cell 1 at (23990,
    // 14000).
    const place centre = cellCentre(static_cast<int>(i % (cellsPerRow * 30)));
    return place{centre.x + 4000 - (i / (cellsPerRow * 30)) % 7 * 10, centre.y + 4000};
  };
  for (int a = 0; a < made.artillery; ++a) {
    w.object("Artillery.Gen_Flak", a % 2 == 0 ? "gb" : "de", corner(a), " /timeout 0 /radius_hide 0");
  }
  for (int r = 0; r < made.radars; ++r) w.object("Stationary.Radar.Gen_Radar", r % 2 == 0 ? "gb" : "de", corner(made.artillery + r));
  for (int o = 0; o < otherObjects; ++o) {
    w.object("Stationary.Environment.Gen_Crate", o % 2 == 0 ? "gb" : "de", corner(made.artillery + made.radars + o));
  }
  // At scale 1 this is 180 markers, 30 products, 5 cranes, 300 guns, 20 radars and 3,000 crates,
  // 3,535 in all; buildings are not counted.
  made.stationaryObjects = w.objects;

  w.line("[Buildings]");
  for (int b = 0; b < buildings; ++b) {
    const place at = scattered(b);
    w.line("  " + std::to_string(b) + "_bld buildings.House$Gen 1 " + number(at.x) + " " + number(at.y) + " 0.00");
  }
  w.line("[BuildingsLinks]");
  made.text = w.out;
  // One answer line for each of the models GenModel0 to GenModel11, the even and the odd models
  // given their own fixed line.
  for (int m = 0; m < modelCount; ++m) made.answers += m % 2 == 0 ? "9000 800000 1\n" : "7000 600000 2\n";
  return made;
}
