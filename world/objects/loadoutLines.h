#pragma once
// The whole "Detonator" and "Belt" lines of an air group, as slots with a count.
#include <array>
#include <string>

#include "world/core/noString.h"

struct detonatorLines {
  static constexpr int capacity = 5;
  std::array<std::string, capacity> lines = noStrings<capacity>();
  int count = 0;
};

struct beltLines {
  static constexpr int capacity = 10;
  std::array<std::string, capacity> lines = noStrings<capacity>();
  int count = 0;
};
