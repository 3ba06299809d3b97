#pragma once
// A phase of a run changes the campaign's files as one unit. While changes are
// held, every write, copy and removal of a file stays in memory, where every
// reader finds it at once (platform/fileCache.h hands out what was written as it
// hands out what was read), and reaches the disk only when the unit commits:
// after a kill, a full disk or a failed write, a file holds either what it held
// before the unit or what the unit gave it, and so does the whole set of files.
//
// A run holds the working folder's lock (platform/folderLock.h) from its start
// to its end: a second run in the same folder meanwhile says so and ends with
// exit code 1, before it has looked at or changed anything.
//
// A commit first makes sure that every target can be replaced or removed (no
// folder, nothing read-only in the way), then writes every new content to a
// temporary file beside its target and flushes it and its folder to the disk,
// then writes a journal naming those files with their contents' sizes and
// checksums and flushes it: from then on the commit is decided. It renames each
// temporary file over its target, carries out the removals and removes the
// journal. A run that finds a journal finishes it before anything else (a killed
// commit rolls forward), unless the journal names anything but the campaign's
// own files or cannot be finished (then one line says why, and nothing is
// changed); temporary files of the campaign's files without a journal are removed
// (a killed phase rolls back). A failure prints one line naming the file and the
// cause, waits for 'c' and ends the program with exit code 1.
//
// Without held changes (tests, probes) each change is committed on its own at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/fileCache.h"
#include "platform/folderLock.h"
#include "platform/ownedFiles.h"

// What a unit holds for one file.
struct heldFile {
  std::string name;  // as its writer named it, for messages
  bool removed = false;
  // The new content; for a guarded removal, the content the file held when its
  // removal was asked for, which it must still hold to be removed as the unit
  // commits.
  std::string bytes;
  bool guarded = false;
  std::shared_ptr<const textFileLines> lines;  // the content's lines, once asked for
  unsigned long long version = 0;              // of the content (platform/fileCache.h)
};

// The held change of the file at `absolutePath` (platform/fileCache.h's form);
// null when none is held.
heldFile* findHeldFile(const std::string& absolutePath);

// Holds the working folder's changes while it lives, and its lock. Starting, it
// takes the lock, then finishes or clears a commit that an earlier run left
// unfinished; ending, it drops whatever it still holds uncommitted, and later
// changes are made at once again. Every file a unit changes must be `owned`.
class heldChanges {
 public:
  explicit heldChanges(const ownedFiles& owned);
  ~heldChanges();
  heldChanges(const heldChanges&) = delete;
  heldChanges& operator=(const heldChanges&) = delete;

  // The label of the commit that an earlier run left unfinished and this one
  // finished; empty when there was none.
  const std::string& finishedCommit() const { return finished; }

 private:
  folderLock lock;
  std::string finished;
};

// Commits everything held as one unit; holding goes on for the next unit.
// `label` says what the commit completes, so that a run that finds it
// interrupted knows what it finishes (`finishedCommit`). Without held changes,
// nothing.
void commitHeldChanges(const std::string& label = std::string());

// Finishes a commit that a killed run left unfinished in the working folder, and
// removes the temporary files of `owned` files that no journal names; returns the
// finished commit's label (empty when none was found). A journal that must not be
// carried out (platform/commitJournal.h) is reported as
// "vorn-commit.journal could not be carried out: <why>", and the program ends
// with nothing changed; a failure is reported as a failed commit is.
std::string finishInterruptedCommit(const ownedFiles& owned);

// Ends the program with one line naming the first of the owned files that is
// there but cannot be read: a folder, a pipe, a device or the like (a link
// followed), a link to nothing, a file this user may not read or that another
// program holds, or one larger than any file a run reads. A run reads or
// replaces each of them, and none of them may be taken for a missing file (which
// a run would build anew, or ask for), waited for or read into memory whole. A
// folder where an owned file's or the journal's new content would wait is named
// the same way ("planes.dat.vorn-new could not be written: Is a directory"), and
// so is anything but a folder, a link to one or nothing in an owned folder's
// place ("DataBackup could not be read: Not a directory"). A run asks this
// before it asks any question or changes anything.
void requireOwnedFilesReadable();

// Vornforge's first step: a working folder in which no file can be made is
// reported (its path and the cause) before any question is asked.
void requireWritableWorkingFolder();

// The changes that `writeWholeFile` and its kin (platform/textFile.h) hand over.
void holdWrite(const std::string& path, std::string bytes);
void holdRemoval(const std::string& path);
void holdFolder(const std::string& path);
void holdFolderRemovalIfEmpty(const std::string& path);

// The name of the unit's journal (platform/commitJournal.h), which nothing else
// may take.
extern const char* const commitJournalName;

// The one line a run prints when another run holds the working folder's lock.
extern const char* const anotherRunMessage;
