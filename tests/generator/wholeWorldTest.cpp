/*
 * Checks that the whole generation gives the same result every time and stays on the map. The test
 * fills two worlds in the same way, with groups of every class and targets of every kind on both
 * sides, and runs the generation on each. It then compares everything the mission output reads:
 * each plane's waypoints, its briefing lines and its status flags, and the counters and cover
 * flags of ten target lists. It also checks that no random jitter was drawn, that no waypoint
 * after the start lies at (0, 0), that CAP routes stay above ground, and that six mission titles
 * each appear.
 */
#include <gtest/gtest.h>

#include <set>

#include "generator/missionGeneration.h"
#include "generatorWorld.h"

namespace {

// Both sides with groups of every class and targets of every kind: red around
// its airfield at (100000, 150000), blue around its own 60 km east, their tank
// columns in contact between them. The fighters' radius keeps them over their
// own side, so no plan draws a jittered altitude and two runs in one process
// compare.
class wholeWorld : public generatorWorld {
 protected:
  // BD1's 400 km radius from (300000, 250000) and the jabos' 400 km radius reach both sides. The
  // fighters start 1.5 km from their own field, and their 40 km radius keeps them short of the 60
  // km gap.
  static void populate(campaignWorld& w) {
    addGroup(w.redBombers, {"RB1", 2, {110000, 60000, 0}, 60000});
    addGroup(w.blueBombers, {"BD1", 2, {300000, 250000, 0}, 400000, 6000, "Aircraft.Ju-87B-2"});
    for (int g = 1; g <= 9; ++g) {
      addGroup(w.redJabos, {"RJ" + std::to_string(g), 2, {99000, 150000, 0}, 400000});
      addGroup(w.blueJabos, {"BJ" + std::to_string(g), 1, {161000, 150000, 0}, 400000});
    }
    for (int g = 1; g <= 4; ++g) {
      addGroup(w.redFighters, {"RF" + std::to_string(g), 2, {101500, 150000, 0}, 40000});
      addGroup(w.blueFighters, {"BF" + std::to_string(g), 2, {158500, 150000, 0}, 40000});
    }
    // outwards is -1 for red and 1 for blue, so each side's targets lie beyond its field, away
    // from the enemy.
    addSides(w, true, 100000, -1);
    addSides(w, false, 160000, 1);
    // The tank columns at x 125000 and 135000 lie between the two fields, so they are the only
    // contact.
    addColumn(w.redTanks, "TanksR", {125000, 60000, 0}, {125000, 40000, 0});
    addColumn(w.blueTanks, "TanksB", {135000, 60000, 0}, {135000, 80000, 0});
  }

  // One target of each other kind per side, away from the other side.
  static void addSides(campaignWorld& w, bool red, double fieldX, double outwards) {
    // dx is measured away from the other side: a radar at dx 20000 stands at x 80000 for red and
    // at x 180000 for blue.
    auto at = [&](double dx, double y) { return position(fieldX + outwards * dx, y, 0); };
    addSite(red ? w.redAirfields : w.blueAirfields, "airfield", red ? "Field_R" : "Field_B",
            at(0, 150000));
    addObject(red ? w.redRadars : w.blueRadars, red ? "RadarR" : "RadarB", "Radar_1",
              at(20000, 150000));
    addObject(red ? w.redArtillery : w.blueArtillery, red ? "GunR" : "GunB", "Artillery_1",
              at(22000, 152000));
    addSite(red ? w.redFactories : w.blueFactories, "factory", red ? "Works_R" : "Works_B",
            at(10000, 170000));
    addSite(red ? w.redSubcontractors : w.blueSubcontractors, "subcontractor",
            red ? "Shop_R" : "Shop_B", at(15000, 130000));
    addSite(red ? w.redPorts : w.bluePorts, "port", red ? "Port_R" : "Port_B", at(5000, 100000));
    addColumn(red ? w.redShips : w.blueShips, red ? "ShipsR" : "ShipsB", at(0, 20000),
              at(20000, 20000), 2);
    addColumn(red ? w.redVehiclects : w.blueVehiclects, red ? "TrucksR" : "TrucksB",
              at(25000, 200000), at(25000, 220000));
    addColumn(red ? w.redTrains : w.blueTrains, red ? "TrainR" : "TrainB", at(35000, 250000),
              at(45000, 250000));
  }

