/*
 * Checks how single object lines are rebuilt and whether named objects still exist.
 * buildObjectLine builds column lines from the unit lists of the world, and stationary lines from
 * the world's artillery and radar records or from the site stores on disk. objectStillExists
 * judges each name by the records of its kind. The fixture writes the site stores and a mission
 * text before the text is read. Its world adds artillery, radar, planes and a vehicle column whose
 * names overlap those of the stores and the text.
 */
#include "output/objectLine.h"

#include <gtest/gtest.h>

#include <functional>

#include "output/objectStillExists.h"
#include "outputFixtures.h"

namespace {

// Sites whose buildings share names in the ways that decide which record answers:
// two factories with a building "Static1", a destroyed factory building "Static3"
// that a subcontractor also has standing, an airfield and a port with "Static30".
void writeSiteStores() {
  // A building is set with its slot, its name, its model, the value that appears as its x in the
  // built line and, where given, a destroyed mark.
  industryStore production;
  factory first;
  setBuilding(first, 0, "Static1", "Bicycle", 1000);
  setBuilding(first, 1, "Static2", "Bicycle", 1100, true);
  setBuilding(first, 2, "Static3", "Bicycle", 1200, true);
  factory second;
  setBuilding(second, 0, "Static1", "Bicycle", 9000);
  production.factories.addCopy(first);
  production.factories.addCopy(second);
  subcontractor supplier;
  setBuilding(supplier, 0, "Static3", "Bicycle", 3000);
  setBuilding(supplier, 1, "Static4", "Bicycle", 3100, true);
  production.subcontractors.addCopy(supplier);
  // Saved before the fixture's text and world are built, so lookups by building name find these
  // sites.
  production.write();

  facilityStore facilities;
  airfield field;
  setBuilding(field, 0, "Static30", "Fordson_N", 5000);
  setBuilding(field, 1, "Static31", "Fordson_N", 5100, true);
  port harbour;
  setBuilding(harbour, 0, "Static30", "Unic_P107", 6000);
  setBuilding(harbour, 1, "Static40", "Unic_P107", 6100);
  facilities.airfields.addCopy(field);
  facilities.ports.addCopy(harbour);
  facilities.write();
}

// Stationary entries include names that have no record anywhere (Static53, Static54), so the
// fallback cases can be checked.
const std::vector<std::string> objectMission = {
    "[MAIN]",
    "  MAP Land$English_Channel_1940",
    "  TIME 12",
    "  player G_RAF_1.010",
    "[AirGroups]",
    "  G_RAF_1.01",
    "  G_LW_2.01",
    "[G_RAF_1.01]",
    "  Flight0  1 2",
    "[G_RAF_1.01_Way]",
    "  TAKEOFF 1.00 1.00 0.00 0.00",
    "[G_LW_2.01]",
    "  Flight0  1",
    "[G_LW_2.01_Way]",
    "  TAKEOFF 2.00 2.00 0.00 0.00",
    "[Chiefs]",
    "  v_Chief Vehicle.Truck gb",
    "  x_Chief Vehicle.Truck gb",
    "[v_Chief_Road]",
    "  100.00 100.00 0.00",
    "[x_Chief_Road]",
    "  200.00 200.00 0.00",
    "[Stationary]",
    "  Static1 Stationary.Bicycle gb 1.00 2.00 0.00",
    "  Static2 Stationary.Bicycle gb 1.00 2.00 0.00",
    "  Static3 Stationary.Bicycle gb 1.00 2.00 0.00",
    "  Static4 Stationary.Bicycle gb 1.00 2.00 0.00",
    "  Static30 Stationary.Fordson_N gb 1.00 2.00 0.00",
    "  Static31 Stationary.Fordson_N gb 1.00 2.00 0.00",
    "  Static40 Stationary.Unic_P107 gb 1.00 2.00 0.00",
    "  Static50 Artillery.Flak37 gb 1.00 2.00 0.00 /timeout 0",
    "  Static51 Artillery.Flak37 de 1.00 2.00 0.00",
    "  Static52 Stationary.Radar.EnglishRadar1 gb 1.00 2.00 0.00",
    "  Static53 Artillery.Flak37 gb 1.00 2.00 0.00",
    "  Static54 Artillery.Flak37 gb 1.00 2.00 0.00",
    "[Buildings]",
};

// Fixed coordinates, printed with six decimals in the expected artillery and radar lines, e.g.
// -250.5 as -250.500000.
template <typename kind>
kind staticOf(const std::string& name, const std::string& model, const std::string& country,
              const std::string& parameters) {
  kind object;
  object.objectName = name;
  object.model = model;
  object.country = country;
  object.x = 120000;
  object.y = -250.5;
  object.z = 12;
  object.parameters = parameters;
  return object;
}

// The fixture's folder, stores, text and world: artillery Static50 (red) and
// Static51 (blue, without parameters), radar Static52, a plane of G_RAF_1.01
// and one of a group named like the destroyed artillery Static54, a unit of
// v_Chief and a plane named like the unit-less column x_Chief.
struct objectFixture {
  // Static and returning true so that it can run as a member initializer.
  static bool prepare(const tempFolder& folder) {
    writeSiteStores();
    writeFixture(folder, "objects.mis", objectMission);
    return true;
  }
  // Runs after every member is built, so the world exists when the objects are added.
  objectFixture() {
    world.redArtillery.addCopy(staticOf<artillery>("Static50", "Flak37", "gb", "/timeout 0"));
    world.blueArtillery.addCopy(staticOf<artillery>("Static51", "Flak37", "de", noString));
    world.redRadars.addCopy(staticOf<radar>("Static52", "EnglishRadar1", "gb", noString));
    world.redFighters.addCopy(planeOf<fighter>("G_RAF_1.01", "1"));
    world.redFighters.addCopy(planeOf<fighter>("Static54", "1"));
    world.blueBombers.addCopy(planeOf<bomber>("x_Chief", "1"));
    world.redVehiclects.addCopy(unitOf<vehiclect>("v_Chief", "Truck", "gb", noString));
  }
  tempFolder folder;
  // Members are built in declaration order, so the stores and objects.mis are written after the
  // folder exists and before text reads the file.
  bool prepared = prepare(folder);
  campaignWorld world{absentMission};
  missionText text{"objects.mis"};
};

}  // namespace

