#pragma once
// Pseudo-random numbers with the sequence of the Windows C runtime's srand/rand,
// computed by our own code so that every platform draws the same numbers: the
// weather and the attack-altitude jitter repeat from run to run and machine to
// machine. Each user keeps its own generator; there is no shared state.
#include <cstdint>

class randomGenerator {
 public:
  // The largest value `next` gives (the runtime's RAND_MAX).
  static constexpr int largest = 0x7FFF;

  // Seeded as srand(seed) seeds the runtime's generator.
  explicit randomGenerator(std::uint32_t seed = 1);

  void seed(std::uint32_t seed);
  // The next value, 0 to `largest`, as rand() gives it.
  int next();
  // Advances by `draws` values without computing them (the same as `draws` calls
  // of `next` whose results are dropped), in a few steps whatever the count.
  void skip(std::uint64_t draws);

 private:
  std::uint32_t state;
};
