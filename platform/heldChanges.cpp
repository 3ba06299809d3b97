#include "platform/heldChanges.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "platform/commitJournal.h"
#include "platform/fileFailureReport.h"
#include "platform/systemFiles.h"

namespace fs = std::filesystem;

const char* const temporaryFileEnding = ".vorn-new";
const char* const commitJournalName = "vorn-commit.journal";

namespace {

struct heldFolder {
  std::string name;
  bool removal = false;  // else the folder is made
};

// One unit's changes, in the order they were first made.
struct unit {
  std::vector<std::string> order;
  std::unordered_map<std::string, heldFile> files;
  std::vector<heldFolder> folders;

  bool empty() const { return order.empty() && folders.empty(); }
};

bool holding = false;

unit& heldUnit() {
  static unit held;
  return held;
}

std::string absoluteKey(const std::string& path) {
  std::error_code ignored;
  return fs::absolute(fs::path(path), ignored).lexically_normal().string();
}

// The name a journal keeps: relative to the working folder where the file lies in
// it, so that a folder moved between a kill and the next run still finds its own.
std::string journalName(const std::string& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(fs::path(path), ignored).lexically_normal();
  const fs::path relative = absolute.lexically_relative(fs::current_path(ignored));
  if (relative.empty() || *relative.begin() == "..") return absolute.generic_string();
  return relative.generic_string();
}

void removeQuietly(const std::vector<std::string>& temporaries) {
  std::string ignored;
  for (const std::string& temporary : temporaries) systemFiles::active().remove(temporary, ignored);
}

// A link in a folder's place is removed first (never what it points to), so
// that the unit writes into a real folder of the campaign's own.
void makeFolders(const unit& changes) {
  systemFiles& files = systemFiles::active();
  std::string cause;
  for (const heldFolder& folder : changes.folders) {
    if (folder.removal) continue;
    if (isLink(folder.name) && !files.removeFolder(folder.name, cause)) {
      reportFileFailure(folder.name, "removed", cause);
    }
    if (!files.makeFolder(folder.name, cause)) reportFileFailure(folder.name, "created", cause);
  }
}

// Writes every new content beside its target; on a failure the temporary files
// written so far are removed and the failure reported.
commitJournal writeTemporaries(const unit& changes) {
  commitJournal journal;
  std::vector<std::string> written;
  std::string cause;
  for (const std::string& key : changes.order) {
    const heldFile& file = changes.files.at(key);
    journalStep step;
    step.target = journalName(file.name);
    if (file.removed) {
      step.what = journalStep::kind::remove;
    } else {
      step.temporary = step.target + temporaryFileEnding;
      if (!systemFiles::active().writeFlushed(step.temporary, file.bytes, cause)) {
        written.push_back(step.temporary);
        removeQuietly(written);
        reportFileFailure(file.name, "written", cause);
      }
      written.push_back(step.temporary);
    }
    journal.steps.push_back(step);
  }
  for (const heldFolder& folder : changes.folders) {
    if (!folder.removal) continue;
    journalStep step;
    step.what = journalStep::kind::removeFolder;
    step.target = journalName(folder.name);
    journal.steps.push_back(step);
  }
  return journal;
}

std::vector<std::string> temporariesOf(const commitJournal& journal) {
  std::vector<std::string> temporaries;
  for (const journalStep& step : journal.steps) {
    if (step.what == journalStep::kind::replace) temporaries.push_back(step.temporary);
  }
  return temporaries;
}

void writeJournal(const commitJournal& journal) {
  const std::string temporary = std::string(commitJournalName) + temporaryFileEnding;
  systemFiles& files = systemFiles::active();
  std::string cause;
  if (!files.writeFlushed(temporary, journalText(journal), cause) ||
      !files.replace(temporary, commitJournalName, cause)) {
    std::vector<std::string> leftovers = temporariesOf(journal);
    leftovers.push_back(temporary);
    removeQuietly(leftovers);
    reportFileFailure(commitJournalName, "written", cause);
  }
  files.flushFolder(".");
}

void removeJournal() {
  std::string cause;
  if (!systemFiles::active().remove(commitJournalName, cause)) {
    reportFileFailure(commitJournalName, "removed", cause);
  }
  systemFiles::active().flushFolder(".");
}

void commit(unit& changes, const std::string& label) {
  if (changes.empty()) return;
  makeFolders(changes);
  commitJournal journal = writeTemporaries(changes);
  journal.label = label;
  // One step alone is atomic already and needs no journal.
  const bool alone = journal.steps.size() <= 1;
  if (!alone) writeJournal(journal);
  carryOut(journal);
  if (!alone) removeJournal();
  // What was read of the held contents is now what the disk holds.
  for (const std::string& key : changes.order) {
    const heldFile& file = changes.files.at(key);
    if (file.removed || file.lines) {
      keepCommittedFile(file.name, file.lines, file.version);
    } else {
      noteFileChanged(file.name);
    }
  }
  changes = unit();
}

heldFile& changeOf(unit& changes, const std::string& path) {
  const std::string key = absoluteKey(path);
  auto found = changes.files.find(key);
  if (found == changes.files.end()) {
    changes.order.push_back(key);
    found = changes.files.emplace(key, heldFile()).first;
    found->second.name = path;
  }
  return found->second;
}

// Whether the file already is what the change would make it: no such file for a
// removal, the same bytes for a write.
bool alreadyAsChanged(const std::string& path, bool removed, const std::string& bytes) {
  if (holding) {
    const auto held = heldUnit().files.find(absoluteKey(path));
    if (held != heldUnit().files.end()) return held->second.removed == removed && held->second.bytes == bytes;
  }
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (removed) return !fs::exists(status);
  if (!fs::is_regular_file(status) || fs::file_size(path, error) != bytes.size() || error) return false;
  std::ifstream file(fs::path(path), std::ios::binary);
  std::vector<char> chunk(1 << 16);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t wanted = std::min(chunk.size(), bytes.size() - at);
    if (!file.read(chunk.data(), static_cast<std::streamsize>(wanted))) return false;
    if (bytes.compare(at, wanted, chunk.data(), wanted) != 0) return false;
    at += wanted;
  }
  return true;
}

