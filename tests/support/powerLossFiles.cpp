/*
 * Implements powerLossFiles, which passes each file operation on to systemFiles and keeps three
 * views. now is the folder as the operations left it. sure is what a power loss could not undo.
 * pending holds the operations in between. Each operation first calls countOne, which writes a
 * numbered record of sure plus pending, plus a half write when one is under way. flushFolder moves
 * one folder's pending changes into sure. crashStatesOf reads a record back and applies subsets of
 * its pending changes to sure, and restoreImage writes one such state into a folder.
 */
#include "support/powerLossFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/pathText.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

// Writes the decimal length, a line end, then the raw bytes, so text with line ends or 0 bytes
// comes back whole: "abc" becomes "3\nabc".
void put(std::ostream& out, const std::string& text) {
  out << text.size() << '\n';
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool take(std::istream& in, std::string& text) {
  std::size_t size = 0;
  if (!(in >> size) || in.get() != '\n') return false;
  text.assign(size, '\0');
  // A zero length reads nothing, so an empty value is not a failure.
  return size == 0 || static_cast<bool>(in.read(&text[0], static_cast<std::streamsize>(size)));
}

bool takeCount(std::istream& in, std::size_t& count) {
  std::string text;
  if (!take(in, text)) return false;
  // Counts are written by put as text, so "12" is first taken as a value and then parsed.
  count = static_cast<std::size_t>(std::stoul(text));
  return true;
}

// A name with no parent, such as "a.txt", belongs to the working folder "."; "x/y/a.txt" belongs
// to "x/y".
std::string folderOf(const std::string& path) {
  const std::string parent = genericPathText(systemPath(path).parent_path());
  return parent.empty() ? "." : parent;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void apply(diskImage& image, const powerLossFiles::unsure& change) {
  using kind = powerLossFiles::unsure::kind;
  switch (change.what) {
    // A rename drops the old name and gives the new one the content carried with the change, so
    // applying it needs no lookup of the old file.
    case kind::write: image.files[change.path] = change.content; break;
    case kind::rename:
      image.files.erase(change.path);
      image.files[change.to] = change.content;
      break;
    case kind::remove: image.files.erase(change.path); break;
    case kind::makeFolder: image.folders.insert(change.path); break;
    case kind::removeFolder: image.folders.erase(change.path); break;
  }
}

// Files whose folder the disk lost are lost with it.
diskImage withoutOrphans(diskImage image) {
  for (auto file = image.files.begin(); file != image.files.end();) {
    const std::string folder = folderOf(file->first);
    // A file in "." always stays; any other file needs its own folder in folders.
    file = folder == "." || image.folders.count(folder) > 0 ? std::next(file) : image.files.erase(file);
  }
  return image;
}

// Writes files, then folders, then pending changes, each section led by its count. readRecord
// reads them back in this same order.
void writeRecord(const fs::path& record, const diskImage& sure, const std::vector<powerLossFiles::unsure>& pending) {
  std::ofstream out(record, std::ios::binary);
  put(out, std::to_string(sure.files.size()));
  for (const auto& [name, content] : sure.files) {
    put(out, name);
    put(out, content);
  }
  put(out, std::to_string(sure.folders.size()));
  for (const std::string& name : sure.folders) put(out, name);
  put(out, std::to_string(pending.size()));
  for (const powerLossFiles::unsure& change : pending) {
    put(out, std::to_string(static_cast<int>(change.what)));
    put(out, change.folder);
    put(out, change.path);
    put(out, change.to);
    put(out, change.content);
  }
}

bool readRecord(const fs::path& record, diskImage& sure, std::vector<powerLossFiles::unsure>& pending) {
  std::ifstream in(record, std::ios::binary);
  std::size_t count = 0;
  std::string name;
  std::string content;
  if (!takeCount(in, count)) return false;
  // A short record ends this loop early, and the failed stream then makes the next takeCount
  // return false.
  for (std::size_t i = 0; i < count && take(in, name) && take(in, content); ++i) sure.files[name] = content;
  if (!takeCount(in, count)) return false;
  for (std::size_t i = 0; i < count && take(in, name); ++i) sure.folders.insert(name);
  if (!takeCount(in, count)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    powerLossFiles::unsure change;
    std::string kind;
    if (!take(in, kind) || !take(in, change.folder) || !take(in, change.path) || !take(in, change.to) ||
        !take(in, change.content)) {
      return false;
    }
    // Kinds are stored by their position in the enum.
    change.what = static_cast<powerLossFiles::unsure::kind>(std::stoi(kind));
    pending.push_back(change);
  }
  return true;
}

// The working folder's files and folders as they are, the lock file left out.
diskImage imageOnDisk(const fs::path& root) {
  diskImage image;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = genericPathText(entry.path().lexically_relative(root));
    if (entry.is_directory()) {
      image.folders.insert(name);
    } else if (entry.is_regular_file() && entry.path().filename() != runLockFileName) {
      image.files[name] = contentOf(entry.path());
    }
  }
  return image;
}

}  // namespace

