#include "platform/fileCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "platform/fileEntry.h"
#include "platform/fileFailureReport.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"

namespace fs = std::filesystem;

namespace {

// A file as the program last saw it, on disk (or missing there).
struct keptFile {
  bool exists = false;
  std::uintmax_t size = 0;
  long long modified = 0;
  std::shared_ptr<const textFileLines> lines;  // null when the file is missing
  std::size_t bytes = 0;
  unsigned long long version = 0;
  // Whether the disk was looked at in the current look (`diskView::look`), and
  // at how many console waits its content was last read.
  unsigned long long checkedInLook = 0;
  unsigned long long readAtWaits = 0;
  bool contentUnsure = false;  // the program itself changed the file since
};

// Far above any mission and campaign file; beyond it everything kept is dropped.
constexpr std::size_t keptBytesLimit = 256u << 20;

// The cache's state is made at its first use and never destroyed: a static
// object made before it (a benchmark's folder, kept to the end) may still change
// the working folder or note a file in its destructor, after every static made
// later has ended. The system takes the memory back when the process ends.
std::unordered_map<std::string, keptFile>& keptFiles() {
  static auto& files = *new std::unordered_map<std::string, keptFile>;
  return files;
}

std::size_t& keptBytes() {
  static std::size_t bytes = 0;
  return bytes;
}

unsigned long long& lastVersion() {
  static unsigned long long handedOut = 0;
  return handedOut;
}

std::vector<fileCacheDetail::fileStamps*>& recorders() {
  static auto& running = *new std::vector<fileCacheDetail::fileStamps*>;
  return running;
}

// What was last seen of the working folder, trusted until the files may have
// changed: at a wait at the console, or when told of outside changes; each such
// moment begins a new look, in which every file is looked at again once.
struct diskView {
  std::string workingFolder;  // empty: to be looked at again
  std::unordered_map<std::string, std::string> absolutePaths;
  unsigned long long consoleWaits = 0;
  unsigned long long look = 1;
};

diskView& seen() {
  static diskView& view = *new diskView;
  if (view.consoleWaits != console::waits()) {
    view.consoleWaits = console::waits();
    ++view.look;
  }
  return view;
}

const std::string& currentFolder() {
  diskView& view = seen();
  if (view.workingFolder.empty()) {
    view.workingFolder = workingFolderPath();
  }
  return view.workingFolder;
}

std::string absoluteKey(const std::string& path) {
  diskView& view = seen();
  const std::string& folder = currentFolder();
  const auto known = view.absolutePaths.find(path);
  if (known != view.absolutePaths.end()) return known->second;
  const fs::path named = systemPath(path);
  const fs::path absolute = named.is_absolute() ? named : systemPath(folder) / named;
  return view.absolutePaths.emplace(path, pathText(absolute.lexically_normal())).first->second;
}

// Hands each line of a file's content to `take` (its start and length): each
// ends at a line feed, without a carriage return just before it, and the first
// without a UTF-8 byte-order mark. Stops, giving false, when `take` gives false.
template <typename taking>
bool forEachLineOf(const std::string& content, taking take) {
  std::size_t start = 0;
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    start = 3;
    if (content.size() == 3) return take(start, 0);
  }
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const std::size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    if (end > start && content[end - 1] == '\r') --end;
    if (!take(start, end - start)) return false;
    start = next;
  }
  return true;
}

std::shared_ptr<textFileLines> linesOfContent(const std::string& content, std::size_t& bytes) {
  auto lines = std::make_shared<textFileLines>();
  lines->reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
  forEachLineOf(content, [&](std::size_t start, std::size_t length) {
    lines->emplace_back(content, start, length);
    bytes += length + sizeof(std::string);
    return true;
  });
  return lines;
}

