#pragma once
// Text files and lines as lists: the whole file as its lines, a line as its words.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fileCache.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/core/ptrList.h"

// Whether the word occurs anywhere in the line (case matters): the way mission
// lines are recognised throughout.
inline bool lineContains(const std::string& line, const std::string& word) {
  return line.find(word) != std::string::npos;
}
// The same for a word given as a literal, without making a string of it first.
inline bool lineContains(const std::string& line, const char* word) { return line.find(word) != std::string::npos; }

// A file's lines as the file cache keeps them, read in place without a copy: the
// reads of a list of lines (`ptrList`), the index clamped the same way.
class textView {
 public:
  textView() = default;
  explicit textView(std::shared_ptr<const textFileLines> kept) : kept(std::move(kept)) {}

  // False when the file is missing (an empty file is there).
  bool opened() const { return kept != nullptr; }
  int count() const { return kept ? static_cast<int>(std::min<std::size_t>(kept->size(), 1u << 30)) : 0; }
  const std::string& at(int i) const {
    static const std::string none;
    const int n = count();
    if (n == 0) return none;
    return (*kept)[static_cast<std::size_t>(i < 0 ? 0 : i < n ? i : n - 1)];
  }
  std::string copyAt(int i) const { return at(i); }

 private:
  std::shared_ptr<const textFileLines> kept;
};

// Appends a copy of every line to `lines`.
template <int step>
void appendCopies(ptrList<std::string, step>& lines, const textView& view) {
  lines.reserveMore(view.count());
  for (int i = 0; i < view.count(); ++i) lines.addCopy(view.at(i));
}

// Appends every line of the file; false when it is missing (an empty file is
// there and adds nothing).
template <int step>
bool readTextLines(const std::string& path, ptrList<std::string, step>& lines) {
  const textView view(cachedTextLines(path));
  if (!view.opened()) return false;
  appendCopies(lines, view);
  return true;
}

// Hands the start and length of each word of the line, split on white space, to `take`.
template <typename taking>
void forEachWord(const std::string& line, taking take) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isWhiteSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isWhiteSpace(line[i])) ++i;
    if (i > start) take(start, i - start);
  }
}

// The words of a line, split on white space, seen in the line itself: for a
// reader that takes each word once, so that no word is copied that is not kept.
// The line must outlive the words; reads clamp the index as a list's do.
class wordViews {
 public:
  void split(const std::string& line) {
    words.clear();
    forEachWord(line, [&](std::size_t start, std::size_t length) {
      words.emplace_back(line.data() + start, length);
    });
  }
  int count() const { return static_cast<int>(words.size()); }
  std::string copyAt(int i) const {
    if (words.empty()) return std::string();
    const int n = count();
    return std::string(words[static_cast<std::size_t>(i < 0 ? 0 : i < n ? i : n - 1)]);
  }
  bool is(int i, const std::string& word) const { return i >= 0 && i < count() && words[i] == word; }

 private:
  std::vector<std::string_view> words;
};

// Appends the words of a line, split on white space.
template <int step>
void splitWords(const std::string& line, ptrList<std::string, step>& words) {
  forEachWord(line,
              [&](std::size_t start, std::size_t length) { words.addCopy(line.substr(start, length)); });
}

// Writes the lines, each followed by a line feed.
template <int step>
void writeTextLines(const std::string& path, ptrList<std::string, step>& lines) {
  std::string content;
  for (int i = 0; i < lines.count(); ++i) content += *lines.get(i) + '\n';
  writeWholeFile(path, std::move(content));
}
