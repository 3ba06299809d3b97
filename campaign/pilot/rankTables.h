#pragma once
// The nations a pilot can fly for without typing a rank table: each with its
// abbreviation, its side, seven rank titles from the highest down and the two
// texts the nation menu prints when it is chosen.
#include <array>
#include <string>

struct builtInNation {
  static constexpr int rankCount = 7;

  const char* nation;
  const char* side;
  std::array<const char*, rankCount> ranks;
  const char* chosenText;
  const char* rankText;
};

constexpr int builtInNationCount = 5;

// Menu choice n (1 to 5) is entry n - 1.
const std::array<builtInNation, builtInNationCount>& builtInNations();