// Whether the file on disk has exactly these lines, as `holdsLines` would find
// for its whole content; compared piece by piece as it is read, so that a large
// file found unchanged costs no memory of its size. False also when the file is
// no regular file that reads whole.
bool diskHoldsLines(const std::string& path, const textFileLines& lines) {
  std::string started;  // the part of a line that began in an earlier piece
  std::size_t k = 0;
  bool first = true;
  bool onlyMark = false;  // the piece so far is a byte-order mark alone
  bool same = true;
  const auto matches = [&](const char* text, std::size_t length) {
    if (length > 0 && text[length - 1] == '\r') --length;
    if (k >= lines.size() || lines[k].size() != length) return false;
    return lines[k++].compare(0, length, text, length) == 0;
  };
  const auto compare = [&](const char* piece, std::size_t got) {
    std::size_t start = 0;
    if (first) {
      first = false;
      if (got >= 3 && std::string(piece, 3) == "\xEF\xBB\xBF") {
        start = 3;
        onlyMark = got == 3;
      }
    } else {
      onlyMark = false;
    }
    while (start < got) {
      const char* from = piece + start;
      const char* end = static_cast<const char*>(std::memchr(from, '\n', got - start));
      if (end == nullptr) {
        started.append(from, got - start);
        break;
      }
      const std::size_t length = static_cast<std::size_t>(end - from);
      if (started.empty()) {
        if (!matches(from, length)) return same = false;
      } else {
        started.append(from, length);
        if (!matches(started.data(), started.size())) return same = false;
        started.clear();
      }
      start += length + 1;
    }
    return true;
  };
  std::string cause;
  if (readRegularFile(path, compare, cause) != fileReadOutcome::read || !same) return false;
  // A file of the mark alone has one empty line.
  if (onlyMark) return lines.size() == 1 && lines[0].empty();
  if (!started.empty() && !matches(started.data(), started.size())) return false;
  return k == lines.size();
}

// The file's whole content; false when it is missing. Anything else there that
// does not read (a folder, a file this user may not open, a pipe, a read that
// fails part-way) ends the program: none may be taken for a missing file, and a
// pipe would wait for a writer.
bool contentOnDisk(const std::string& absolute, const std::string& named, std::string& content) {
  std::string cause;
  const fileReadOutcome outcome = readRegularFile(absolute, content, cause);
  refuseUnreadable(named, outcome, cause);
  return outcome == fileReadOutcome::read;
}

void statOnDisk(const std::string& absolute, keptFile& file) {
  file.exists = false;
  file.size = 0;
  file.modified = 0;
  std::error_code error;
  const fs::path path = systemPath(absolute);
  const fs::file_status status = fs::status(path, error);
  // Only "no such file" is a missing one: any other failure to look at it (a
  // folder on its path that may not be searched) leaves it to the reading to
  // find what is there, and to name it.
  if (error == std::errc::no_such_file_or_directory || (!error && !fs::exists(status))) return;
  file.exists = true;
  if (error) return;
  if (fs::is_regular_file(status)) {
    file.size = fs::file_size(path, error);
    if (error) file.size = 0;
  }
  const auto modified = fs::last_write_time(path, error);
  if (!error) file.modified = static_cast<long long>(modified.time_since_epoch().count());
}

void keep(const std::string& absolute, keptFile file) {
  auto& files = keptFiles();
  const auto found = files.find(absolute);
  if (found != files.end()) {
    keptBytes() -= found->second.bytes;
    files.erase(found);
  }
  if (keptBytes() + file.bytes > keptBytesLimit) {
    files.clear();
    keptBytes() = 0;
  }
  keptBytes() += file.bytes;
  files.emplace(absolute, std::move(file));
}

