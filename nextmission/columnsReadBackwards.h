#pragma once
// The names of the ground columns that lost units, for finding in a unit name
// every column whose name ends at a given character of it
// (nextmission/evaluateKillLog.cpp).
#include <cstddef>
#include <string>
#include <vector>

// The columns' names read backwards, in a trie whose runs of single children are
// joined into one edge: it holds at most two nodes per column however long the
// names, and a walk back from one character of a unit name meets every column
// that ends there while passing each character before it at most once. The
// nodes, with their links to children and siblings, lie in one array, so that a
// walk through a long chain of columns stays in a small part of memory.
class columnsReadBackwards {
 public:
  // `name` must outlive the trie: its edges are read from the name in place.
  // `column` is what a walk hands on for this name.
  void add(const std::string& name, int column) {
    int at = 0;
    std::size_t read = 0;  // characters of the name, from its end, that the path to `at` spells
    while (read < name.size()) {
      const int child = childBy(at, backwards(name, read));
      if (child < 0) {
        at = newChild(at, name, read, name.size() - read);
        break;
      }
      const std::size_t shared = sharedLength(nodes[child], name, read);
      if (shared < nodes[child].length) {
        // The name leaves the edge inside it: the edge is split where they part,
        // its first part taking its place among the siblings.
        const int split = newNode(*nodes[child].text, nodes[child].from, shared);
        nodes[split].nextSibling = nodes[child].nextSibling;
        replaceChild(at, child, split);
        nodes[child].from += shared;
        nodes[child].length -= shared;
        nodes[child].first = backwards(*nodes[child].text, nodes[child].from);
        nodes[child].nextSibling = -1;
        nodes[split].firstChild = child;
        at = split;
      } else {
        at = child;
      }
      read += shared;
    }
    nodes[at].column = column;
  }

  // Hands `meet` every column whose name ends at `unit[end]`.
  template <typename meeting>
  void forEachEndingAt(const std::string& unit, std::size_t end, meeting meet) const {
    const std::size_t available = end + 1;
    int at = 0;
    std::size_t read = 0;  // the next character is unit[end - read]
    for (;;) {
      if (nodes[at].column >= 0) meet(nodes[at].column);
      if (read == available) return;
      const int child = childBy(at, unit[end - read]);
      if (child < 0) return;
      const node& edge = nodes[child];
      if (edge.length > available - read) return;
      for (std::size_t i = 1; i < edge.length; ++i) {
        if (unit[end - read - i] != backwards(*edge.text, edge.from + i)) return;
      }
      read += edge.length;
      at = child;
    }
  }

 private:
  // The edge into a node spells `length` characters of `text` read backwards,
  // from the `from`-th character before its end; `first` is the first of them.
  struct node {
    const std::string* text = nullptr;
    std::size_t from = 0;
    std::size_t length = 0;
    int column = -1;
    int firstChild = -1;
    int nextSibling = -1;
    char first = 0;
  };

  static char backwards(const std::string& text, std::size_t k) { return text[text.size() - 1 - k]; }

  // The child of `parent` whose edge begins with `c`; -1 when none does.
  int childBy(int parent, char c) const {
    int child = nodes[parent].firstChild;
    while (child >= 0 && nodes[child].first != c) child = nodes[child].nextSibling;
    return child;
  }

  void replaceChild(int parent, int old, int replacement) {
    if (nodes[parent].firstChild == old) {
      nodes[parent].firstChild = replacement;
      return;
    }
    int before = nodes[parent].firstChild;
    while (nodes[before].nextSibling != old) before = nodes[before].nextSibling;
    nodes[before].nextSibling = replacement;
  }

  // How many characters of the edge the name, read backwards from `read`, spells
  // too. The first is the one the edge was found by: an edge of one character
  // does not send the step to the name it was read from, elsewhere in memory.
  static std::size_t sharedLength(const node& edge, const std::string& name, std::size_t read) {
    std::size_t shared = 1;
    while (shared < edge.length && read + shared < name.size() &&
           backwards(*edge.text, edge.from + shared) == backwards(name, read + shared)) {
      ++shared;
    }
    return shared;
  }

  int newNode(const std::string& text, std::size_t from, std::size_t length) {
    node made;
    made.text = &text;
    made.from = from;
    made.length = length;
    made.first = backwards(text, from);
    nodes.push_back(made);
    return static_cast<int>(nodes.size()) - 1;
  }

  int newChild(int parent, const std::string& text, std::size_t from, std::size_t length) {
    const int child = newNode(text, from, length);
    nodes[child].nextSibling = nodes[parent].firstChild;
    nodes[parent].firstChild = child;
    return child;
  }

  std::vector<node> nodes = std::vector<node>(1);  // the root first
};
