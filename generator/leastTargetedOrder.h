#pragma once
// The targets of one list ordered by how often they have been targeted, fewest
// first and, among equals, the last in the list first (or the first, as the
// choice has it): the order in which a choice of "the least-targeted target that
// qualifies" meets its candidates, so that it looks at a few instead of the
// whole list.
//
// Within a generation a target's count only grows. The order is made once and
// an entry whose count has grown since is moved to its place when it is met,
// so the order is never stale where it is read.
#include <set>
#include <utility>

#include "world/core/ptrList.h"

enum class equalsTaken { last, first };

class leastTargetedOrder {
 public:
  template <typename targetKind, int step>
  leastTargetedOrder(const ptrList<targetKind, step>& targets, equalsTaken equals)
      : sign(equals == equalsTaken::last ? -1 : 1) {
    for (int i = 0; i < targets.count(); ++i) order.emplace(targets.at(i).timesTargeted, sign * i);
  }

  // The index of the first target, in that order, whose count is at most `most`
  // and that `qualifies`; -1 when there is none.
  template <typename targetKind, int step, typename test>
  int first(const ptrList<targetKind, step>& targets, int most, test qualifies) {
    for (auto entry = order.begin(); entry != order.end();) {
      const int index = sign * entry->second;
      const int count = targets.at(index).timesTargeted;
      if (count != entry->first) {
        // Its count has grown: it moves further on, and the walk goes on with
        // whatever follows its old place now, which may be the entry itself.
        const std::pair<int, int> old = *entry;
        order.erase(entry);
        order.emplace(count, sign * index);
        entry = order.upper_bound(old);
        continue;
      }
      if (count > most) return -1;
      if (qualifies(targets.at(index))) return index;
      ++entry;
    }
    return -1;
  }

 private:
  int sign;                              // -1 takes the last of equals first
  std::set<std::pair<int, int>> order;  // (count, sign * index)
};
