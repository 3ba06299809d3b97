#include "platform/randomGenerator.h"

namespace {
constexpr std::uint32_t multiplier = 214013u;
constexpr std::uint32_t increment = 2531011u;
}  // namespace

randomGenerator::randomGenerator(std::uint32_t seed) : state(seed) {}

void randomGenerator::seed(std::uint32_t seed) { state = seed; }

int randomGenerator::next() {
  state = state * multiplier + increment;
  return static_cast<int>((state >> 16) & largest);
}

void randomGenerator::skip(std::uint64_t draws) {
  // One draw is the map x -> a*x + c (mod 2^32); the map of 2^k draws is that
  // map composed with itself k times, so any count takes at most 64 squarings.
  std::uint32_t stepMultiplier = multiplier;
  std::uint32_t stepIncrement = increment;
  std::uint32_t totalMultiplier = 1u;
  std::uint32_t totalIncrement = 0u;
  while (draws > 0) {
    if (draws & 1u) {
      totalMultiplier = totalMultiplier * stepMultiplier;
      totalIncrement = totalIncrement * stepMultiplier + stepIncrement;
    }
    stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
    stepMultiplier = stepMultiplier * stepMultiplier;
    draws >>= 1;
  }
  state = state * totalMultiplier + totalIncrement;
}
