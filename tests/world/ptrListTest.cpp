/*
 * Tests ptrList, a list whose elements keep their addresses. It covers growth by the template step
 * and then by doubling, room reserved ahead, clamped reads, and default values from an empty list.
 * It also covers insertion after an element and deletion of added objects through their own
 * destructors.
 */
#include "world/core/ptrList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/objects/plane.h"

namespace {
template <int step>
std::vector<std::string> contents(ptrList<std::string, step>& list) {
  std::vector<std::string> all;
  for (int i = 0; i < list.count(); ++i) all.push_back(*list.get(i));
  return all;
}
}  // namespace

TEST(ptrList, aNewListHoldsNothingAndHasNoArray) {
  ptrList<int, 5> list;
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.slotCount(), 0);
}

TEST(ptrList, growsByItsStepThenByDoublingAndKeepsFreeSlotsEmpty) {
  const struct {
    int adds;
    int capacity;
  } rows[] = {{1, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 12}, {12, 12}, {13, 24}, {100, 192}};
  for (const auto& row : rows) {
    ptrList<int, 3> list;
    for (int i = 0; i < row.adds; ++i) list.addCopy(i);
    EXPECT_EQ(list.count(), row.adds);
    EXPECT_EQ(list.slotCount(), row.capacity) << row.adds;
    for (int slot = row.adds; slot < row.capacity; ++slot) EXPECT_TRUE(list.slotIsEmpty(slot));
    for (int i = 0; i < row.adds; ++i) EXPECT_EQ(list.copyAt(i), i);
  }
}

TEST(ptrList, roomMadeAheadIsWhatGrowingOneGrowthAfterAnotherWouldReach) {
  const struct {
    int before;
    int more;
    int capacity;
  } rows[] = {{0, 0, 0},  {0, 1, 3},   {0, 7, 12}, {2, 1, 3},  {2, 2, 6},
              {4, 8, 12}, {4, 9, 24}, {5, -1, 6}, {0, 100, 192}};
  for (const auto& row : rows) {
    ptrList<int, 3> list;
    for (int i = 0; i < row.before; ++i) list.addCopy(i);
    list.reserveMore(row.more);
    EXPECT_EQ(list.slotCount(), row.capacity) << row.before << " + " << row.more;
    for (int i = row.before; i < row.before + row.more; ++i) list.addCopy(i);
    EXPECT_EQ(list.slotCount(), row.capacity) << row.before << " + " << row.more;
    for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list.copyAt(i), i);
  }
}

TEST(ptrList, readsClampTheIndexIntoRange) {
  ptrList<std::string, 2> list;
  list.addCopy("a");
  list.addCopy("b");
  list.addCopy("c");
  const struct {
    int index;
    const char* expected;
  } rows[] = {{-1, "a"}, {0, "a"}, {1, "b"}, {2, "c"}, {3, "c"}, {1000, "c"}, {-1000, "a"}};
  for (const auto& row : rows) {
    EXPECT_EQ(*list.get(row.index), row.expected) << row.index;
    EXPECT_EQ(list.copyAt(row.index), row.expected) << row.index;
  }
}

TEST(ptrList, getChangesTheElementInPlaceAndCopyAtDoesNot) {
  ptrList<std::string, 5> list;
  list.addCopy("a");
  *list.get(0) = "changed";
  std::string copy = list.copyAt(0);
  copy = "not stored";
  // Changing the string copyAt returned left the stored one as the write through get had set it.
  EXPECT_EQ(list.copyAt(0), "changed");

  ptrList<bool, 5> flags;
  flags.addCopy(false);
  *flags.get(0) = true;
  EXPECT_TRUE(flags.copyAt(0));
}

TEST(ptrList, anEmptyListGivesDefaultsWithoutReadingOutsideItsArray) {
  ptrList<std::string, 5> texts;
  EXPECT_EQ(texts.copyAt(0), "");
  EXPECT_EQ(*texts.get(7), "");
  *texts.get(0) = "written through";
  EXPECT_EQ(texts.count(), 0);

  ptrList<int, 5> numbers;
  EXPECT_EQ(numbers.copyAt(-3), 0);
  EXPECT_EQ(*numbers.get(3), 0);

  ptrList<fighter, 3> fighters;
  EXPECT_EQ(fighters.copyAt(0).typeTag, "fighter");
  EXPECT_EQ(fighters.get(0)->typeTag, "fighter");
}

