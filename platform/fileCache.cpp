#include "platform/fileCache.h"

#include <filesystem>
#include <fstream>
#include <unordered_map>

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

std::string absolutePath(const std::string& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(fs::path(path), ignored);
  return absolute.lexically_normal().string();
}

fileCacheDetail::fileStamp stampOf(const std::string& absolute) {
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

// The lines of the file on disk; null when it cannot be opened.
std::shared_ptr<const textFileLines> readFromDisk(const std::string& path, std::size_t& bytes) {
  std::ifstream file(fs::path(path), std::ios::binary);
  if (!file) return nullptr;
  auto lines = std::make_shared<textFileLines>();
  std::string line;
  bool first = true;
  while (std::getline(file, line)) {
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    bytes += line.size() + sizeof(std::string);
    lines->push_back(std::move(line));
    line.clear();
  }
  return lines;
}

}  // namespace

std::shared_ptr<const textFileLines> cachedTextLines(const std::string& path) {
  const std::string absolute = absolutePath(path);
  const fileCacheDetail::fileStamp stamp = stampOf(absolute);
  fileCacheDetail::noteRead({stamp});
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
  auto& files = keptFiles();
  const auto found = files.find(absolute);
  if (found != files.end()) {
    keptBytes() -= found->second.bytes;
    files.erase(found);
  }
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

std::string workingFolder() {
  std::error_code ignored;
  return fs::current_path(ignored).string();
}

}  // namespace fileCacheDetail
