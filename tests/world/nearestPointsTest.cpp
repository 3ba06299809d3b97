/*
 * Checks nearestPoints against a brute-force walk over random point sets and queries. The search's
 * id and distance must match the walk's, including which of several equally near points it picks
 * and the result when no point passes the filter.
 */
#include "world/map/nearestPoints.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace {

// The point a walk over all of them in number order keeps: the nearest that
// passes, the first of equals.
int walked(const std::vector<position>& points, const position& from, const std::vector<bool>& passes,
           double& distance) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (!passes[i]) continue;
    const double d = planarDistance(from, points[i]);
    // Only a strictly smaller distance replaces the best, so among equal distances the lowest
    // index wins; best stays -1 when nothing passes.
    if (best < 0 || d < distance) {
      best = i;
      distance = d;
    }
  }
  return best;
}

}  // namespace

TEST(nearestPoints, findsWhatAWalkOverAllPointsFinds) {
  // A fixed seed makes each failing round and query reproducible.
  std::mt19937 random(7);
  // Points on a coarse lattice (so that ties and points on square edges come
  // often), some far away, and queries anywhere, also far off every square.
  std::uniform_int_distribution<int> lattice(-40, 40);
  // Lattice steps of 2500 are half the 5000 the search is built with.
  std::uniform_real_distribution<double> anywhere(-500000, 500000);
  for (int round = 0; round < 200; ++round) {
    nearestPoints search(5000);
    std::vector<position> points;
    const int count = 1 + round % 60;
    for (int i = 0; i < count; ++i) {
      // Every seventh point (i % 7 == 3) is scattered over ±500000, off the lattice.
      const position p = i % 7 == 3 ? position(anywhere(random), anywhere(random), 0)
                                    : position(2500.0 * lattice(random), 2500.0 * lattice(random), 0);
      points.push_back(p);
      search.add(i, p);
    }
    for (int q = 0; q < 30; ++q) {
      const position from = q % 3 == 0 ? position(anywhere(random), anywhere(random), 0)
                                       : position(2500.0 * lattice(random), 2500.0 * lattice(random), 0);
      std::vector<bool> passes(points.size());
      // Each point passes with probability 3/4, except that every fifth query lets all points
      // pass.
      for (std::size_t i = 0; i < passes.size(); ++i) passes[i] = (random() % 4) != 0 || q % 5 == 0;
      double expected = 0;
      double distance = 0;
      const int want = walked(points, from, passes, expected);
      const int got = search.nearest(from, [&passes](int id) { return passes[id]; }, distance);
      ASSERT_EQ(got, want) << "round " << round << " query " << q;
      if (want >= 0) {
        // Exact equality, not DOUBLE_EQ: the search must return the very value planarDistance
        // gives.
        ASSERT_EQ(distance, expected);
      }
    }
  }
}

// A point at 1e12, one at infinity, and a query from 1e15 away. Only the id is compared with the
// walk's here.
TEST(nearestPoints, pointsOffAnySaneMapAreWalkedOver) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    position far;
    position from;
  } cases[] = {
      {{1e12, 0, 0}, {0, 0, 0}},
      {{inf, 0, 0}, {10, 0, 0}},
      {{0, 1000, 0}, {1e15, 0, 0}},
  };
  for (const auto& c : cases) {
    nearestPoints search(5000);
    search.add(0, c.far);
    search.add(1, position(3000, 4000, 0));
    std::vector<position> points = {c.far, position(3000, 4000, 0)};
    double expected = 0;
    double distance = 0;
    const int want = walked(points, c.from, {true, true}, expected);
    EXPECT_EQ(search.nearest(c.from, [](int) { return true; }, distance), want);
  }
}
