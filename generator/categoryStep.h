#pragma once
// A category step of mission generation and the three cycles of them: one for
// the bomber lists, one for the jabo lists, one for the fighter lists. The walk
// offers the current group each step of its list's cycle in turn.
#include <array>

#include "generator/generationRun.h"

struct categoryStep {
  // The number of elements of the step's principal target list: 0 skips the
  // step, otherwise the step makes that many attempts.
  int (*principalCount)(generationRun& run);
  // Attempt k for the current group. Either the step assigns a mission to the
  // group (and the walk moves on to the next group) and true is returned, or
  // nothing changes and false is returned.
  bool (*attempt)(generationRun& run, int k);
};

using categoryCycle = std::array<categoryStep, 11>;

const categoryCycle& bomberCycle();
const categoryCycle& jaboCycle();
const categoryCycle& fighterCycle();
