#include "platform/fileCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/heldChanges.h"

namespace fs = std::filesystem;

namespace {

struct keptFile {
  fileCacheDetail::fileStamp stamp;
  std::shared_ptr<const textFileLines> lines;
  std::size_t bytes = 0;
};

// Far above any mission and campaign file; beyond it everything kept is dropped.
constexpr std::size_t keptBytesLimit = 256u << 20;

std::unordered_map<std::string, keptFile>& keptFiles() {
  static std::unordered_map<std::string, keptFile> files;
  return files;
}

std::size_t& keptBytes() {
  static std::size_t bytes = 0;
  return bytes;
}

std::unordered_map<std::string, unsigned long long>& ownWriteCounts() {
  static std::unordered_map<std::string, unsigned long long> counts;
  return counts;
}

std::vector<fileCacheDetail::fileStamps*>& recorders() {
  static std::vector<fileCacheDetail::fileStamps*> running;
  return running;
}

// What was last seen on disk, trusted until the files may have changed: at the
// program's own change of that file, at a wait at the console, or when told of
// outside changes; so that asking costs no system call once a file was looked at.
struct diskView {
  std::string workingFolder;  // empty: to be looked at again
  std::unordered_map<std::string, std::string> absolutePaths;
  std::unordered_map<std::string, fileCacheDetail::fileStamp> stamps;
  unsigned long long consoleWaits = 0;
};

diskView& seen() {
  static diskView view;
  if (view.consoleWaits != console::waits()) {
    view.stamps.clear();
    view.consoleWaits = console::waits();
  }
  return view;
}

const std::string& currentFolder() {
  diskView& view = seen();
  if (view.workingFolder.empty()) {
    std::error_code ignored;
    view.workingFolder = fs::current_path(ignored).string();
  }
  return view.workingFolder;
}

std::string absolutePath(const std::string& path) {
  diskView& view = seen();
  const std::string& folder = currentFolder();
  const auto known = view.absolutePaths.find(path);
  if (known != view.absolutePaths.end()) return known->second;
  const fs::path absolute = fs::path(path).is_absolute() ? fs::path(path) : fs::path(folder) / path;
  return view.absolutePaths.emplace(path, absolute.lexically_normal().string()).first->second;
}

fileCacheDetail::fileStamp statOf(const std::string& absolute);

fileCacheDetail::fileStamp stampOf(const std::string& absolute) {
  if (const heldFile* held = findHeldFile(absolute)) {
    fileCacheDetail::fileStamp stamp;
    stamp.path = absolute;
    stamp.consoleWaits = console::waits();
    const auto writes = ownWriteCounts().find(absolute);
    if (writes != ownWriteCounts().end()) stamp.ownWrites = writes->second;
    stamp.exists = !held->removed;
    stamp.size = held->bytes.size();
    return stamp;
  }
  diskView& view = seen();
  const auto known = view.stamps.find(absolute);
  if (known != view.stamps.end()) return known->second;
  return view.stamps.emplace(absolute, statOf(absolute)).first->second;
}

fileCacheDetail::fileStamp statOf(const std::string& absolute) {
  fileCacheDetail::fileStamp stamp;
  stamp.path = absolute;
  stamp.consoleWaits = console::waits();
  const auto writes = ownWriteCounts().find(absolute);
  if (writes != ownWriteCounts().end()) stamp.ownWrites = writes->second;
  std::error_code error;
  const fs::path file(absolute);
  const fs::file_status status = fs::status(file, error);
  if (error || !fs::exists(status)) return stamp;
  stamp.exists = true;
  if (fs::is_regular_file(status)) {
    stamp.size = fs::file_size(file, error);
    if (error) stamp.size = 0;
  }
  const auto modified = fs::last_write_time(file, error);
  if (!error) stamp.modified = static_cast<long long>(modified.time_since_epoch().count());
  return stamp;
}

bool sameVersion(const fileCacheDetail::fileStamp& a, const fileCacheDetail::fileStamp& b) {
  return a.exists == b.exists && a.size == b.size && a.modified == b.modified && a.ownWrites == b.ownWrites &&
         a.consoleWaits == b.consoleWaits;
}

// The lines of a file's content: each ends at a line feed, without a carriage
// return just before it, and the first without a UTF-8 byte-order mark.
std::shared_ptr<textFileLines> linesOfContent(const std::string& content, std::size_t& bytes) {
  auto lines = std::make_shared<textFileLines>();
  std::size_t start = 0;
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    start = 3;
    if (content.size() == 3) lines->emplace_back();
  }
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const std::size_t next = end == std::string::npos ? content.size() : end + 1;
    if (end == std::string::npos) end = content.size();
    if (end > start && content[end - 1] == '\r') --end;
    lines->emplace_back(content, start, end - start);
    bytes += lines->back().size() + sizeof(std::string);
    start = next;
  }
  return lines;
}

// The lines of the file on disk; null when it cannot be opened.
std::shared_ptr<const textFileLines> readFromDisk(const std::string& path, std::size_t& bytes) {
  std::ifstream file(fs::path(path), std::ios::binary);
  if (!file) return nullptr;
  std::ostringstream content;
  content << file.rdbuf();
  return linesOfContent(content.str(), bytes);
}

}  // namespace

std::shared_ptr<const textFileLines> cachedTextLines(const std::string& path) {
  const std::string absolute = absolutePath(path);
  const fileCacheDetail::fileStamp stamp = stampOf(absolute);
  fileCacheDetail::noteRead({stamp});
  if (heldFile* held = findHeldFile(absolute)) {
    if (held->removed) return nullptr;
    std::size_t ignored = 0;
    if (!held->lines) held->lines = linesOfContent(held->bytes, ignored);
    return held->lines;
  }
  auto& files = keptFiles();
  const auto found = files.find(absolute);
  if (found != files.end() && sameVersion(found->second.stamp, stamp)) return found->second.lines;

  keptFile fresh;
  fresh.stamp = stamp;
  fresh.lines = readFromDisk(path, fresh.bytes);
  if (found != files.end()) {
    keptBytes() -= found->second.bytes;
    files.erase(found);
  }
  if (keptBytes() + fresh.bytes > keptBytesLimit) {
    files.clear();
    keptBytes() = 0;
  }
  keptBytes() += fresh.bytes;
  const auto lines = fresh.lines;
  files.emplace(absolute, std::move(fresh));
  return lines;
}

void noteFileChanged(const std::string& path) {
  const std::string absolute = absolutePath(path);
  ++ownWriteCounts()[absolute];
  seen().stamps.erase(absolute);
  auto& files = keptFiles();
  const auto found = files.find(absolute);
  if (found != files.end()) {
    keptBytes() -= found->second.bytes;
    files.erase(found);
  }
}

std::string cacheKeyOf(const std::string& path) { return absolutePath(path); }

void noteOutsideChanges() {
  diskView& view = seen();
  view.workingFolder.clear();
  view.absolutePaths.clear();
  view.stamps.clear();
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
    if (!sameVersion(stampOf(stamp.path), stamp)) return false;
  }
  return true;
}

std::string workingFolder() { return currentFolder(); }

}  // namespace fileCacheDetail