powerLossFiles::powerLossFiles(fs::path records, const fs::path& continuing)
    : root(fs::current_path()), records(std::move(records)) {
  // The read result is not used; now is rebuilt by replaying the pending changes over sure.
  readRecord(continuing, sure, pending);
  now = sure;
  for (const unsure& change : pending) apply(now, change);
  // What the folder holds beyond the record was put there from outside, and is sure.
  const diskImage disk = imageOnDisk(root);
  for (const auto& [name, content] : disk.files) {
    const auto known = now.files.find(name);
    // A file whose content now already predicts stays as the record left it, pending or sure.
    if (known != now.files.end() && known->second == content) continue;
    sure.files[name] = content;
    now.files[name] = content;
  }
  // The destructor passes null to setActive again.
  systemFiles::setActive(this);
}

powerLossFiles::powerLossFiles(fs::path records)
    : root(fs::current_path()), records(std::move(records)), sure(imageOnDisk(root)) {
  now = sure;
  systemFiles::setActive(this);
}

powerLossFiles::~powerLossFiles() { systemFiles::setActive(nullptr); }

std::string powerLossFiles::relative(const std::string& text) const {
  const fs::path path = systemPath(text);
  // Relative to the working folder by text alone, so "sub/../a.txt" and root/"a.txt" both give
  // "a.txt", as imageOnDisk names it.
  const fs::path absolute = (path.is_absolute() ? path : root / path).lexically_normal();
  return genericPathText(absolute.lexically_relative(root));
}

void powerLossFiles::note(unsure change) {
  // A change shows in now at once but stays unsure in pending until its folder is flushed.
  apply(now, change);
  pending.push_back(std::move(change));
}

void powerLossFiles::countOne(const unsure* cut) {
  ++counted;
  // Without a records folder, operations are still counted but nothing is written.
  if (records.empty()) return;
  std::vector<unsure> unsureHere = pending;
  if (cut != nullptr) unsureHere.push_back(*cut);
  // Record N describes a loss just before the Nth operation.
  writeRecord(records / std::to_string(counted), sure, unsureHere);
}

void powerLossFiles::recordTo(const fs::path& record) const { writeRecord(record, sure, pending); }

// The image says what is sure, so the disk is not asked to flush anything: a
// sweep of hundreds of runs would mostly wait for it.
bool powerLossFiles::writeFlushed(const std::string& file, const std::string& content, std::string& cause) {
  const std::string path = relative(file);
  // Only the first half of the content, 5 of 11 bytes for example, stands for a loss mid-write. It
  // goes into this one record only, never into pending.
  const unsure cut{unsure::kind::write, folderOf(path), path, "", content.substr(0, content.size() / 2)};
  countOne(&cut);
  std::ofstream out(systemPath(file), std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) {
    cause = "cannot write";
    return false;
  }
  // Noted only after the write succeeded. The new name is unsure until the file's folder is
  // flushed, even though its content was written flushed.
  note({unsure::kind::write, folderOf(path), path, "", content});
  return true;
}

