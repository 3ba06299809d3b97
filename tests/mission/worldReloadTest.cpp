// A world loaded again from the ".dat" files that its first load wrote equals the
// world of that first load, whatever the texts of the template hold.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "mission/campaignWorld.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"

namespace {

// Every field of every element of the world's lists, one line per element.
class worldFields {
 public:
  // Writes the lists in a fixed order, each under a heading word, so two worlds give equal text
  // only when every list has the same elements in the same order with the same field values.
  explicit worldFields(const campaignWorld& world) {
    // Seventeen significant digits print every double distinctly, so a coordinate that drifted by
    // even the smallest step through the written files shows up as different text.
    out << std::setprecision(17);
    planes(world.redFighters);
    planes(world.redBombers);
    planes(world.redJabos);
    planes(world.blueFighters);
    planes(world.blueBombers);
    planes(world.blueJabos);
    vehicles(world.redVehiclects);
    vehicles(world.redTanks);
    vehicles(world.redTrains);
    vehicles(world.redShips);
    vehicles(world.blueVehiclects);
    vehicles(world.blueTanks);
    vehicles(world.blueTrains);
    vehicles(world.blueShips);
    summaries(world.redFactories);
    summaries(world.redSubcontractors);
    summaries(world.blueFactories);
    summaries(world.blueSubcontractors);
    summaries(world.redAirfields);
    summaries(world.redPorts);
    summaries(world.blueAirfields);
    summaries(world.bluePorts);
    objects(world.redArtillery);
    objects(world.redRadars);
    objects(world.blueArtillery);
    objects(world.blueRadars);
  }
  std::string text() const { return out.str(); }

 private:
  // Writes each value in brackets, e.g. fields(3, "a b") gives "[3][a b]"; the brackets keep empty
  // texts and leading or trailing whitespace visible, which kept-text checks such as "[  Formation
  // VIC3]" rely on.
  template <typename... texts>
  void fields(const texts&... values) {
    ((out << '[' << values << ']'), ...);
  }
  void at(const position& p) { fields(p.x, p.y, p.z); }
  template <typename list>
  void texts(const list& values) {
    for (const auto& value : values) fields(value);
  }

  template <typename list>
  void planes(const list& elements) {
    out << "planes\n";
    for (int i = 0; i < elements.count(); ++i) {
      const plane& p = elements.at(i);
      // The detonator and belt counts are printed beside their lines, so a count that disagrees
      // with the lines it kept also changes the text.
      fields(p.typeTag, p.groupName, p.aircraftName, p.skill, p.aging, p.skin, p.serial, p.formation,
             p.callSign, p.weapons, p.detonators.count, p.belts.count, p.aircraftType, p.actionRadius,
             p.serviceCeiling, p.available, p.escorted, p.groupOrdinal);
      texts(p.detonators.lines);
      texts(p.belts.lines);
      for (const position& waypoint : p.waypoints) at(waypoint);
      texts(p.speeds);
      texts(p.waypointKinds);
      texts(p.waypointTargets);
      texts(p.briefingLines);
      out << '\n';
    }
  }

  template <typename list>
  void vehicles(const list& elements) {
    out << "vehicles\n";
    for (int i = 0; i < elements.count(); ++i) {
      const vehicle& v = elements.at(i);
      fields(v.typeTag, v.model, v.chiefName, v.country, v.parameters, v.timesTargeted, v.covered,
             v.unitIndex);
      // Every slot up to road::capacity is printed, used or not, unlike columnFields, which stops
      // at the last road point.
      for (int p = 0; p < road::capacity; ++p) {
        const roadPoint& point = v.route[p];
        fields(point.s0, point.s1, point.s2, point.s3, point.x, point.y, point.z, point.tail, point.passed);
      }
      out << '\n';
    }
  }

  template <typename list>
  void summaries(const list& elements) {
    out << "sites\n";
    for (int i = 0; i < elements.count(); ++i) {
      const auto& site = elements.at(i);
      // One routine serves factories, subcontractors, airfields and ports; it uses only the
      // members named here, so each of those element types must provide them.
      fields(site.kind, site.gridSquare, site.name, site.timesTargeted, site.covered);
      at(site.location);
      out << '\n';
    }
  }

  template <typename list>
  void objects(const list& elements) {
    out << "objects\n";
    for (int i = 0; i < elements.count(); ++i) {
      const staticObject& o = elements.at(i);
      fields(o.typeTag, o.objectName, o.model, o.country, o.side, o.destroyed, o.timesTargeted, o.covered, o.x,
             o.y, o.z, o.parameters, o.gridSquare, o.name);
      out << '\n';
    }
  }