TEST(ptrList, pointersFromAnEmptyListStayValidAndEachReadStartsFromADefault) {
  ptrList<std::string, 5> texts;
  std::string* first = texts.get(0);
  *first = "written through";
  std::string* second = texts.get(4);
  EXPECT_EQ(*second, "");
  // On an empty list every get returns the same default object, reset on each call, so the text
  // written through first is gone after the next get.
  EXPECT_EQ(first, second);
  *first = "written again";
  EXPECT_EQ(*second, "written again");

  ptrList<fighter, 3> fighters;
  fighter* leader = fighters.get(0);
  leader->groupName = "changed";
  // The shared default object is reset on each get, so the earlier change to groupName is lost
  // while leader still points at a fighter.
  EXPECT_EQ(fighters.get(0)->groupName, "NoString");
  EXPECT_EQ(leader->typeTag, "fighter");
}

TEST(ptrList, insertAfterPlacesACopyAfterAnExistingElementOnly) {
  const struct {
    std::vector<std::string> before;
    int after;
    int result;
    std::vector<std::string> expected;
  } rows[] = {
      {{"a"}, 0, 1, {"a", "x"}},
      {{"a"}, 1, 0, {"a"}},
      {{"a"}, -1, 0, {"a"}},
      {{}, 0, 0, {}},
      {{"a", "b", "c"}, 1, 2, {"a", "b", "x", "c"}},
      {{"a", "b", "c"}, 2, 3, {"a", "b", "c", "x"}},
  };
  for (const auto& row : rows) {
    ptrList<std::string, 20> list;
    for (const auto& text : row.before) list.addCopy(text);
    // insertAfter returns the new element's index, or 0 when the given index is not an element. A
    // real insertion always returns at least 1.
    EXPECT_EQ(list.insertAfter(row.after, "x"), row.result);
    EXPECT_EQ(contents(list), row.expected);
  }
}

TEST(ptrList, insertionWidensTheArrayByOneSlotAndTheNextAddUsesIt) {
  ptrList<std::string, 20> list;
  list.addCopy("a");
  list.addCopy("b");
  list.addCopy("c");
  ASSERT_EQ(list.slotCount(), 20);
  list.insertAfter(0, "x");
  // Although 17 of the 20 slots are free, the insertion widens the array to 21, and the next add
  // fills that slot without growing.
  EXPECT_EQ(list.slotCount(), 21);
  EXPECT_EQ(list.count(), 4);
  list.addCopy("d");
  EXPECT_EQ(list.slotCount(), 21);
  EXPECT_EQ(contents(list), (std::vector<std::string>{"a", "x", "b", "c", "d"}));
}

TEST(ptrList, elementsNeverMoveWhenTheListGrows) {
  ptrList<std::string, 2> list;
  list.addCopy("first");
  const std::string* first = list.get(0);
  for (int i = 0; i < 50; ++i) list.addCopy("more");
  list.insertAfter(10, "inserted");
  EXPECT_EQ(list.get(0), first);
  EXPECT_EQ(*first, "first");
}

namespace {
int probesDestroyed = 0;
struct destructionProbe : fighter {
  ~destructionProbe() override { ++probesDestroyed; }
};
}  // namespace

TEST(ptrList, destroysEachGameObjectAsItsOwnClass) {
  probesDestroyed = 0;
  {
    ptrList<fighter, 3> list;
    for (int i = 0; i < 4; ++i) list.add(new destructionProbe);
    // Four probes are passed in by pointer and one plain fighter is copied in. Only the probes
    // count, each deleted through its own destructor when the list leaves scope.
    list.addCopy(fighter());
  }
  EXPECT_EQ(probesDestroyed, 4);
}