bool powerLossFiles::replace(const std::string& from, const std::string& to, std::string& cause) {
  countOne();
  const std::string source = relative(from);
  const auto known = now.files.find(source);
  // The content moved is taken from now when known, or else read from the disk before the system
  // call moves it away.
  const std::string content = known != now.files.end() ? known->second : contentOf(systemPath(from));
  if (!systemFiles::replace(from, to, cause)) return false;
  const std::string target = relative(to);
  // Filed under the target's folder, so flushing that folder makes both the old name's removal and
  // the new name sure.
  note({unsure::kind::rename, folderOf(target), source, target, content});
  return true;
}

bool powerLossFiles::passOn(unsure::kind what, const std::string& entry, bool done) {
  // A failed system call leaves every view as it was. The cause is the one the system call gave.
  if (!done) return false;
  const std::string path = relative(entry);
  note({what, folderOf(path), path, "", ""});
  return true;
}

bool powerLossFiles::remove(const std::string& file, std::string& cause) {
  countOne();
  return passOn(unsure::kind::remove, file, systemFiles::remove(file, cause));
}

bool powerLossFiles::makeFolder(const std::string& folder, std::string& cause) {
  countOne();
  return passOn(unsure::kind::makeFolder, folder, systemFiles::makeFolder(folder, cause));
}

bool powerLossFiles::removeFolder(const std::string& folder, std::string& cause) {
  countOne();
  return passOn(unsure::kind::removeFolder, folder, systemFiles::removeFolder(folder, cause));
}

bool powerLossFiles::flushFolder(const std::string& folder, std::string&) {
  countOne();
  // The working folder gives an empty relative text, so it is named "." as folderOf names it.
  const std::string flushed = relative(folder).empty() ? "." : relative(folder);
  std::vector<unsure> still;
  for (unsure& change : pending) {
    if (change.folder == flushed) {
      // Changes of the flushed folder go into sure in their order, and the others stay in pending
      // in theirs.
      apply(sure, change);
    } else {
      still.push_back(std::move(change));
    }
  }
  pending = std::move(still);
  return true;
}

std::vector<diskImage> crashStatesOf(const fs::path& record) {
  diskImage sure;
  std::vector<powerLossFiles::unsure> pending;
  // A record that cannot be read gives no states at all.
  if (!readRecord(record, sure, pending)) return {};

  // Which of the unsure operations the disk kept, as a list of flags.
  std::vector<std::vector<bool>> kept = {std::vector<bool>(pending.size(), false),
                                         std::vector<bool>(pending.size(), true)};
  // Besides none and all, each change i adds "all but i" and "only i", so n changes give 2n+2 flag
  // sets. With n = 2, they are 00, 11, 01, 10, 10 and 01.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    std::vector<bool> allBut(pending.size(), true);
    allBut[i] = false;
    std::vector<bool> only(pending.size(), false);
    only[i] = true;
    kept.push_back(allBut);
    kept.push_back(only);
  }
  // Images that come out alike are kept once, in the order they first appear.
  std::set<diskImage> seen;
  std::vector<diskImage> states;
  for (const std::vector<bool>& flags : kept) {
    diskImage image = sure;
    for (std::size_t i = 0; i < pending.size(); ++i) {
      if (flags[i]) apply(image, pending[i]);
    }
    image = withoutOrphans(image);
    if (seen.insert(image).second) states.push_back(image);
  }
  return states;
}

void restoreImage(const fs::path& folder, const diskImage& image) {
  // restoreSnapshot empties the folder and writes the files. Folders are made afterwards so that
  // empty ones, which no file would create, exist too.
  restoreSnapshot(folder, image.files);
  for (const std::string& name : image.folders) fs::create_directories(folder / systemPath(name));
}