  // Everything the mission output reads of a plane, and the marks the fighter
  // steps leave.
  static std::vector<std::string> outputOf(const plane& p) {
    std::vector<std::string> text = waypointLines(p);
    for (const std::string& line : p.briefingLines) text.push_back(line);
    // A status line for each plane holds its ordinal and flags, so that a difference in numbering
    // or availability also fails the comparison.
    text.push_back(std::to_string(p.groupOrdinal) + (p.available ? " available" : "") +
                   (p.escorted ? " escorted" : ""));
    return text;
  }

  template <typename visitor>
  static void forEachPlane(campaignWorld& w, visitor visit) {
    // The walk order matches the order in which the generation numbers the groups.
    auto walk = [&](auto& list) {
      for (int i = 0; i < list.count(); ++i) visit(*list.get(i));
    };
    walk(w.redBombers);
    walk(w.blueBombers);
    walk(w.redJabos);
    walk(w.blueJabos);
    walk(w.redFighters);
    walk(w.blueFighters);
  }

  static std::vector<std::string> everything(campaignWorld& w) {
    std::vector<std::string> text;
    forEachPlane(w, [&](const plane& p) {
      const std::vector<std::string> own = outputOf(p);
      text.insert(text.end(), own.begin(), own.end());
    });
    // Only these ten lists are compared. Their counters record how often each target was picked
    // and whether it is covered.
    auto counters = [&](const auto& list) {
      for (int i = 0; i < list.count(); ++i) {
        text.push_back(std::to_string(list.at(i).timesTargeted) +
                       (list.at(i).covered ? " covered" : ""));
      }
    };
    counters(w.redAirfields);
    counters(w.blueAirfields);
    counters(w.redRadars);
    counters(w.blueRadars);
    counters(w.redArtillery);
    counters(w.blueArtillery);
    counters(w.redTanks);
    counters(w.blueTanks);
    counters(w.redPorts);
    counters(w.bluePorts);
    return text;
  }

  playerRecord player;
};

}  // namespace

TEST_F(wholeWorld, theSameWorldGivesTheSamePlansAndNoneLeadsToTheMapsCorner) {
  populate(world);
  player.squadron = "RF2";
  player.flightNumber = 1;
  player.flightPosition = 2;
  // The count of jitter calls must not change during the run, because a jittered altitude could
  // make the two runs differ.
  const int jitterBefore = jitterCallCount();

  generateMissions(world, player);

  EXPECT_EQ(jitterCallCount(), jitterBefore);
  // The second world is read from the same state file and filled in the same way, so any
  // difference comes from the generation itself.
  campaignWorld again("VORNMission.state");
  populate(again);
  generateMissions(again, player);
  EXPECT_EQ(everything(again), everything(world));

  std::set<std::string> titles;
  forEachPlane(world, [&](const plane& p) {
    if (p.groupOrdinal == 0) return;
    titles.insert(p.briefingLines[0]);
    // Waypoints from 1 to the last one must never be (0, 0), the map's corner.
    for (int k = 1; k <= p.lastWaypoint(); ++k) {
      EXPECT_FALSE(p.waypoints[k].x == 0 && p.waypoints[k].y == 0) << p.groupName << " " << k;
    }
    if (p.briefingLines[0] == "Mission: CAP") {
      for (int k = 5; k <= 16; ++k) EXPECT_GT(p.waypoints[k].z, 0) << p.groupName << " " << k;
    }
  });
  for (const char* title : {"Mission: CAS", "Mission: INTERDICTION", "Mission: ANTI SHIP",
                            "Mission: STRIKE", "Mission: INTERCEPTION", "Mission: CAP"}) {
    // The titles are a set, so a count of 1 only shows that at least one group got this mission.
    EXPECT_EQ(titles.count(title), 1u) << title;
  }
}