  std::ostringstream out;
};

// Every field of the ground-column store, the roads included: the world holds
// no road tails.
std::string columnFields(chiefStore& store) {
  std::ostringstream out;
  // Uses the same precision as worldFields, so road coordinates compare exactly.
  out << std::setprecision(17);
  for (int i = 0; i < store.chiefCount(); ++i) {
    // One '|'-separated line of the column's fields, then one line per road point from 0 through
    // lastRoadPoint inclusive; the tail is bracketed so its whitespace stays visible.
    out << store.names.copyAt(i) << '|' << store.models.copyAt(i) << '|' << store.classes.copyAt(i) << '|'
        << store.countries.copyAt(i) << '|' << store.sides.copyAt(i) << '|' << store.unitsLeft.copyAt(i) << '|'
        << store.parameters.copyAt(i) << '|' << store.backward.copyAt(i) << '|' << store.turned.copyAt(i) << '\n';
    // The road pointer is dereferenced without a check, so the store must hold a road for every
    // chief index.
    const road& points = *store.roads.get(i);
    for (int p = 0; p <= lastRoadPoint(points); ++p) {
      out << points[p].s0 << ' ' << points[p].s1 << ' ' << points[p].s2 << ' ' << points[p].s3 << ' '
          << points[p].x << ' ' << points[p].y << ' ' << points[p].z << " [" << points[p].tail << "] "
          << points[p].passed << '\n';
    }
  }
  return out.str();
}

// The texts of a template that the stores keep in their files.
struct templateTexts {
  // The defaults form the plain case; each builder below overrides only the texts it exercises.
  std::string groupName = "G_RAF_1.01";
  std::string aircraft = "Class Aircraft.ModelA";
  std::string formation = "Formation VIC3";
  std::string callSign = "CallSign 23";
  std::string weapons = "Weapons 1 1";
  std::string detonator = "Detonator Bomb.SC250 3 0 11";
  std::string belt = "Belt _Gun00 Gun.Browning MainBelt 3";
  std::string skill = "Skill 0.3";
  std::string aging = "Aging1 0.2";
  std::string skin = "Skin1 custom.jpg";
  std::string serial = "Serial2 K 9";
  std::string column = "c1 Armor.Tank_A gb /num_units 2";
  std::string roadTail = "  0 2 6.11";
  std::string artillery = "/timeout 0";
};

// A template of one red fighter group, one red tank column with its road and one
// red artillery position, in the form the mission builder writes on Windows.
std::string templateOf(const templateTexts& t) {
  // Each text becomes a whole line after two blanks, so whitespace inside a text stays inside its
  // line. The group name fills the AirGroups entry and both of its section headers. The player
  // line keeps G_RAF_1.000 in every case, and the road tail follows the first road point's
  // altitude directly.
  return windowsLines("[MAIN]\n"
                      "  MAP Land$English_Channel_1940\n"
                      "  BattleArea 0 0 350000 300000 10000\n"
                      "  player G_RAF_1.000\n"
                      "[AirGroups]\n"
                      "  " + t.groupName + "\n"
                      "[" + t.groupName + "]\n"
                      "  Flight0  1 2 3\n"
                      "  " + t.aircraft + "\n"
                      "  " + t.formation + "\n"
                      "  " + t.callSign + "\n"
                      "  Fuel 100\n"
                      "  " + t.weapons + "\n"
                      "  " + t.detonator + "\n"
                      "  " + t.belt + "\n"
                      "  " + t.skill + "\n"
                      "  " + t.aging + "\n"
                      "  " + t.skin + "\n"
                      "  " + t.serial + "\n"
                      "[" + t.groupName + "_Way]\n"
                      "  TAKEOFF 50000.00 50000.00 0.00 0.00\n"
                      "[Chiefs]\n"
                      "  " + t.column + "\n"
                      "[c1_Road]\n"
                      "  100500.00 100000.00 38.40" + t.roadTail + "\n"
                      "  150000.00 100000.00 38.40\n"
                      "[Stationary]\n"
                      "  Static50 Artillery.Flak37 gb 120000.00 120000.00 0.00 " + t.artillery + "\n"
                      "[Buildings]\n");
}

// Puts a '.', '_', '|', '!' or '%' into each text where the plain texts have none or a different
// character; the reload must give each one back unchanged.
templateTexts withSubstitutes() {
  templateTexts t;
  t.aircraft = "Class Aircraft.Model_A.1";
  t.formation = "Formation VIC.3";
  t.callSign = "CallSign 23.5";
  t.weapons = "Weapons 1.5 1";
  t.detonator = "Detonator Bomb|SC250 3 0 11";
  t.belt = "Belt _Gun00 Gun|Browning 3";
  t.skill = "Skill 0_3";
  t.aging = "Aging1 0_2";
  t.skin = "Skin1 a|b 100%.jpg";
  t.serial = "Serial2 K_9";
  t.column = "c1 Armor.Tank_A gb /num_units 2 /sleep!0";
  t.roadTail = "  0 2!6.11%";
  t.artillery = "/hstart 0.3";
  return t;
}

// Adds blanks inside names; the kept text "[Type Mk1]" shows the model part of the class line
// reaching the world with its blank.
templateTexts withBlanksInNames() {
  templateTexts t;
  t.groupName = "G_RAF_1 Sqn.01";
  t.aircraft = "Class Aircraft.Type Mk1";
  return t;
}

// Adds a tab inside each text, the column options and road tail included; the artillery text stays
// plain.
templateTexts withTabs() {
  templateTexts t;
  t.groupName = "G_RAF_1\tSqn.01";
  t.aircraft = "Class Aircraft.Type\tMk1";
  t.formation = "Formation\tVIC3";
  t.callSign = "CallSign\t23";
  t.weapons = "Weapons 1\t1";
  t.detonator = "Detonator\tBomb.SC250 3";
  t.belt = "Belt\t_Gun00";
  t.skill = "Skill 0.3\t0.3";
  t.aging = "Aging1 0\t2";
  t.skin = "Skin1 a\tb.jpg";
  t.serial = "Serial2 K\t9";
  t.column = "c1 Armor.Tank_A gb /sleep 0\t/skill 2";
  t.roadTail = "  0\t2 6.11";
  return t;
}

// A carriage return before the Windows line end stays part of its line.
templateTexts withCarriageReturnsAndOtherWhiteSpace() {
  templateTexts t;
  t.groupName = "G_RAF_1\v1.01";
  t.aircraft = "Class Aircraft.Type\fMk1";
  t.formation = "Formation VIC3\r";
  t.callSign = "CallSign 2\v3";
  t.weapons = "Weapons 1\f1";
  t.detonator = "Detonator Bomb.SC250 3\r";
  t.belt = "Belt _Gun00\v3";
  t.skill = "Skill 0.3\r";
  t.aging = "Aging1 0\f2";
  t.skin = "Skin1 a\rb.jpg";
  t.serial = "Serial2 K\v9";
  t.column = "c1 Armor.Tank_A gb /sleep 0\r";
  t.roadTail = "  0 2 6.11\r";
  return t;
}

}  // namespace