// Each case fills a fresh world and builds the line of one column; the note of the case gives the
// rule.
TEST(objectLines, columnLinesCarryTheUnitsLeftAndTheParametersOfTheirKind) {
  tempFolder folder;
  const struct {
    const char* about;
    std::function<void(campaignWorld&)> fill;
    const char* expected;
  } cases[] = {
      {"three tanks, parameters get a blank after the count",
       [](campaignWorld& w) {
         for (int i = 0; i < 3; ++i) w.redTanks.addCopy(unitOf<tank>("t_Chief", "Tank_A", "gb", "/sleep 0"));
       },
       "  t_Chief Armor.Tank_A gb /num_units 3 /sleep 0"},
      {"parameters that start with a blank keep it alone",
       [](campaignWorld& w) {
         for (int i = 0; i < 2; ++i) w.redTanks.addCopy(unitOf<tank>("t_Chief", "Tank_A", "gb", " /sleep 0"));
       },
       "  t_Chief Armor.Tank_A gb /num_units 2 /sleep 0"},
      {"one tank: no count, parameters after the country's blank",
       [](campaignWorld& w) { w.blueTanks.addCopy(unitOf<tank>("t_Chief", "Tank_A", "de", "/sleep 0")); },
       "  t_Chief Armor.Tank_A de /sleep 0"},
      {"vehicles without parameters end with the count",
       [](campaignWorld& w) {
         for (int i = 0; i < 2; ++i) w.blueVehiclects.addCopy(unitOf<vehiclect>("v_Chief", "Truck", "de", noString));
       },
       "  v_Chief Vehicle.Truck de /num_units 2"},
      {"one vehicle without parameters ends with the blank",
       [](campaignWorld& w) { w.redVehiclects.addCopy(unitOf<vehiclect>("v_Chief", "Truck", "gb", noString)); },
       "  v_Chief Vehicle.Truck gb "},
      {"a train never has a count or parameters",
       [](campaignWorld& w) {
         for (int i = 0; i < 3; ++i) w.redTrains.addCopy(unitOf<train>("r_Chief", "Loco", "it", "/sleep 0"));
       },
       "  r_Chief Train.Loco it "},
      {"ships: no count; parameters after a blank",
       [](campaignWorld& w) {
         for (int i = 0; i < 2; ++i) w.blueShips.addCopy(unitOf<ship>("s_Chief", "Boat", "de", "/sleep 0"));
       },
       "  s_Chief Ship.Boat de /sleep 0"},
      {"a ship without parameters ends with the country",
       [](campaignWorld& w) { w.redShips.addCopy(unitOf<ship>("s_Chief", "Boat", "fr", noString)); },
       "  s_Chief Ship.Boat fr"},
      {"red before blue, counted in the deciding list only",
       [](campaignWorld& w) {
         // The line uses the red tank's model and country, and counts red's single tank, so no
         // count is written although blue holds two.
         w.blueTanks.addCopy(unitOf<tank>("t_Chief", "Tank_B", "de", noString));
         w.blueTanks.addCopy(unitOf<tank>("t_Chief", "Tank_B", "de", noString));
         w.redTanks.addCopy(unitOf<tank>("t_Chief", "Tank_A", "gb", noString));
       },
       "  t_Chief Armor.Tank_A gb "},
      {"a column no list holds is the name alone",
       [](campaignWorld& w) { w.redTanks.addCopy(unitOf<tank>("T_Chief", "Tank_A", "gb", noString)); },
       "  t_Chief"},
  };
  for (const auto& c : cases) {
    campaignWorld world(absentMission);
    c.fill(world);
    // The text names no entries, so the line comes from the world's lists alone.
    const missionText text("absent.mis");
    // Seven characters after the two-blank indent give the column name, e.g. "t_Chief".
    const std::string name = std::string(c.expected).substr(2, 7);
    EXPECT_EQ(buildObjectLine(name, world, text), c.expected) << c.about;
  }
}

