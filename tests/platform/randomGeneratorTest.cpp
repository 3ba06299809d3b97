/*
 * Tests randomGenerator as a seeded sequence. Each seed yields fixed first values, reseeding
 * restarts from the first value, and skip(n) leaves the state exactly as n calls to next would.
 */
#include "platform/randomGenerator.h"

#include <gtest/gtest.h>

#include <vector>

TEST(randomGenerator, givesTheWindowsRuntimeSequenceForEachSeed) {
  const struct {
    std::uint32_t seed;
    std::vector<int> first;
  } cases[] = {
      {0, {38, 7719, 21238, 2437, 8855, 11797}},
      {1, {41, 18467, 6334, 26500, 19169, 15724}},
      {2, {45, 29216, 24198, 17795, 29484, 19650}},
      {12345, {7584, 19164, 25795, 22125, 5828, 23405}},
      {0xFFFFFFFFu, {35, 29739, 3374, 11141, 31308, 7870}},
  };
  // Each seed gets a fresh generator, and its first six values are compared in order.
  for (const auto& c : cases) {
    randomGenerator generator(c.seed);
    for (int expected : c.first) EXPECT_EQ(generator.next(), expected) << c.seed;
  }
}

TEST(randomGenerator, reseedingStartsTheSequenceAgain) {
  randomGenerator generator(7);
  const int first = generator.next();
  generator.next();
  generator.seed(7);
  EXPECT_EQ(generator.next(), first);
}

TEST(randomGenerator, skippingEqualsDrawingAndDroppingTheValues) {
  // The counts run from zero up to 2^20, so skip is checked over long jumps; after each jump the
  // next three values are compared.
  for (std::uint64_t draws : {0ull, 1ull, 2ull, 3ull, 17ull, 1000ull, 65537ull, 1ull << 20}) {
    randomGenerator drawn(99);
    for (std::uint64_t i = 0; i < draws; ++i) drawn.next();
    randomGenerator skipped(99);
    skipped.skip(draws);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(skipped.next(), drawn.next()) << draws;
  }
  // The state has period 2^32: skipping a whole period changes nothing.
  randomGenerator generator(5);
  randomGenerator reference(5);
  generator.skip(1ull << 32);
  EXPECT_EQ(generator.next(), reference.next());
}
