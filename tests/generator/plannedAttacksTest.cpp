#include <gtest/gtest.h>

#include <vector>

#include "generator/plannedAttacks.h"
#include "handMadePlans.h"

namespace {

// Appends a group of one plane whose plan attacks `attack` at waypoint 6 and,
// when `second` is given, once more at waypoint 7.
void addPlan(ptrList<bomber, 3>& list, const position& attack, const position* second = nullptr) {
  bomber b;
  b.groupName = "B" + std::to_string(list.count());
  b.waypoints[0] = position(100000, 100000, 0);
  giveAttackPlan(b, {attack.x, attack.y + 10000, 3000}, attack);
  if (second) {
    b.waypoints[7] = *second;
    b.waypointKinds[7] = "GATTACK_TARG";
  }
  list.addCopy(b);
}

std::vector<std::string> visitedNear(const plannedAttacks& attacks, const position& where,
                                     double radius) {
  std::vector<std::string> seen;
  attacks.forEachNear(where, radius, [&seen](const plane& p, const position& attack) {
    seen.push_back(p.groupName + " " + std::to_string(static_cast<int>(attack.x)));
  });
  return seen;
}

}  // namespace

// The point stands near the corner of four squares of the map; the attacks
// around it lie in all four, and a look near it finds them in list order.
TEST(plannedAttacks, attacksAroundAPointAreFoundAcrossSquaresInListOrder) {
  const position where{20100, 20100, 0};
  const position far{60000, 60000, 2000};
  const position nearAfterFar{20400, 20100, 2000};
  ptrList<bomber, 3> list;
  addPlan(list, {19750, 20100, 2000});  // B0: 350 m west, in the square to the west
  list.addCopy(bomber());               // B1 has no plan
  addPlan(list, {19800, 19800, 2000});  // B2: 424 m south-west, in the square diagonally
  addPlan(list, {20100, 20600, 2000});  // B3: 500 m north, not less than 500 m
  addPlan(list, far, &nearAfterFar);    // B4: its second attack 300 m east
  addPlan(list, {20100, 19700, 2000});  // B5: 400 m south, in the square to the south

  const plannedAttacks attacks(list);

  EXPECT_EQ(attacks.firstAttack(1), -1);
  EXPECT_EQ(attacks.firstAttack(4), 6);
  EXPECT_EQ(visitedNear(attacks, where, 500),
            std::vector<std::string>({"B0 19750", "B2 19800", "B4 20400", "B5 20100"}));
  EXPECT_EQ(visitedNear(attacks, where, 5000),
            std::vector<std::string>({"B0 19750", "B2 19800", "B3 20100", "B4 20400", "B5 20100"}));

  auto anyAttack = [](const plane&, const position&) { return true; };
  EXPECT_EQ(attacks.firstNear(where, 500, anyAttack), list.get(0));
  // A plan cut short before its attack by a waypoint at the origin, after the
  // gathering, no longer attacks there.
  list.get(0)->waypoints[3] = position(0, 0, 0);
  EXPECT_EQ(attacks.firstNear(where, 500, anyAttack), list.get(2));
  auto notB2 = [&list](const plane& p, const position&) { return &p != list.get(2); };
  EXPECT_EQ(attacks.firstNear(where, 500, notB2), list.get(4));
}