// In each case the chief store and a first world are built from a fresh template. A second world
// and store are then built while the .dat files already exist, and both must give the same field
// text as before.
TEST(worldReload, theWorldLoadedFromTheWrittenFilesEqualsTheFirstLoadFieldByField) {
  const struct {
    const char* what;
    templateTexts texts;
    const char* keptText;  // a text of the template that must reach the world unchanged
  } cases[] = {
      {"plain texts", templateTexts(), "[  Formation VIC3]"},
      {"the substitute character of every field", withSubstitutes(), "[/hstart 0.3 ]"},
      {"blanks in a group name and a model", withBlanksInNames(), "[Type Mk1]"},
      {"tabs in every kind of text", withTabs(), "[a\tb.jpg]"},
      {"carriage returns, vertical tabs and form feeds", withCarriageReturnsAndOtherWhiteSpace(),
       "[/sleep 0\r]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder per case, so each first load starts without any .dat file and has to write
    // them.
    tempFolder folder;
    folder.write("template.mis", templateOf(c.texts));
    std::string builtColumns;
    {
      // The block ends this console before the next one is created.
      scriptedConsole silent;
      chiefStore built;
      built.read("template.mis");
      builtColumns = columnFields(built);
    }
    std::string first;
    {
      // The first load gets one line of console input; if its output contains "corrupt", the case
      // fails and shows that output.
      scriptedConsole script("9000 800000 1\n");
      const campaignWorld world("template.mis");
      first = worldFields(world).text();
      EXPECT_EQ(script.printed().find("corrupt"), std::string::npos) << script.printed();
    }
    // The kept text must appear in the first world itself, proving the unusual characters reached
    // it rather than only coming out the same in both loads.
    EXPECT_NE(first.find(c.keptText), std::string::npos) << first;
    // Without these three files the second load would not read back the first load's output, so
    // the case stops here.
    ASSERT_TRUE(folder.exists("planes.dat") && folder.exists("chiefs.dat") && folder.exists("static.dat"));

    // The second load gets no console input, and it may print nothing.
    scriptedConsole silent;
    const campaignWorld again("template.mis");
    EXPECT_EQ(worldFields(again).text(), first);
    chiefStore columns;
    columns.read("template.mis");
    // The store read once the files exist must match the one read before any of them existed, road
    // tails included, which the world's fields cannot show.
    EXPECT_EQ(columnFields(columns), builtColumns);
    EXPECT_EQ(silent.printed(), "");
  }
}
