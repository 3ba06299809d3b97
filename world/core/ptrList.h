#pragma once
// The container of the whole system: a list that owns one heap object per
// element behind an array of pointers. The array grows by the list's step at
// first and then by doubling, so that filling a long list (the words of a long
// line, the lines of a long log) copies each pointer only a few times.
// Elements are only ever appended (or, for lines of text, inserted after a given
// line); nothing is removed, replaced or reordered until the list is destroyed,
// so a pointer from `get` stays valid for the life of the list.
//
// Reads clamp the index: below 0 gives the first element, at or past the end the
// last, and callers rely on this. On an empty list `get` gives the list's own
// stand-in element, set to a default on every call and valid for the life of the
// list, and `copyAt` a default-constructed copy; neither reads outside the array.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>

template <typename element, int growthStep>
class ptrList {
  static_assert(growthStep > 0, "a list grows by a positive step");

 public:
  ptrList() = default;
  ptrList(const ptrList&) = delete;
  ptrList& operator=(const ptrList&) = delete;

  ~ptrList() {
    for (int i = 0; i < itemCount; ++i) delete items[i];
    delete[] items;
  }

  // Takes ownership of an element the caller created with new.
  int add(element* newElement) {
    if (itemCount >= capacity) grow();
    items[itemCount] = newElement;
    return itemCount++;
  }

  int addCopy(const element& value) {
    if (itemCount >= capacity) grow();
    items[itemCount] = new element(value);
    return itemCount++;
  }

  // Makes room for `more` further elements at once, with the capacity that
  // growing one growth after another to hold them would reach, so that filling
  // a long list does not copy its array again at every growth.
  void reserveMore(int more) {
    if (more <= 0 || more > std::numeric_limits<int>::max() - itemCount - step) return;
    const int needed = itemCount + more;
    if (needed <= capacity) return;
    int widened = capacity;
    while (widened < needed) widened = grownFrom(widened);
    widenTo(widened);
  }

  // Puts a copy of `value` at index n + 1, moving the later elements up; returns
  // n + 1, or 0 without a change when n is not the index of an element.
  int insertAfter(int n, const element& value) {
    if (n < 0 || n > itemCount - 1) return 0;
    element** wider = newSlots(capacity + 1);
    for (int i = 0; i <= n; ++i) wider[i] = items[i];
    wider[n + 1] = new element(value);
    for (int i = n + 1; i < itemCount; ++i) wider[i + 1] = items[i];
    delete[] items;
    items = wider;
    ++capacity;
    ++itemCount;
    return n + 1;
  }

  element* get(int i) {
    if (itemCount == 0) {
      // One stand-in serves every read of an empty list; it is reset to a
      // default on each read but never replaced, so no pointer handed out dangles.
      if (emptyListElement) {
        *emptyListElement = element();
      } else {
        emptyListElement = std::make_unique<element>();
      }
      return emptyListElement.get();
    }
    return items[clamped(i)];
  }

  // The element at the clamped index, to read in place without a copy.
  const element& at(int i) const {
    static const element emptyListDefault{};
    if (itemCount == 0) return emptyListDefault;
    return *items[clamped(i)];
  }

  element copyAt(int i) const {
    if (itemCount == 0) return element();
    return *items[clamped(i)];
  }

  int count() const { return itemCount; }
  int slotCount() const { return capacity; }
  // Whether slot i of the array holds no element (slots past the count hold null).
  bool slotIsEmpty(int i) const { return i >= 0 && i < capacity && items[i] == nullptr; }

 private:
  int clamped(int i) const {
    if (i < 0) return 0;
    if (i < itemCount) return i;
    return itemCount - 1;
  }

  static element** newSlots(int slots) {
    element** fresh = new element*[slots];
    for (int i = 0; i < slots; ++i) fresh[i] = nullptr;
    return fresh;
  }

  // The capacity that one growth gives a list of `slots` slots: one step more
  // while the list is small, twice as many once that is more; never past the
  // largest int.
  int grownFrom(int slots) const {
    const long long wider = std::max(static_cast<long long>(slots) + step, 2LL * slots);
    return static_cast<int>(std::min<long long>(wider, std::numeric_limits<int>::max()));
  }

  void grow() { widenTo(grownFrom(capacity)); }

  void widenTo(int slots) {
    element** wider = newSlots(slots);
    for (int i = 0; i < capacity; ++i) wider[i] = items[i];
    delete[] items;
    items = wider;
    capacity = slots;
  }

  element** items = nullptr;
  int itemCount = 0;
  int capacity = 0;
  const int step = growthStep;
  std::unique_ptr<element> emptyListElement;
};

// The list types that hold lines of text and the words of a line.
template <int growthStep>
using textList = ptrList<std::string, growthStep>;

// Appends a copy of every element of `from` to `to`.
template <typename element, int toStep, int fromStep>
void appendCopies(ptrList<element, toStep>& to, const ptrList<element, fromStep>& from) {
  to.reserveMore(from.count());
  for (int i = 0; i < from.count(); ++i) to.addCopy(from.at(i));
}
