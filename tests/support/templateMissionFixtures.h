#pragma once
// Template missions for the tests, in the shape the simulator's mission builder
// writes them: sections in its order, two blanks of indentation, "\n" line ends
// (a test that wants the Windows form converts the text). A mission is built
// from its parts; the parts' defaults are a small world of both sides that the
// tests of several folders share (`worldTemplateLines`), and a test or a
// fixture of its own changes only the parts it is about.
#include <stdexcept>
#include <string>
#include <vector>

// A section of the mission: its name without brackets and its lines without
// their indentation.
struct templateSection {
  std::string name;
  std::vector<std::string> lines;
};

// An air group: its name in "[AirGroups]", its own section and its "_Way" section.
struct templateAirGroup {
  std::string name;
  std::vector<std::string> lines;
  std::vector<std::string> waypoints;
};

// A ground column: its line of "[Chiefs]", whose first word names it, and the
// points of its "_Road" section.
struct templateColumn {
  std::string chief;
  std::vector<std::string> road;
};

// The default world: a red fighter group and a blue bomber group, a red tank
// column and a blue ship column with their roads, a red factory with a product,
// a red subcontractor that the tank column's road joins to it, a red airfield at
// the fighters' start point, a blue port beside its crane, and artillery of both
// sides and a red radar station.
struct templateMissionParts {
  std::vector<std::string> parts{"core.100", "bob.100"};
  std::vector<std::string> main{"MAP Land$English_Channel_1940",
                                "BattleArea 0 0 350000 300000 10000",
                                "TIME 12",
                                "WeatherIndex 0",
                                "CloudsHeight 1000",
                                "BreezeActivity 10",
                                "ThermalActivity 10",
                                "player W_RAF_1.000"};
  // The sections between "[MAIN]" and "[AirGroups]".
  std::vector<templateSection> beforeAirGroups{{"GlobalWind_0", {"Power 3.000 0.000 0.000"}},
                                               {"splines", {}}};
  std::vector<templateAirGroup> airGroups{
      {"W_RAF_1.01",
       {"Flight0  1 2 3", "Flight1  11", "Class Aircraft.ModelF", "Formation VIC3", "CallSign 23",
        "Fuel 100", "Weapons 1 1", "Skill 0.3 0.3 0.3 0.3", "Skin1 custom.jpg"},
       {"TAKEOFF 50000.00 50000.00 0.00 0.00", "NORMFLY 60000.00 60000.00 1500.00 300.00"}},
      {"W_LW_2.01",
       {"Flight0  1 2", "Class Aircraft.ModelB", "Formation FINGERFOUR", "CallSign 26", "Fuel 100",
        "Weapons 1 2", "Detonator Bomb.SC250 3 0 11"},
       {"NORMFLY 250000.00 200000.00 2500.00 300.00",
        "ESCORT 250100.00 200100.00 2500.00 300.00 W_RAF_1.01 0"}},
  };
  std::vector<templateColumn> columns{
      {"0_Chief Armor.Tank_A gb /num_units 3",
       {"100500.00 100000.00 38.40  0 2 6.11", "150000.00 100000.00 38.40", "199500.00 100000.00 38.40"}},
      {"1_Chief Ship.Boat_C de", {"230000.00 60000.00 0.00  0 2 2.78", "231000.00 60000.00 0.00"}},
  };
  std::vector<std::string> stationary{
      // The factory (Static1 to Static4) and its product (Static5).
      "Static1 Stationary.Bicycle gb 100000.00 100000.00 0.00",
      "Static2 Stationary.Bicycle gb 100100.00 100000.00 0.00",
      "Static3 Stationary.Bicycle gb 100200.00 100000.00 0.00",
      "Static4 Stationary.Bicycle gb 100300.00 100000.00 0.00",
      "Static5 Stationary.Tent gb 100000.00 100500.00 0.00",
      // The subcontractor at the tank column's road end.
      "Static20 Stationary.Bicycle gb 200000.00 100000.00 0.00",
      "Static21 Stationary.Bicycle gb 200100.00 100000.00 0.00",
      "Static22 Stationary.Bicycle gb 200200.00 100000.00 0.00",
      "Static23 Stationary.Bicycle gb 200300.00 100000.00 0.00",
      // The airfield at the fighters' start point.
      "Static30 Stationary.Fordson_N gb 50100.00 50000.00 0.00",
      "Static31 Stationary.Fordson_N gb 50200.00 50000.00 0.00",
      "Static32 Stationary.Fordson_N gb 50300.00 50000.00 0.00",
      "Static33 Stationary.Fordson_N gb 50400.00 50000.00 0.00",
      // The port and its crane.
      "Static40 Stationary.Unic_P107 de 230500.00 60000.00 0.00",
      "Static41 Stationary.Unic_P107 de 230600.00 60000.00 0.00",
      "Static42 Stationary.Unic_P107 de 230700.00 60000.00 0.00",
      "Static43 Stationary.Unic_P107 de 230800.00 60000.00 0.00",
      "Static44 Stationary.Environment.PortCrane de 230600.00 60500.00 0.00",
      "Static50 Artillery.Flak37 gb 120000.00 120000.00 0.00 /timeout 0",
      "Static51 Artillery.Flak37 de 240000.00 60000.00 0.00 /timeout 0",
      "Static52 Stationary.Radar.EnglishRadar1 gb 90000.00 90000.00 0.00",
  };
  std::vector<std::string> buildings{"0_bld buildings.House$Shed 1 100000.00 100000.00 0.00"};
  // The sections after "[Buildings]".
  std::vector<templateSection> trailing{{"BuildingsLinks", {}}};

