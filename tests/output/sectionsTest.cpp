/*
 * Tests the writers of a mission's road, waypoint and air group sections against one small mission
 * text. Each test builds a sectionFixture, which writes the mission into a temporary folder, reads
 * an airGroupStore from it, lets the test alter that store, writes the store back and then parses
 * the text. The test then fills the fixture's empty world with units or planes by hand. Helpers
 * find a block by its tag and count, call one writer with fresh output, and copy the written lines
 * into a vector that EXPECT_EQ can compare and print.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/files/modeFlag.h"
#include "output/airGroupSection.h"
#include "output/roadSection.h"
#include "output/sectionLines.h"
#include "output/waypointSection.h"
#include "outputFixtures.h"
#include "support/scriptedConsole.h"
#include "world/stores/airGroupStore.h"

namespace {

// Three air groups, each with its own block and a _Way block, and two chiefs listed under
// [Chiefs], each with a _Road block. Index 3 holds the player line, which the briefing test
// replaces. G_RAF_1.01 takes off at 15000.00 20250.50 and H_RAF_1.01 at 2.00 2.00, and the
// state-mode waypoint tests read these values back.
const std::vector<std::string> sectionMission = {
    "[MAIN]",
    "  MAP Land$English_Channel_1940",
    "  TIME 12",
    "  player G_RAF_1.010",
    "[AirGroups]",
    "  G_RAF_1.01",
    "  H_RAF_1.01",
    "  G_RAF_Chief.01",
    "[G_RAF_1.01]",
    "  Flight0  1 2",
    "[G_RAF_1.01_Way]",
    "  TAKEOFF 15000.00 20250.50 0.00 0.00",
    "[H_RAF_1.01]",
    "  Flight0  1",
    "[H_RAF_1.01_Way]",
    "  TAKEOFF 2.00 2.00 0.00 0.00",
    "[G_RAF_Chief.01]",
    "  Flight0  1",
    "[G_RAF_Chief.01_Way]",
    "  TAKEOFF 3.00 3.00 0.00 0.00",
    "[Chiefs]",
    "  c_Chief Armor.Tank_A gb",
    "  d_Chief Vehicle.Truck gb",
    "[c_Chief_Road]",
    "  100.00 100.00 0.00",
    "[d_Chief_Road]",
    "  200.00 200.00 0.00",
    "[Stationary]",
    "[Buildings]",
};

// A flight of the roster: the aircraft names, a leading '-' marking a lost one.
using flightPlan = std::vector<std::string>;

// Fills slot s of flight k from flights[k][s]. An empty flight plan leaves that flight unused, and
// the packing cases rely on that.
void setRoster(airGroupStore& store, int g, const std::vector<flightPlan>& flights) {
  airGroupRoster& roster = *store.rosters.get(g);
  // Assigning a default roster drops what the store read from the mission, so only the aircraft
  // named here remain.
  roster = airGroupRoster();
  for (std::size_t k = 0; k < flights.size(); ++k) {
    for (std::size_t s = 0; s < flights[k].size(); ++s) {
      const std::string& name = flights[k][s];
      // The '-' only marks the aircraft as lost: "-1" stores "1" and sets destroyed, and the slot
      // stays taken.
      const bool lost = name[0] == '-';
      roster.aircraft[k][s] = lost ? name.substr(1) : name;
      roster.destroyed[k][s] = lost;
    }
  }
}

// The text's folder with "planes.dat" built from the text; `change` may alter
// the store before it is written.
struct sectionFixture {
  // The changer runs after the store is read and before it is written and the text is parsed, so a
  // test can rename entries or replace rosters first.
  template <typename changer>
  explicit sectionFixture(changer change) {
    writeFixture(folder, "sections.mis", sectionMission);
    airGroupStore store;
    store.read("sections.mis");
    change(store);
    store.write();
    // The text is parsed last, once the mission and the store file are both in the folder.
    text = std::make_unique<missionText>("sections.mis");
  }
  // Without a changer, the store is written back just as it was read from the mission.
  sectionFixture() : sectionFixture([](airGroupStore&) {}) {}

  // The index of the nth block start tagged with the name.
  int blockStart(const std::string& tag, int nth) const {
    // The && chain stops before nth-- unless the entry is a non-single block start with the tag,
    // so nth counts only those entries. A chief's line under [Chiefs] is not counted: "d_Chief"
    // with nth 0 lands on [d_Chief_Road], and a group's tag with nth 1 lands on its _Way block.
    for (int k = 0; k < text->entryTag.count(); ++k) {
      if (text->entryTag.at(k) == tag && text->entryStarts.at(k) && !text->entrySingle.at(k) && nth-- == 0) return k;
    }
    // A missing block fails the test but returns entry 0, so the caller still runs, against the
    // first entry.
    ADD_FAILURE() << "no block " << tag;
    return 0;
  }

  // Members are built in declaration order, the folder before the world, and both before the
  // constructor body runs. So the world is loaded from absentMission before sections.mis and the
  // store file are written.
  tempFolder folder;
  campaignWorld world{absentMission};
  std::unique_ptr<missionText> text;
};

// Copies the list into a vector so that whole sections compare and print as one value.
template <int step>
std::vector<std::string> linesOf(const ptrList<std::string, step>& lines) {
  std::vector<std::string> all;
  for (int i = 0; i < lines.count(); ++i) all.push_back(lines.at(i));
  return all;
}

// The road writer is given the entry index of the block itself.
std::vector<std::string> roadSection(const sectionFixture& f, const std::string& tag, int nth = 0) {
  outputLines output;
  appendRoadSection(f.blockStart(tag, nth), f.world, *f.text, output);
  return linesOf(output);
}

// Mode 1 makes the writer give the store's take-off line, and mode 0 the planes' own routes, as
// the tests below use them.
std::vector<std::string> waypointSection(const sectionFixture& f, const std::string& tag, int nth, int flag) {
  modeFlag mode;
  mode.set(flag);
  outputLines output;
  appendWaypointSection(f.blockStart(tag, nth), f.world, *f.text, mode, output);
  return linesOf(output);
}

std::vector<std::string> airGroupSection(const sectionFixture& f, const std::string& tag) {
  // The air group writer starts from the line of the group's own block, taken from its entry, not
  // from the entry index.
  sectionLines section(f.text->entryLine.copyAt(f.blockStart(tag, 0)));
  buildAirGroupSection(f.world, *f.text, section);
  return linesOf(section.lines);
}

using lines = std::vector<std::string>;

}  // namespace

TEST(roadSection, writesTheRouteOfEachListsFirstUnitInItsTwoForms) {
  sectionFixture f;
  vehiclect lead = unitOf<vehiclect>("d_Chief", "Truck", "gb", noString);
  // A point whose first four values are all zero takes the short form "x y z", and any other point
  // takes the "S ... P x y" form. That is why route[2], with only the -1 set, still gets S. The
  // empty tail of route[1] leaves a blank after P's y, while the default tail of route[0] adds
  // nothing.
  lead.route[0] = roadPoint(0, 0, 0, 0, -1.5, 2, 3);
  lead.route[1] = roadPoint(1775, 18, 0.92, 10, 20010, 30010, 7, "");
  lead.route[2] = roadPoint(0, 0, 0, -1, 20020, 30020, 0, " 0 2 6.11");
  lead.route[4] = roadPoint(0, 0, 0, 0, 9, 9, 9);  // behind the first empty point
  f.world.redVehiclects.addCopy(lead);
  // A second red truck with the same name is skipped: only the first unit of each list counts.
  f.world.redVehiclects.addCopy(unitOf<vehiclect>("d_Chief", "Truck", "gb", noString));
  // The blue ships are another list, so their first d_Chief unit adds its own points after the red
  // truck's.
  ship boat = unitOf<ship>("d_Chief", "Boat", "de", noString);
  boat.route[0] = roadPoint(0, 0, 0, 0, 5, 6, 0, "tail");
  f.world.blueShips.addCopy(boat);

  EXPECT_EQ(roadSection(f, "d_Chief"), (lines{
                                           "[d_Chief_Road]",
                                           "  -1.500000 2.000000 3.000000",
                                           "  S 1775.000000 18.000000 0.920000 10.000000 P 20010.000000 30010.000000 ",
                                           "  S 0.000000 0.000000 0.000000 -1.000000 P 20020.000000 30020.000000  0 2 6.11",
                                           "  5.000000 6.000000 0.000000 tail",
                                       }));
}

TEST(roadSection, aFirstUnitWithoutRouteLeavesTheHeaderAlone) {
  sectionFixture f;
  // The first red tank has no route, so nothing follows the header, even though the second red
  // tank has a route.
  f.world.redTanks.addCopy(unitOf<tank>("c_Chief", "Tank_A", "gb", noString));
  tank second = unitOf<tank>("c_Chief", "Tank_A", "gb", noString);
  second.route[0] = roadPoint(0, 0, 0, 0, 1, 1, 1);
  f.world.redTanks.addCopy(second);
  tank otherName = unitOf<tank>("c_chief", "Tank_A", "gb", noString);  // letter case differs
  otherName.route[0] = roadPoint(0, 0, 0, 0, 1, 1, 1);
  // Names are matched with their letter case, so the blue tanks have no unit called c_Chief.
  f.world.blueTanks.addCopy(otherName);
  EXPECT_EQ(roadSection(f, "c_Chief"), lines{"[c_Chief_Road]"});
}

TEST(roadSection, writesAllTwoHundredPointsAndNothingForOtherBlocks) {
  sectionFixture f;
  tank full = unitOf<tank>("c_Chief", "Tank_A", "gb", noString);
  // The expected 201 lines are the header plus 200 points, and point k gets x = k + 1, so the last
  // point reads 200.
  for (int k = 0; k < road::capacity; ++k) full.route[k] = roadPoint(0, 0, 0, 0, k + 1, 1, 0);
  f.world.redTanks.addCopy(full);
  const lines written = roadSection(f, "c_Chief");
  ASSERT_EQ(written.size(), 201u);
  EXPECT_EQ(written[200], "  200.000000 1.000000 0.000000");

  // A group's blocks: a tag without "Chief", headers without "Road".
  EXPECT_TRUE(roadSection(f, "G_RAF_1.01").empty());
  EXPECT_TRUE(roadSection(f, "G_RAF_Chief.01", 0).empty());
  EXPECT_TRUE(roadSection(f, "G_RAF_Chief.01", 1).empty());
}

TEST(waypointSection, theStateKeepsOnlyTheTakeOffPointOfTheFirstStoreEntry) {
  // Entries follow the [AirGroups] order, so entry 1 was read from H_RAF_1.01 and entry 2 from
  // G_RAF_Chief.01. After renaming, G_RAF_1.01 owns entries 1 and 2, and H_RAF_1.01 owns none.
  sectionFixture f([](airGroupStore& store) {
    *store.names.get(0) = "Z";
    *store.names.get(1) = "G_RAF_1.01";  // two entries of one name: the first counts
    *store.names.get(2) = "G_RAF_1.01";
  });
  // This route must not show: state mode writes no waypoints from the plane.
  fighter routed = planeOf<fighter>("G_RAF_1.01", "1");
  routed.waypoints[1] = position(5, 5, 500);
  routed.waypointKinds[1] = "NORMFLY";
  f.world.redFighters.addCopy(routed);

  // The take-off point 2.000000 2.000000 is H_RAF_1.01's, carried by entry 1, and the two trailing
  // values are written as plain 0.
  EXPECT_EQ(waypointSection(f, "G_RAF_1.01", 1, 1), (lines{"[G_RAF_1.01_Way]", "  TAKEOFF 2.000000 2.000000 0 0"}));
  // With no store entry left under its name, H_RAF_1.01 gets only its header.
  EXPECT_EQ(waypointSection(f, "H_RAF_1.01", 1, 1), lines{"[H_RAF_1.01_Way]"});
  // The group's own section has a header without "Way".
  EXPECT_TRUE(waypointSection(f, "G_RAF_1.01", 0, 1).empty());
}

TEST(waypointSection, theStateTakeOffLineKeepsTheStartPointsDecimals) {
  // The start point read as 20250.50 comes back as 20250.500000, so its fraction survives the
  // store's write and read.
  sectionFixture f;
  EXPECT_EQ(waypointSection(f, "G_RAF_1.01", 1, 1),
            (lines{"[G_RAF_1.01_Way]", "  TAKEOFF 15000.000000 20250.500000 0 0"}));
}

TEST(waypointSection, theMissionWritesTheFirstPlanesRouteOfEachList) {
  sectionFixture f;
  // Each list gives its first plane of the group its own header: the red fighter leader and the
  // blue bomber. The wingman, second among the red fighters, adds nothing.
  fighter leader = planeOf<fighter>("G_RAF_1.01", "1");
  leader.waypoints[0] = position(15000, 20250.5, 0);
  leader.waypointKinds[0] = "TAKEOFF";
  leader.waypoints[1] = position(-2.5, 100, 1500);
  leader.waypointKinds[1] = "GATTACK_TARG";
  leader.speeds[1] = 300;
  leader.waypointTargets[1] = "c_Chief 1 /GAttackType SHALLOW_DIVE";
  leader.waypoints[2] = position(3, 4, 5);  // kind left "NoString", an empty target
  leader.waypointTargets[2] = "";
  leader.waypoints[4] = position(9, 9, 9);  // behind the first empty point
  f.world.redFighters.addCopy(leader);
  fighter wingman = planeOf<fighter>("G_RAF_1.01", "2");
  wingman.waypoints[0] = position(7, 7, 7);
  f.world.redFighters.addCopy(wingman);
  bomber sameName = planeOf<bomber>("G_RAF_1.01", "1");
  sameName.waypoints[0] = position(1, 2, 0);
  sameName.waypointKinds[0] = "TAKEOFF";
  f.world.blueBombers.addCopy(sameName);
  f.world.redBombers.addCopy(planeOf<bomber>("H_RAF_1.01", "1"));

  // A point's line is kind, x y z, speed, then the target after a blank. Point 0 has no target set
  // and ends after the speed, while point 2's empty target leaves a trailing blank.
  EXPECT_EQ(waypointSection(f, "G_RAF_1.01", 1, 0),
            (lines{
                "[G_RAF_1.01_Way]",
                "  TAKEOFF 15000.000000 20250.500000 0.000000 0.000000",
                "  GATTACK_TARG -2.500000 100.000000 1500.000000 300.000000 c_Chief 1 /GAttackType SHALLOW_DIVE",
                "  NoString 3.000000 4.000000 5.000000 0.000000 ",
                "[G_RAF_1.01_Way]",
                "  TAKEOFF 1.000000 2.000000 0.000000 0.000000",
            }));
  // The red bomber of H_RAF_1.01 has no waypoints, so only its header is written.
  EXPECT_EQ(waypointSection(f, "H_RAF_1.01", 1, 0), lines{"[H_RAF_1.01_Way]"});
  // G_RAF_Chief.01 has no plane in the world at all, and it gets nothing, not even the header that
  // H_RAF_1.01's routeless plane still gets.
  EXPECT_TRUE(waypointSection(f, "G_RAF_Chief.01", 1, 0).empty());
  EXPECT_TRUE(waypointSection(f, "G_RAF_1.01", 0, 0).empty());
}

TEST(waypointSection, theMissionWritesAllTwentyPoints) {
  sectionFixture f;
  fighter leader = planeOf<fighter>("G_RAF_1.01", "1");
  // The expected 21 lines are the header plus 20 points, and point k sits at x = k + 1, so the
  // last line reads 20.
  for (int k = 0; k < plane::waypointCapacity; ++k) {
    leader.waypoints[k] = position(k + 1, 0, 0);
    leader.waypointKinds[k] = "NORMFLY";
  }
  f.world.redFighters.addCopy(leader);
  const lines written = waypointSection(f, "G_RAF_1.01", 1, 0);
  ASSERT_EQ(written.size(), 21u);
  EXPECT_EQ(written[20], "  NORMFLY 20.000000 0.000000 0.000000 0.000000");
}

namespace {

// The group's planes by aircraft name, each with its name as its skill value.
void addGroup(campaignWorld& world, const std::string& group, const std::vector<std::string>& names) {
  // Planes are appended to the red fighters in call order, so consecutive calls for different
  // groups interleave them in one list.
  for (const std::string& name : names) {
    fighter aircraft = planeOf<fighter>(group, name);
    aircraft.skill = "s" + name;
    world.redFighters.addCopy(aircraft);
  }
}

lines flightAndSkillLines(const lines& section) {
  lines kept;
  for (const std::string& line : section) {
    // rfind from position 0 only tests whether the line starts with the prefix, so Class, Fuel and
    // the other lines are dropped.
    if (line.rfind("  Flight", 0) == 0 || line.rfind("  Skill", 0) == 0) kept.push_back(line);
  }
  return kept;
}

}  // namespace

TEST(airGroupSection, packsTheLivingAircraftIntoFlightsOfTheFullestRosterFlight) {
  // Skill lines number an aircraft as flight times ten plus slot: Skill12 is flight 1, slot 2. In
  // the second case, the fullest roster flight holds four, so the six living planes fill Flight0
  // with four and Flight1 with two, whichever flight they came from.
  const struct {
    const char* about;
    std::vector<flightPlan> roster;
    std::vector<std::string> living;
    lines expected;
  } cases[] = {
      {"seven of a fullest flight of four",
       {{"1", "2", "3", "4"}, {"11", "12", "13"}},
       {"1", "2", "3", "4", "11", "12", "13"},
       {"  Flight0 1 2 3 4", "  Flight1 11 12 13", "  Skill0 s1", "  Skill1 s2", "  Skill2 s3", "  Skill3 s4",
        "  Skill10 s11", "  Skill11 s12", "  Skill12 s13"}},
      {"two of flight 0 lost: the rest move up",
       {{"-1", "-2", "3", "4"}, {"11", "12", "13", "14"}},
       {"3", "4", "11", "12", "13", "14"},
       {"  Flight0 3 4 11 12", "  Flight1 13 14", "  Skill0 s3", "  Skill1 s4", "  Skill2 s11", "  Skill3 s12",
        "  Skill10 s13", "  Skill11 s14"}},
      {"flight 0 unused, flight 1 alive",
       {{}, {"11", "12"}},
       {"11", "12"},
       {"  Flight1 11 12", "  Skill10 s11", "  Skill11 s12"}},
      {"flight 0 unused, flight 1 lost, flight 2 alive",
       {{}, {"-11", "-12"}, {"21", "22"}},
       {"21", "22"},
       {"  Flight0 21 22", "  Skill0 s21", "  Skill1 s22"}},
      {"a single aircraft from flight 2",
       {{}, {}, {"21"}},
       {"21"},
       {"  Flight2 21", "  Skill20 s21"}},
  };
  for (const auto& c : cases) {
    // Roster entry 0 is G_RAF_1.01's, since it is the first group of the mission. Each case gets a
    // fresh fixture so that rosters do not mix.
    sectionFixture f([&c](airGroupStore& store) { setRoster(store, 0, c.roster); });
    addGroup(f.world, "G_RAF_1.01", c.living);
    EXPECT_EQ(flightAndSkillLines(airGroupSection(f, "G_RAF_1.01")), c.expected) << c.about;
  }
}

TEST(airGroupSection, aNameTwiceInTheStoreOrSplitInAListIsPackedFromItsFirstAndLastEntries) {
  // The fullest flight comes from the store's last entry of the name, the first
  // flight from its first.
  sectionFixture f([](airGroupStore& store) {
    *store.names.get(1) = "G_RAF_1.01";
    setRoster(store, 0, {{}, {"11", "12"}});
    setRoster(store, 1, {{"1", "2", "3"}});
  });
  // A plane of another group between the group's planes is packed with them.
  addGroup(f.world, "G_RAF_1.01", {"a", "b"});
  addGroup(f.world, "H_RAF_1.01", {"x"});
  addGroup(f.world, "G_RAF_1.01", {"c", "d"});
  addGroup(f.world, "H_RAF_1.01", {"y"});
  // The start, flight 1, comes from entry 0, and the flight size, three, from entry 1. So a, b and
  // x fill Flight1, and c and d fill Flight2. y lies after the group's last plane in the list and
  // is not packed.
  EXPECT_EQ(flightAndSkillLines(airGroupSection(f, "G_RAF_1.01")),
            (lines{"  Flight1 a b x", "  Flight2 c d", "  Skill10 sa", "  Skill11 sb", "  Skill12 sx", "  Skill20 sc",
                   "  Skill21 sd"}));
}

TEST(airGroupSection, withoutAUsableRosterFlightsOfAQuarterOfThePlanesFromFlight0) {
  const lines nine = {"  Flight0 a b c", "  Flight1 d e f", "  Flight2 g h i", "  Skill0 sa", "  Skill1 sb",
                      "  Skill2 sc",     "  Skill10 sd",    "  Skill11 se",    "  Skill12 sf", "  Skill20 sg",
                      "  Skill21 sh",    "  Skill22 si"};
  const std::vector<std::string> planes = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  {
    sectionFixture f([](airGroupStore& store) { *store.names.get(0) = "Z"; });  // no entry of the name
    addGroup(f.world, "G_RAF_1.01", planes);
    // Nine planes without a usable roster go three to a flight, nine over four rounded up,
    // starting at Flight0.
    EXPECT_EQ(flightAndSkillLines(airGroupSection(f, "G_RAF_1.01")), nine);
  }
  {
    sectionFixture f([](airGroupStore& store) { setRoster(store, 0, {}); });  // no used slot
    addGroup(f.world, "G_RAF_1.01", planes);
    EXPECT_EQ(flightAndSkillLines(airGroupSection(f, "G_RAF_1.01")), nine);
  }
  {
    // More planes than four flights of the roster's size hold: no flight above 3.
    sectionFixture f([](airGroupStore& store) { setRoster(store, 0, {{"1", "2"}}); });
    addGroup(f.world, "G_RAF_1.01", planes);
    const lines written = flightAndSkillLines(airGroupSection(f, "G_RAF_1.01"));
    ASSERT_GE(written.size(), 4u);
    // The fullest roster flight holds two, so eight planes fill Flight0 to Flight3. The ninth, i,
    // gets no line, and the last Skill line is Skill31 for h.
    EXPECT_EQ(written[3], "  Flight3 g h");
    EXPECT_EQ(written[4], "  Skill0 sa");
    EXPECT_EQ(written.back(), "  Skill31 sh");
  }
}

TEST(airGroupSection, writesTheGroupsLoadoutAndEachAircraftsValuesInOrder) {
  // The roster fixes the flights: 1, 2 and 3 in Flight0, and 11 in Flight1.
  sectionFixture f([](airGroupStore& store) { setRoster(store, 0, {{"1", "2", "3"}, {"11"}}); });
  std::vector<fighter> planes(4, planeOf<fighter>("G_RAF_1.01", ""));
  const char* const names[] = {"1", "2", "3", "11"};
  for (int i = 0; i < 4; ++i) {
    fighter& p = planes[i];
    p.aircraftName = names[i];
    // Plane 1's skill is noString, so Skill1 is left out of the expected lines.
    p.skill = i == 1 ? noString : "0.3";
    p.aircraftType = "ModelA";
    // These values already carry their leading blanks and key. All four planes share them, and
    // they appear once in the section.
    p.formation = "  Formation VIC3";
    p.callSign = "  CallSign 23";
    p.weapons = "  Weapons 1 1";
    p.belts.lines[0] = "  Belt _Gun00 Gun.Browning MainBelt 3 11";
    p.belts.count = 1;
    p.detonators.lines[0] = "  Detonator Bomb.SC250 3 0 11";
    p.detonators.lines[1] = "  Detonator Bomb.SC50 3 0 11";
    p.detonators.count = 2;
  }
  // Aging, Skin and Serial lines appear only for planes that set them, numbered like Skill:
  // Serial10 is plane 11, flight 1, slot 0.
  planes[0].aging = "0.2";
  planes[1].skin = "custom skin.jpg";
  planes[1].serial = "K 9";
  planes[3].serial = "Z";
  planes[0].groupOrdinal = 4;  // no briefing line: no Briefing line
  for (const fighter& p : planes) f.world.redFighters.addCopy(p);

  // Fuel 100 and SetOnPark 1 are expected although no plane here sets fuel or parking.
  EXPECT_EQ(airGroupSection(f, "G_RAF_1.01"), (lines{
                                                  "  Flight0 1 2 3",
                                                  "  Flight1 11",
                                                  "  Class Aircraft.ModelA",
                                                  "  Formation VIC3",
                                                  "  CallSign 23",
                                                  "  Fuel 100",
                                                  "  Weapons 1 1",
                                                  "  Belt _Gun00 Gun.Browning MainBelt 3 11",
                                                  "  Detonator Bomb.SC250 3 0 11",
                                                  "  Detonator Bomb.SC50 3 0 11",
                                                  "  SetOnPark 1",
                                                  "  Skill0 0.3",
                                                  "  Skill2 0.3",
                                                  "  Skill10 0.3",
                                                  "  Aging0 0.2",
                                                  "  Skin1 custom skin.jpg",
                                                  "  Serial1 K 9",
                                                  "  Serial10 Z",
                                              }));
  // H_RAF_1.01 has no plane in the world, so its section has no lines at all.
  EXPECT_TRUE(airGroupSection(f, "H_RAF_1.01").empty());
}

TEST(airGroupSection, aServedGroupLinksItsBriefingAndThePlayersGroupGetsThePersonPair) {
  // Each player line that matches the group adds this pair once more.
  const std::string personPair[] = {"  Person1_0 1 1 1 1 1 1 1 1 1 2", "  Person2_0 2 1 1 1 1 1 1 1 1 3"};
  const struct {
    const char* group;
    std::vector<std::string> playerLines;
    int pairs;
  } cases[] = {
      {"G_RAF_1.01", {"  player G_RAF_1.010"}, 1},
      {"G_RAF_1.01", {"  player G_RAF_1.010", "  player G_RAF_1.021"}, 2},  // both texts match
      {"H_RAF_1.01", {"  player G_RAF_1.010"}, 0},
      {"G_RAF_1.01", {"  player G_"}, 0},  // no text left to match
      {"G_RAF_1.01", {"  player"}, 0},
  };
  for (const auto& c : cases) {
    tempFolder folder;
    std::vector<std::string> mission = sectionMission;
    // The player line at index 3 is replaced by the case's one or two lines, so the rest of the
    // mission stays the same.
    mission.erase(mission.begin() + 3);
    mission.insert(mission.begin() + 3, c.playerLines.begin(), c.playerLines.end());
    writeFixture(folder, "served.mis", mission);
    const missionText text("served.mis");
    // The mission differs per case, so each case has its own folder, text and world. The world is
    // still loaded from absentMission and filled by hand.
    campaignWorld world(absentMission);
    fighter leader = planeOf<fighter>(c.group, "1");
    leader.briefingLines[0] = "Mission: STRIKE";
    leader.groupOrdinal = 3;
    world.redFighters.addCopy(leader);

    // start becomes the line of the first non-single entry tagged with the group, its own block
    // header, and the loop stops once it is set.
    int start = -1;
    for (int k = 0; k < text.entryTag.count() && start < 0; ++k) {
      if (text.entryTag.at(k) == c.group && !text.entrySingle.at(k)) start = text.entryLine.at(k);
    }
    sectionLines section(start);
    buildAirGroupSection(world, text, section);
    const lines written = linesOf(section.lines);
    // Only the section's last lines are compared: SetOnPark, then Briefing with the leader's
    // groupOrdinal 3, then the person pairs.
    lines expectedTail = {"  SetOnPark 1", "  Briefing 3"};
    for (int p = 0; p < c.pairs; ++p) expectedTail.insert(expectedTail.end(), personPair, personPair + 2);
    ASSERT_GE(written.size(), expectedTail.size());
    EXPECT_EQ(lines(written.end() - static_cast<long>(expectedTail.size()), written.end()), expectedTail)
        << c.group << " " << c.playerLines[0];
  }
}
