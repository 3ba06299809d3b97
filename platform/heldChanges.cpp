#include "platform/heldChanges.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "platform/commitJournal.h"
#include "platform/console.h"
#include "platform/contentChecksum.h"
#include "platform/fileEntry.h"
#include "platform/fileFailureReport.h"
#include "platform/pathText.h"
#include "platform/programExit.h"
#include "platform/systemFiles.h"

namespace fs = std::filesystem;

const char* const commitJournalName = "vorn-commit.journal";
const char* const anotherRunMessage =
    "Another run is working in this folder; please let it finish, then start this program again.\n";

namespace {

// The file by which Vornforge finds out whether it can make files in its folder.
const char* const writeCheckName = "vorn-write-check.vorn-new";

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

// What the living `heldChanges` owns.
ownedFiles& heldOwned() {
  static ownedFiles owned;
  return owned;
}

// The lock of the living `heldChanges`, checked before each commit: a run whose
// lock file was taken from it may have a second run beside it.
const folderLock*& heldLock() {
  static const folderLock* lock = nullptr;
  return lock;
}

void requireLockStillHeld() {
  const folderLock* lock = heldLock();
  if (lock == nullptr || lock->stillHeld()) return;
  reportFileFailure(absolutePath(heldOwned().lockFile), "kept",
                    "it was removed or replaced while this run was working");
}

// The name a journal keeps: relative to the working folder, so that a folder
// moved between a kill and the next run still finds its own. A file outside the
// working folder keeps its absolute name, which no journal may carry.
std::string journalName(const std::string& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(systemPath(path), ignored).lexically_normal();
  const fs::path relative = absolute.lexically_relative(fs::current_path(ignored));
  if (relative.empty() || *relative.begin() == "..") return genericPathText(absolute);
  return genericPathText(relative);
}

void removeQuietly(const std::vector<std::string>& temporaries) {
  std::string ignored;
  for (const std::string& temporary : temporaries) systemFiles::active().remove(temporary, ignored);
}

void flushFolders(const std::set<std::string>& folders, const std::vector<std::string>& leftovers) {
  std::string cause;
  for (const std::string& folder : folders) {
    if (systemFiles::active().flushFolder(folder, cause)) continue;
    removeQuietly(leftovers);
    reportFileFailure(folder, "flushed", cause);
  }
}

// A folder bearing the name where a new content is to wait is the user's, not
// a leftover: it is named, and nothing is written.
void requireNoFolderAt(const std::string& temporary) {
  if (entryKindOf(temporary) == entryKind::folder) {
    reportFileFailure(temporary, "written", causeOfOutcome(fileReadOutcome::folder));
  }
}

// Whether the unit makes `folder` (relative to the working folder), which puts
// a real folder in the place of a link of that name.
bool makesFolder(const unit& changes, const std::string& folder) {
  for (const heldFolder& made : changes.folders) {
    if (!made.removal && journalName(made.name) == folder) return true;
  }
  return false;
}

// The journal's steps for the unit, each checked before anything is written: a
// file the unit may change, not behind a link, and that can be replaced or
// removed. What fails here leaves the folder as it was.
commitJournal plannedJournal(const unit& changes) {
  commitJournal journal;
  std::string cause;
  for (const std::string& key : changes.order) {
    const heldFile& file = changes.files.at(key);
    journalStep step;
    step.target = journalName(file.name);
    step.what = file.removed ? journalStep::kind::remove : journalStep::kind::replace;
    const char* const done = file.removed ? "removed" : "written";
    if (holding && !ownsFile(heldOwned(), step.target)) {
      reportFileFailure(file.name, done, "it is not a file of this campaign");
    }
    const std::string folder = genericPathText(systemPath(step.target).parent_path());
    if (!folder.empty() && isLink(folder) && !makesFolder(changes, folder)) {
      reportFileFailure(file.name, done, "it lies behind the link " + folder);
    }
    if (!replaceable(step.target, cause)) reportFileFailure(file.name, done, cause);
    if (!file.removed) requireNoFolderAt(temporaryOf(step));
    step.guarded = file.guarded;
    if (!file.removed || file.guarded) {
      step.size = file.bytes.size();
      step.checksum = contentChecksum(file.bytes);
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

// A link in a folder's place is removed first (never what it points to), so
// that the unit writes into a real folder of the campaign's own. The folders
// holding the new folders' entries are returned, to be flushed with the rest.
std::set<std::string> makeFolders(const unit& changes) {
  systemFiles& files = systemFiles::active();
  std::set<std::string> holders;
  std::string cause;
  for (const heldFolder& folder : changes.folders) {
    if (folder.removal) continue;
    if (isLink(folder.name) && !files.removeFolder(folder.name, cause)) {
      reportFileFailure(folder.name, "removed", cause);
    }
    if (!files.makeFolder(folder.name, cause)) reportFileFailure(folder.name, "created", cause);
    holders.insert(folderHolding(journalName(folder.name)));
  }
  return holders;
}

// Writes every new content beside its target and flushes the files and their
// folders; on a failure the temporary files written so far are removed and the
// failure reported.
void writeTemporaries(const unit& changes, const commitJournal& journal, std::set<std::string> folders) {
  std::vector<std::string> written;
  std::string cause;
  std::size_t at = 0;
  for (const std::string& key : changes.order) {
    const heldFile& file = changes.files.at(key);
    const journalStep& step = journal.steps[at++];
    if (file.removed) continue;
    const std::string temporary = temporaryOf(step);
    written.push_back(temporary);
    if (!systemFiles::active().writeFlushed(temporary, file.bytes, cause)) {
      removeQuietly(written);
      reportFileFailure(file.name, "written", cause);
    }
    folders.insert(folderHolding(step.target));
  }
  flushFolders(folders, written);
}

std::vector<std::string> temporariesOf(const commitJournal& journal) {
  std::vector<std::string> temporaries;
  for (const journalStep& step : journal.steps) {
    if (step.what == journalStep::kind::replace) temporaries.push_back(temporaryOf(step));
  }
  return temporaries;
}

// Once the journal stands flushed in its place, the commit is decided.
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
  if (!files.flushFolder(".", cause)) reportFileFailure(commitJournalName, "flushed", cause);
}

// The working folder in which a journal was removed since it was last flushed;
// empty when none was.
std::string& journalRemovalUnsureIn() {
  static std::string folder;
  return folder;
}

// The removal is made durable when the next commit starts
// (`makeJournalRemovalSure`). Found again after a power loss, the journal is
// finished once more, which finds every replacement done and removes nothing
// that has changed since.
void removeJournal() {
  std::string cause;
  if (!systemFiles::active().remove(commitJournalName, cause)) {
    reportFileFailure(commitJournalName, "removed", cause);
  }
  journalRemovalUnsureIn() = workingFolderPath();
}

// Before a commit puts anything in the folder: a journal that came back after a
// power loss would otherwise meet this commit's temporary files, which bear the
// same names as its own.
void makeJournalRemovalSure() {
  const bool here = journalRemovalUnsureIn() == workingFolderPath();
  journalRemovalUnsureIn().clear();
  if (!here) return;
  std::string cause;
  if (!systemFiles::active().flushFolder(".", cause)) reportFileFailure(commitJournalName, "flushed", cause);
}

void commit(unit& changes, const std::string& label) {
  if (changes.empty()) return;
  if (holding) requireLockStillHeld();
  commitJournal journal = plannedJournal(changes);
  journal.label = label;
  makeJournalRemovalSure();
  writeTemporaries(changes, journal, makeFolders(changes));
  // One step alone is atomic already and needs no journal.
  const bool alone = journal.steps.size() <= 1;
  if (!alone) writeJournal(journal);
  carryOut(journal, journalFound::justWritten);
  if (!alone) removeJournal();
  // What was read of the held contents is now what the disk holds; a guarded
  // removal may have left a file that someone else put there.
  for (const std::string& key : changes.order) {
    const heldFile& file = changes.files.at(key);
    if (!file.guarded && (file.removed || file.lines)) {
      keepCommittedFile(file.name, file.lines, file.version);
    } else {
      noteFileChanged(file.name);
    }
  }
  changes = unit();
}

heldFile& changeOf(unit& changes, const std::string& path) {
  const std::string key = cacheKeyOf(path);
  auto found = changes.files.find(key);
  if (found == changes.files.end()) {
    changes.order.push_back(key);
    found = changes.files.emplace(key, heldFile()).first;
    found->second.name = path;
  }
  return found->second;
}

// Whether the file already is what the change would make it: no such file for a
// removal, the same bytes for a write. A file seen through a link in its
// folder's place is not the campaign's own: the unit puts a real folder there.
bool alreadyAsChanged(const std::string& path, bool removed, const std::string& bytes) {
  if (holding) {
    const auto held = heldUnit().files.find(cacheKeyOf(path));
    if (held != heldUnit().files.end()) {
      return held->second.removed == removed && (removed || held->second.bytes == bytes);
    }
  }
  if (removed) return entryKindOf(path) == entryKind::none;
  const fs::path folder = systemPath(path).parent_path();
  if (!folder.empty() && isLink(pathText(folder))) return false;
  fileReading itself;
  itself.followLink = false;
  itself.largest = bytes.size();
  std::size_t at = 0;
  bool same = true;
  std::string cause;
  const fileReadOutcome outcome = readRegularFile(
      path,
      [&](const char* piece, std::size_t size) {
        same = bytes.compare(at, size, piece, size) == 0;
        at += size;
        return same;
      },
      cause, itself);
  return outcome == fileReadOutcome::read && same && at == bytes.size();
}

// A change that would leave the file as it is is none: it makes no new version
// of the file and writes nothing.
void hold(const std::string& path, bool removed, bool guarded, std::string bytes) {
  if (alreadyAsChanged(path, removed, bytes)) return;
  unit single;
  unit& changes = holding ? heldUnit() : single;
  heldFile& file = changeOf(changes, path);
  file.removed = removed;
  file.guarded = guarded;
  file.bytes = std::move(bytes);
  file.lines.reset();
  file.version = newFileVersion();
  noteFileChanged(path);
  if (!holding) commit(single, std::string());
}

void holdFolderChange(const std::string& path, bool removal) {
  unit single;
  unit& changes = holding ? heldUnit() : single;
  const std::string key = cacheKeyOf(path);
  bool known = false;
  for (heldFolder& folder : changes.folders) {
    if (cacheKeyOf(folder.name) != key) continue;
    folder.removal = removal;
    known = true;
  }
  if (!known) changes.folders.push_back({path, removal});
  if (!holding) commit(single, std::string());
}

// Only what a commit of the owned files can have left: the temporary files of
// those files, the journal's own and Vornforge's check of its folder. A file of
// the user's that happens to end the same way stays, and so does a folder.
void removeLeftovers(const ownedFiles& owned) {
  std::vector<std::string> leftovers = {std::string(commitJournalName) + temporaryFileEnding, writeCheckName};
  for (const std::string& file : owned.files) leftovers.push_back(file + temporaryFileEnding);
  for (const ownedFolder& folder : owned.folders) {
    if (isLink(folder.name)) continue;
    for (const std::string& file : folder.files) leftovers.push_back(folder.name + "/" + file + temporaryFileEnding);
  }
  std::string cause;
  for (const std::string& leftover : leftovers) {
    const entryKind kind = entryKindOf(leftover);
    if (kind == entryKind::none || kind == entryKind::folder) continue;
    if (!systemFiles::active().remove(leftover, cause)) reportFileFailure(leftover, "removed", cause);
  }
}

[[noreturn]] void refuseJournal(const std::string& why) { reportFileFailure(commitJournalName, "carried out", why); }

// Taken before anything of the folder is looked at: a run that waits at the
// console keeps it all the while.
void requireLock(const folderLock& lock, const std::string& lockFile) {
  if (lock.result() == folderLock::outcome::taken) return;
  if (lock.result() == folderLock::outcome::failed) {
    reportFileFailure(absolutePath(lockFile), lock.failedStep(), lock.cause());
  }
  console& dialogue = console::active();
  dialogue.print(anotherRunMessage);
  dialogue.waitForC();
  endProgram(1);
}

// A journal that the last run removed without waiting for its folder's flush
// must not come back after a power loss beside this run's temporary files, which
// bear the same names as its own.
void makeFolderSure() {
  std::string cause;
  if (!systemFiles::active().flushFolder(".", cause)) reportFileFailure(workingFolderPath(), "flushed", cause);
}

}  // namespace

heldFile* findHeldFile(const std::string& absolutePath) {
  if (!holding) return nullptr;
  unit& changes = heldUnit();
  const auto found = changes.files.find(absolutePath);
  return found == changes.files.end() ? nullptr : &found->second;
}

heldChanges::heldChanges(const ownedFiles& owned) : lock(owned.lockFile) {
  requireLock(lock, owned.lockFile);
  noteOutsideChanges();
  makeFolderSure();
  finished = finishInterruptedCommit(owned);
  heldOwned() = owned;
  heldUnit() = unit();
  heldLock() = &lock;
  holding = true;
}

heldChanges::~heldChanges() {
  holding = false;
  heldLock() = nullptr;
  for (const std::string& key : heldUnit().order) noteFileChanged(heldUnit().files.at(key).name);
  heldUnit() = unit();
  heldOwned() = ownedFiles();
}

void commitHeldChanges(const std::string& label) {
  if (holding) commit(heldUnit(), label);
}

std::string finishInterruptedCommit(const ownedFiles& owned) {
  std::string finished;
  if (entryKindOf(commitJournalName) != entryKind::none) {
    fileReading itself;
    itself.followLink = false;
    itself.largest = largestJournal;
    std::string text;
    std::string cause;
    const fileReadOutcome outcome = readRegularFile(commitJournalName, text, cause, itself);
    if (outcome == fileReadOutcome::notRegular || outcome == fileReadOutcome::folder) refuseJournal("it is not a file");
    if (outcome == fileReadOutcome::unopened || outcome == fileReadOutcome::failed) refuseJournal(cause);
    commitJournal journal;
    if (outcome != fileReadOutcome::read || !readJournalText(text, journal)) refuseJournal("it is damaged");
    const std::string why = journalRefusal(journal, owned);
    if (!why.empty()) refuseJournal(why);
    carryOut(journal, journalFound::leftByAnEarlierRun);
    finished = journal.label;
    removeJournal();
    for (const journalStep& step : journal.steps) noteFileChanged(step.target);
  }
  removeLeftovers(owned);
  return finished;
}

namespace {

// An owned folder is a folder, a link to one, or not there yet. Anything else in
// its place hides the files it should hold, which would be taken for missing: a
// file (on Windows a path through it is no path at all), a link to nothing, a
// folder this user may not open.
void requireOwnedFolderReadable(const std::string& name) {
  std::string cause;
  switch (openRegularFile(name, cause)) {
    case fileReadOutcome::folder:
      return;
    case fileReadOutcome::missing:
      if (isLink(name)) reportFileFailure(name, "read", cause);
      return;
    case fileReadOutcome::read:
    case fileReadOutcome::tooLarge:
    case fileReadOutcome::notRegular:
      reportFileFailure(name, "read", std::make_error_code(std::errc::not_a_directory).message());
    default:
      reportFileFailure(name, "read", cause);
  }
}

}  // namespace

void requireOwnedFilesReadable() {
  const ownedFiles& owned = heldOwned();
  for (const ownedFolder& folder : owned.folders) requireOwnedFolderReadable(folder.name);
  for (const std::string& name : ownedFileNames(owned)) {
    std::string cause;
    const fileReadOutcome outcome = openRegularFile(name, cause);
    // What a link to nothing stood for (the pilot's record, say) is not known to
    // be gone: it is not taken for a missing file and made anew.
    if (outcome == fileReadOutcome::missing && isLink(name)) reportFileFailure(name, "read", cause);
    refuseUnreadable(name, outcome, cause);
    // Found only at its commit, such a folder would stop a run between two
    // steps, or after all its questions.
    requireNoFolderAt(name + temporaryFileEnding);
  }
  requireNoFolderAt(std::string(commitJournalName) + temporaryFileEnding);
}

void requireWritableWorkingFolder() {
  // A check left by a killed run, always a file, is gone by now: a folder of its
  // name is named itself, not the folder around it.
  requireNoFolderAt(writeCheckName);
  std::string cause;
  if (!systemFiles::active().writeFlushed(writeCheckName, std::string(), cause) ||
      !systemFiles::active().remove(writeCheckName, cause)) {
    reportFileFailure(workingFolderPath(), "written", cause);
  }
}

void holdWrite(const std::string& path, std::string bytes) { hold(path, false, false, std::move(bytes)); }

// A file is removed only while it holds what it holds now. A link, or an entry
// that is no file, has no content to guard and is removed as it is; a folder in
// the file's place stops the commit before anything is written (`replaceable`).
// A file there whose content does not read is not removed unseen: the run
// stops.
void holdRemoval(const std::string& path) {
  std::string found;
  const bool guarded = regularFileContent(path, found);
  hold(path, true, guarded, std::move(found));
}

void holdFolder(const std::string& path) { holdFolderChange(path, false); }

void holdFolderRemovalIfEmpty(const std::string& path) { holdFolderChange(path, true); }