  std::string text() const {
    std::string out;
    const auto section = [&out](const std::string& name, const std::vector<std::string>& lines) {
      out += "[" + name + "]\n";
      for (const auto& line : lines) out += "  " + line + "\n";
    };
    section("PARTS", parts);
    section("MAIN", main);
    for (const auto& s : beforeAirGroups) section(s.name, s.lines);
    std::vector<std::string> groupNames;
    for (const auto& group : airGroups) groupNames.push_back(group.name);
    section("AirGroups", groupNames);
    for (const auto& group : airGroups) {
      section(group.name, group.lines);
      section(group.name + "_Way", group.waypoints);
    }
    section("CustomChiefs", {});
    std::vector<std::string> chiefs;
    for (const auto& column : columns) chiefs.push_back(column.chief);
    section("Chiefs", chiefs);
    for (const auto& column : columns) {
      section(column.chief.substr(0, column.chief.find(' ')) + "_Road", column.road);
    }
    section("Stationary", stationary);
    section("Buildings", buildings);
    for (const auto& s : trailing) section(s.name, s.lines);
    return out;
  }
};

// Edits of a part's lines, each at the line `old`; a line that is not there is
// a fault of the fixture.
inline std::vector<std::string>::iterator lineOf(std::vector<std::string>& lines, const std::string& old) {
  for (auto at = lines.begin(); at != lines.end(); ++at) {
    if (*at == old) return at;
  }
  throw std::logic_error("no line \"" + old + "\" in the template's parts");
}
inline void replaceLine(std::vector<std::string>& lines, const std::string& old, const std::string& now) {
  *lineOf(lines, old) = now;
}
inline void insertLineAfter(std::vector<std::string>& lines, const std::string& old, const std::string& now) {
  lines.insert(lineOf(lines, old) + 1, now);
}
inline void removeLine(std::vector<std::string>& lines, const std::string& old) {
  lines.erase(lineOf(lines, old));
}

// The default world's text.
inline std::string worldTemplateLines() { return templateMissionParts{}.text(); }

// The console answers the default world needs: the data of its two aircraft models.
inline const char* worldTemplateAnswers() { return "9000 800000 1\n7000 600000 2\n"; }
