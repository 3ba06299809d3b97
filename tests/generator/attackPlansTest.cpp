#include "generator/attackPlans.h"

#include <gtest/gtest.h>

#include <functional>

#include "generator/generationRun.h"
#include "generator/playerBriefingLines.h"
#include "generatorWorld.h"

namespace {

class attackPlans : public generatorWorld {
 protected:
  playerRecord player;
};

// The leader's climb is the one place where the plan form reaches the player's
// briefing: each form on each side it can fly, against a column unit or a fixed
// target 50 km east of home.
TEST_F(attackPlans, theLeaderClimbsToTheApproachInFeetForRedAndMetresForBlue) {
  addColumn(world.blueTanks, "BT", {150000, 100000, 0}, {150000, 130000, 0});
  const tank& unit = world.blueTanks.at(0);
  const position site(150000, 100000, 0);
  struct row {
    const char* plan;
    missionSide side;
    std::function<double(plane&)> fly;  // the plan, giving its attack altitude
    const char* climb;
  };
  const row rows[] = {
      {"bombers' level column attack", missionSide::red,
       [&](plane& p) { planColumnAttack(p, unit, attackForm::level); return 300.0; }, "984"},
      {"bombers' level column attack", missionSide::blue,
       [&](plane& p) { planColumnAttack(p, unit, attackForm::level); return 300.0; }, "300"},
      {"dive on a column", missionSide::blue,
       [&](plane& p) { planColumnAttack(p, unit, attackForm::dive); return 4000.0; }, "4000"},
      {"jabos' column attack", missionSide::red, [&](plane& p) { planJaboColumnAttack(p, unit); return 300.0; },
       "984"},
      {"jabos' column attack", missionSide::blue, [&](plane& p) { planJaboColumnAttack(p, unit); return 300.0; },
       "300"},
      {"dive strike", missionSide::blue,
       [&](plane& p) { planBomberDiveStrike(p, site, "Static1"); return 4000.0; }, "4000"},
      {"jabos' strike", missionSide::red, [&](plane& p) { planJaboStrike(p, site, ""); return 300.0; }, "984"},
      {"jabos' strike", missionSide::blue, [&](plane& p) { planJaboStrike(p, site, "Static1"); return 300.0; },
       "300"},
      {"bombers' level strike", missionSide::red, [&](plane& p) { return planBomberStrike(p, site); }, nullptr},
      {"bombers' level strike", missionSide::blue, [&](plane& p) { return planBomberStrike(p, site); }, nullptr},
  };
  for (const row& r : rows) {
    ptrList<bomber, 3> groups;
    addGroup(groups, {"G1"});
    generationRun run(world, player);
    run.startList(groups, r.side);
    const double altitude = r.fly(run.current());
    EXPECT_EQ(run.current().waypoints[5].z, altitude) << r.plan;
    // The level strike's altitude is drawn; its climb names what was drawn.
    const std::string climb = r.climb ? r.climb
                              : r.side == missionSide::red ? wholeFeet(altitude)
                                                           : wholeMetres(altitude);
    const takeOffOrder order = climbToApproach(run);
    EXPECT_EQ(order.family, takeOffFamily::climb) << r.plan;
    EXPECT_EQ(order.altitude, climb) << r.plan << (r.side == missionSide::red ? ", red" : ", blue");
  }
}

}  // namespace
