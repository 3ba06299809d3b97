#pragma once
// What a patrol step keeps of the own objects it chooses among, so that its
// attempts do not rank the whole list again and again: the choice of the step's
// ranking.
//
// A ranking reads the enemy's counters, which only bomber and jabo steps change,
// and the objects' covered flags, which only patrols change: a patrol that covers
// or uncovers an object drops the choice, and every list walk starts with an
// empty table.
#include <optional>
#include <string>

struct patrolChoice {
  std::string name;
  int count = 0;
  int rankedIndex = 0;  // the element that last replaced the choice while ranking
};

struct patrolTable {
  // The ranking's choice; see the patrol steps for what it is on each list.
  std::optional<patrolChoice> choice;
};
