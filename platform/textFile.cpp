/*
 * Answers every question about a file by first looking for what the current phase holds for it
 * (findHeldFile, keyed by cacheKeyOf) and only then going to the disk. Every change is passed to
 * heldChanges, which holds it or commits it. A held removal counts as a missing file, and held
 * bytes count as the file's content.
 */
#include "platform/textFile.h"

#include "platform/fileCache.h"
#include "platform/fileEntry.h"
#include "platform/fileFailureReport.h"
#include "platform/heldChanges.h"

bool forEachTextLine(const std::string& path, const std::function<void(std::string&)>& takeLine) {
  const std::shared_ptr<const textFileLines> lines = cachedTextLines(path);
  if (!lines) return false;
  std::string line;
  for (const std::string& kept : *lines) {
    // Each line is copied, so takeLine may change its argument without touching the cached lines
    // that other readers share.
    line = kept;
    takeLine(line);
  }
  return true;
}

bool fileOpensForReading(const std::string& path) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) return !held->removed;
  std::string cause;
  const fileReadOutcome outcome = openRegularFile(path, cause);
  // An entry that is there but does not read ends the program here, so a false result means the
  // file is missing.
  refuseUnreadable(path, outcome, cause);
  return outcome == fileReadOutcome::read;
}

bool nameTaken(const std::string& path) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) return !held->removed;
  return entryKindOf(path) != entryKind::none;
}

bool regularFileOpens(const std::string& path, std::string& cause) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) {
    if (!held->removed) return true;
    cause = causeOfOutcome(fileReadOutcome::missing);
    return false;
  }
  return openRegularFile(path, cause) == fileReadOutcome::read;
}

bool readWholeFile(const std::string& path, std::string& content) {
  if (const heldFile* held = findHeldFile(cacheKeyOf(path))) {
    // A held removal still hands over the held bytes, but returns false.
    content = held->bytes;
    return !held->removed;
  }
  std::string cause;
  const fileReadOutcome outcome = readRegularFile(path, content, cause);
  refuseUnreadable(path, outcome, cause);
  return outcome == fileReadOutcome::read;
}

void writeWholeFile(const std::string& path, std::string content) { holdWrite(path, std::move(content)); }

bool copyWholeFile(const std::string& from, const std::string& to) {
  std::string content;
  if (!readWholeFile(from, content)) return false;
  holdWrite(to, std::move(content));
  return true;
}

void removeWholeFile(const std::string& path) { holdRemoval(path); }

void makeFolder(const std::string& path) { holdFolder(path); }

void removeFolderIfEmpty(const std::string& path) { holdFolderRemovalIfEmpty(path); }