// A change that would leave the file as it is is none: it makes no new version
// of the file and writes nothing.
void hold(const std::string& path, bool removed, std::string bytes) {
  if (alreadyAsChanged(path, removed, bytes)) return;
  unit single;
  unit& changes = holding ? heldUnit() : single;
  heldFile& file = changeOf(changes, path);
  file.removed = removed;
  file.bytes = std::move(bytes);
  file.lines.reset();
  file.version = newFileVersion();
  noteFileChanged(path);
  if (!holding) commit(single, std::string());
}

void holdFolderChange(const std::string& path, bool removal) {
  unit single;
  unit& changes = holding ? heldUnit() : single;
  const std::string key = absoluteKey(path);
  bool known = false;
  for (heldFolder& folder : changes.folders) {
    if (absoluteKey(folder.name) != key) continue;
    folder.removal = removal;
    known = true;
  }
  if (!known) changes.folders.push_back({path, removal});
  if (!holding) commit(single, std::string());
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void removeTemporariesIn(const fs::path& folder) {
  std::error_code error;
  if (isLink(folder)) return;
  std::vector<std::string> leftovers;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (endsWith(name, temporaryFileEnding) && !entry->is_directory(ignored)) {
      leftovers.push_back((folder / name).string());
    }
  }
  std::string cause;
  for (const std::string& leftover : leftovers) {
    if (!systemFiles::active().remove(leftover, cause)) reportFileFailure(leftover, "removed", cause);
  }
}

}  // namespace

heldFile* findHeldFile(const std::string& absolutePath) {
  if (!holding) return nullptr;
  unit& changes = heldUnit();
  const auto found = changes.files.find(absolutePath);
  return found == changes.files.end() ? nullptr : &found->second;
}

heldChanges::heldChanges(const std::vector<std::string>& folders) {
  noteOutsideChanges();
  finished = finishInterruptedCommit(folders);
  heldUnit() = unit();
  holding = true;
}

heldChanges::~heldChanges() {
  holding = false;
  for (const std::string& key : heldUnit().order) noteFileChanged(heldUnit().files.at(key).name);
  heldUnit() = unit();
}

void commitHeldChanges(const std::string& label) {
  if (holding) commit(heldUnit(), label);
}

std::string finishInterruptedCommit(const std::vector<std::string>& folders) {
  std::string finished;
  std::error_code error;
  if (fs::is_regular_file(fs::symlink_status(commitJournalName, error))) {
    std::ifstream file(fs::path(commitJournalName), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    file.close();
    commitJournal journal;
    // A journal is renamed into place whole, so one that does not read is not
    // one of ours to carry out.
    if (readJournalText(text.str(), journal)) {
      carryOut(journal);
      finished = journal.label;
    }
    removeJournal();
    for (const journalStep& step : journal.steps) noteFileChanged(step.target);
  }
  removeTemporariesIn(".");
  for (const std::string& folder : folders) removeTemporariesIn(folder);
  return finished;
}

void requireWritableWorkingFolder() {
  const std::string probe = std::string("vorn-write-check") + temporaryFileEnding;
  std::string cause;
  if (!systemFiles::active().writeFlushed(probe, std::string(), cause) ||
      !systemFiles::active().remove(probe, cause)) {
    std::error_code ignored;
    reportFileFailure(fs::current_path(ignored).string(), "written", cause);
  }
}

void holdWrite(const std::string& path, std::string bytes) { hold(path, false, std::move(bytes)); }

void holdRemoval(const std::string& path) { hold(path, true, std::string()); }

void holdFolder(const std::string& path) { holdFolderChange(path, false); }

void holdFolderRemovalIfEmpty(const std::string& path) { holdFolderChange(path, true); }