// The file on disk as it stands now, read anew only when it may have changed:
// its size or time differs from what was seen, or the program itself changed it,
// or the user may have edited it while the program waited at the console. Its
// version changes only when its content did.
const keptFile& onDisk(const std::string& absolute, const std::string& named) {
  diskView& view = seen();
  auto& files = keptFiles();
  const auto found = files.find(absolute);
  if (found != files.end() && found->second.checkedInLook == view.look) return found->second;

  keptFile now;
  statOnDisk(absolute, now);
  if (found != files.end()) {
    keptFile& was = found->second;
    const bool sameOnDisk = was.exists == now.exists && was.size == now.size && was.modified == now.modified;
    if (sameOnDisk && !was.contentUnsure && was.readAtWaits == view.consoleWaits) {
      was.checkedInLook = view.look;
      return was;
    }
  }
  const keptFile* was = found != files.end() ? &found->second : nullptr;
  // A file is compared with what was kept as it is read, piece by piece, so that
  // an unchanged one (the usual case after a wait at the console) is never held
  // whole.
  bool unchanged = was && was->lines && now.exists && diskHoldsLines(absolute, *was->lines);
  std::string content;
  bool opens = false;
  if (!unchanged) {
    opens = now.exists && contentOnDisk(absolute, named, content);
    unchanged = was && !was->lines && !opens;
  }
  if (unchanged) {
    now.lines = was->lines;
    now.bytes = was->bytes;
    now.version = was->version;
  } else {
    now.lines = opens ? linesOfContent(content, now.bytes) : nullptr;
    now.version = ++lastVersion();
  }
  now.checkedInLook = view.look;
  now.readAtWaits = view.consoleWaits;
  keep(absolute, std::move(now));
  return files.at(absolute);
}

fileCacheDetail::fileStamp stampOf(const std::string& absolute, const std::string& named) {
  if (const heldFile* held = findHeldFile(absolute)) return {absolute, held->removed ? 0 : held->version};
  return {absolute, onDisk(absolute, named).version};
}

}  // namespace

std::shared_ptr<const textFileLines> cachedTextLines(const std::string& path) {
  // Callers name no file this way; made absolute, the name would be the folder's.
  if (path.empty()) return nullptr;
  const std::string absolute = absoluteKey(path);
  fileCacheDetail::noteRead({stampOf(absolute, path)});
  if (heldFile* held = findHeldFile(absolute)) {
    if (held->removed) return nullptr;
    std::size_t ignored = 0;
    if (!held->lines) held->lines = linesOfContent(held->bytes, ignored);
    return held->lines;
  }
  return onDisk(absolute, path).lines;
}

void noteFileChanged(const std::string& path) {
  const std::string absolute = absoluteKey(path);
  const auto found = keptFiles().find(absolute);
  if (found == keptFiles().end()) return;
  found->second.checkedInLook = 0;
  found->second.contentUnsure = true;
}

unsigned long long newFileVersion() { return ++lastVersion(); }

void keepCommittedFile(const std::string& path, const std::shared_ptr<const textFileLines>& lines,
                       unsigned long long version) {
  const std::string absolute = absoluteKey(path);
  keptFile file;
  statOnDisk(absolute, file);
  file.lines = file.exists ? lines : nullptr;
  file.version = file.exists ? version : 0;
  if (file.lines) {
    for (const std::string& line : *file.lines) file.bytes += line.size() + sizeof(std::string);
  }
  file.checkedInLook = seen().look;
  file.readAtWaits = seen().consoleWaits;
  keep(absolute, std::move(file));
}

std::string cacheKeyOf(const std::string& path) { return absoluteKey(path); }

void noteOutsideChanges() {
  diskView& view = seen();
  view.workingFolder.clear();
  view.absolutePaths.clear();
  ++view.look;
}

namespace fileCacheDetail {

readRecorder::readRecorder() { recorders().push_back(&seen); }

readRecorder::~readRecorder() { recorders().pop_back(); }

void noteRead(const fileStamps& stamps) {
  for (fileStamps* running : recorders()) {
    for (const fileStamp& stamp : stamps) {
      bool known = false;
      for (const fileStamp& seen : *running) known = known || seen.path == stamp.path;
      if (!known) running->push_back(stamp);
    }
  }
}

bool unchanged(const fileStamps& stamps) {
  for (const fileStamp& stamp : stamps) {
    if (stampOf(stamp.path, stamp.path).version != stamp.version) return false;
  }
  return true;
}

std::string workingFolder() { return currentFolder(); }

}  // namespace fileCacheDetail
