#include "generator/leastTargetedOrder.h"

#include <gtest/gtest.h>

#include <random>

#include "world/objects/staticObject.h"

namespace {

// The least-targeted qualifying target by a walk over the list: at most `most`
// targetings, the last (or first) of equals.
int walked(const ptrList<artillery, 3>& targets, int most, equalsTaken equals, const std::vector<bool>& qualifies) {
  int chosen = -1;
  int lowest = most;
  for (int i = 0; i < targets.count(); ++i) {
    const int count = targets.at(i).timesTargeted;
    const bool better = chosen < 0 ? count <= lowest : equals == equalsTaken::last ? count <= lowest : count < lowest;
    if (qualifies[i] && better) {
      chosen = i;
      lowest = count;
    }
  }
  return chosen;
}

}  // namespace

TEST(leastTargetedOrder, choosesWhatAWalkOverTheListChoosesWhileCountsGrow) {
  std::mt19937 random(11);
  for (const equalsTaken equals : {equalsTaken::last, equalsTaken::first}) {
    for (int round = 0; round < 100; ++round) {
      ptrList<artillery, 3> targets;
      const int count = 1 + round % 40;
      for (int i = 0; i < count; ++i) {
        artillery gun;
        gun.x = i;  // the gun's own index, for the test of whether it qualifies
        gun.timesTargeted = static_cast<int>(random() % 3);
        targets.addCopy(gun);
      }
      leastTargetedOrder order(targets, equals);
      for (int step = 0; step < 60; ++step) {
        std::vector<bool> qualifies(count);
        for (int i = 0; i < count; ++i) qualifies[i] = random() % 3 != 0;
        const int most = static_cast<int>(random() % 6);
        const int want = walked(targets, most, equals, qualifies);
        const int got =
            order.first(targets, most, [&](const artillery& gun) { return qualifies[static_cast<int>(gun.x)]; });
        ASSERT_EQ(got, want) << "round " << round << " step " << step;
        // Counts only grow: the chosen one, or any other.
        targets.get(got >= 0 ? got : static_cast<int>(random() % count))->timesTargeted += 1 + random() % 2;
      }
    }
  }
}