// Artillery and radar lines come from the world's records, building lines from the stores; a name
// with no record gives the indented name alone, and MAP, TIME and player give "NoString".
TEST(objectLines, stationaryLinesComeFromTheRecordsAndTagsOfTheirOwn) {
  objectFixture f;
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Static50", "  Static50 Artillery.Flak37 gb 120000.000000 -250.500000 12.000000 /timeout 0"},
      {"Static51", "  Static51 Artillery.Flak37 de 120000.000000 -250.500000 12.000000 "},
      {"Static52", "  Static52 Stationary.Radar.EnglishRadar1 gb 120000.000000 -250.500000 12.000000"},
      // the first factory of two, whole even when destroyed, before a subcontractor
      {"Static1", "  Static1 Stationary.Bicycle gb 1000.000000 2000.000000 5.000000"},
      {"Static2", "  Static2 Stationary.Bicycle gb 1100.000000 2000.000000 5.000000"},
      {"Static3", "  Static3 Stationary.Bicycle gb 1200.000000 2000.000000 5.000000"},
      {"Static4", "  Static4 Stationary.Bicycle gb 3100.000000 2000.000000 5.000000"},
      {"Static30", "  Static30 Stationary.Fordson_N gb 5000.000000 2000.000000 5.000000"},
      {"Static40", "  Static40 Stationary.Unic_P107 gb 6100.000000 2000.000000 5.000000"},
      // a destroyed artillery object, and a name that no entry carries
      {"Static53", "  Static53"},
      {"Static99", "  Static99"},
      {"G_RAF_1.01", "  G_RAF_1.01"},
      {"MAP", "NoString"},
      {"TIME", "NoString"},
      {"player", "NoString"},
  };
  // Static1 takes the first factory's 1000, not 9000; Static3 takes the destroyed factory building
  // (1200) over the subcontractor's 3000; Static30 takes the airfield's 5000 over the port's 6000.
  for (const auto& c : cases) EXPECT_EQ(buildObjectLine(c.name, f.world, f.text), c.expected) << c.name;
}

// The name contains both "_Chief" and "Static", and the vehicle line proves the column lists were
// searched first.
TEST(objectLines, aNameWithChiefAndStaticIsLookedUpAsAColumnFirst) {
  objectFixture f;
  f.world.redVehiclects.addCopy(unitOf<vehiclect>("Static50_Chief", "Truck", "gb", noString));
  EXPECT_EQ(buildObjectLine("Static50_Chief", f.world, f.text), "  Static50_Chief Vehicle.Truck gb ");
}

// Names shared across kinds show which records count: a building is judged by the sites, a column
// by its units and a group by its planes.
TEST(objectSurvival, eachKindIsJudgedByItsOwnRecords) {
  objectFixture f;
  const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"Static50", true},  {"Static51", true},  {"Static52", true},
      {"Static53", false},  // destroyed artillery: no air group carries its name
      {"Static54", true},   // destroyed artillery named like an air group
      {"Static1", true},   {"Static2", false},  // factory buildings
      {"Static3", true},                        // destroyed in a factory, standing at a subcontractor
      {"Static4", false},                       // destroyed subcontractor building
      {"Static30", true},  {"Static31", false}, {"Static40", true},
      {"v_Chief", true},
      {"x_Chief", false},  // no unit left; the air group of that name does not count
      {"G_RAF_1.01", true}, {"G_LW_2.01", false},
      {"MAP", false},      {"TIME", false},     {"Weather", false},
      {"Nowhere", false},
  };
  // Static54 stands only because a fighter carries its name, and x_Chief falls although a bomber
  // carries its name, since a column counts units only.
  for (const auto& c : cases) EXPECT_EQ(objectStillExists(c.name, f.world, f.text), c.exists) << c.name;

  // A name that no entry carries is judged on line 0, here as an air group.
  f.world.blueJabos.addCopy(planeOf<jabo>("Nowhere", "1"));
  EXPECT_TRUE(objectStillExists("Nowhere", f.world, f.text));
  // The name match tells case apart.
  EXPECT_FALSE(objectStillExists("nowhere", f.world, f.text));
}
