#pragma once
// What a patrol step keeps of the own objects it chooses among, so that its
// attempts do not rank and search the whole list again and again: where each
// name stands in the list, and the choice of the step's ranking.
//
// Names never change during a generation. A ranking reads the enemy's counters,
// which only bomber and jabo steps change, and the objects' covered flags, which
// only patrols change: a patrol that covers or uncovers an object drops the
// choice, and every list walk starts with an empty table.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct patrolChoice {
  std::string name;
  int count = 0;
  int rankedIndex = 0;  // the element that last replaced the choice while ranking
};

struct patrolTable {
  // The indices of the elements of each name, in list order; filled at first use.
  std::unordered_map<std::string, std::vector<int>> byName;
  bool named = false;
  // The ranking's choice; see the patrol steps for what it is on each list.
  std::optional<patrolChoice> choice;
};
