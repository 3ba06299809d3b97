/*
 * Walks a folder tree into a folderSnapshot, compares two snapshots, lists how they differ and
 * writes a snapshot back into a folder. snapshotOf reads each entry once through the recursive
 * walk in snapshotBelow. The content of each regular file goes into the map itself. Folders,
 * links, pipes and files whose owner cannot read and write them are described as text in entries.
 * restoreSnapshot reverses this: it empties the folder, makes what entries names, writes the files
 * and sets modes last. The texts in entries, such as "folder 755" or "link to x holding ...", are
 * both what is compared and how the folder is rebuilt.
 */
#include "support/folderSnapshot.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/pathText.h"
#include "support/links.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

const std::string linkMark = "link to ";

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Keeps only the nine permission bits and prints them in octal: owner read and write plus group
// and others read gives "644". Bits above those, such as setuid, are dropped.
std::string modeOf(fs::perms mode) {
  std::ostringstream octal;
  octal << std::oct << (static_cast<unsigned>(mode) & 0777u);
  return octal.str();
}

// A regular file counts as plain when its owner may both read and write it, so modes 644 and 600
// compare alike and only other modes get an entry.
bool plainFileMode(fs::perms mode) {
  return (mode & fs::perms::owner_read) != fs::perms::none && (mode & fs::perms::owner_write) != fs::perms::none;
}

folderSnapshot snapshotBelow(const fs::path& folder, bool followOutside);

// What a link's target outside the folder holds; a link found there is only
// named, so that no two links lead the snapshot round in a circle.
std::string outsideTarget(const fs::path& target) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target, error);
  // symlink_status makes a target that is itself a link, or that is missing, fall through to the
  // empty text.
  if (fs::is_regular_file(status)) return " holding " + contentOf(target);
  if (!fs::is_directory(status)) return std::string();
  const folderSnapshot inside = snapshotBelow(target, false);
  std::string listing = " holding";
  for (const auto& [name, content] : inside) listing += " [" + name + ": " + content + "]";
  for (const auto& [name, what] : inside.entries) listing += " [" + name + " " + what + "]";
  return listing;
}

bool inside(const fs::path& target, const fs::path& folder) {
  // Works on the path text only, without resolving links: "folder/a/../b" gives "b", which is
  // inside. An empty result (different roots) or one starting with ".." is outside.
  const fs::path relative = target.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

folderSnapshot snapshotBelow(const fs::path& folder, bool followOutside) {
  folderSnapshot snapshot;
  std::error_code error;
  // An error ends the walk quietly instead of throwing. The iterator does not descend through a
  // link to a folder, so such a link is listed once as a link.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = genericPathText(entry->path().lexically_relative(folder));
    if (entry->path().filename() == runLockFileName) continue;
    std::error_code ignored;
    const fs::file_status status = entry->symlink_status(ignored);
    if (fs::is_symlink(status)) {
      const fs::path pointed = fs::read_symlink(entry->path(), ignored);
      // A relative link target is taken from the link's own folder, as the system resolves it,
      // before it is tested against the folder.
      const fs::path target = pointed.is_absolute() ? pointed : entry->path().parent_path() / pointed;
      std::string what = linkMark + genericPathText(pointed);
      if (followOutside && !inside(target, folder)) what += outsideTarget(target);
      snapshot.entries[name] = what;
    } else if (fs::is_directory(status)) {
      snapshot.entries[name] = "folder " + modeOf(status.permissions());
    } else if (fs::is_regular_file(status)) {
      snapshot[name] = contentOf(entry->path());
      // Such a file appears in both maps: its content in the snapshot itself and its mode in
      // entries.
      if (!plainFileMode(status.permissions())) snapshot.entries[name] = "file " + modeOf(status.permissions());
    } else if (fs::is_fifo(status)) {
      snapshot.entries[name] = "pipe " + modeOf(status.permissions());
    } else {
      snapshot.entries[name] = "other";
    }
  }
  return snapshot;
}

fs::perms permsOf(const std::string& what) {
  // Parses the octal digits after the first space, so "folder 755" gives 0755.
  return static_cast<fs::perms>(std::stoul(what.substr(what.find(' ') + 1), nullptr, 8));
}

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

bool operator==(const folderSnapshot& one, const folderSnapshot& other) {
  using files = std::map<std::string, std::string>;
  // Compares the file map through its base class, then the entries, so snapshots are equal only
  // when both maps match.
  return static_cast<const files&>(one) == static_cast<const files&>(other) && one.entries == other.entries;
}

bool operator!=(const folderSnapshot& one, const folderSnapshot& other) { return !(one == other); }

folderSnapshot snapshotOf(const fs::path& folder) { return snapshotBelow(folder, true); }

void restoreSnapshot(const fs::path& folder, const folderSnapshot& snapshot) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::error_code ignored;
    // Owner rights are added, without following a link, before each removal so that a folder whose
    // mode forbids writing can be emptied. Errors here are ignored, and remove_all throws on any
    // that remain.
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
    fs::remove_all(entry.path());
  }
  // Entries are in sorted order, so a folder's name comes before the names below it and
  // create_directories finds its parent already made.
  for (const auto& [name, what] : snapshot.entries) {
    const fs::path path = folder / systemPath(name);
    if (startsWith(what, "folder ")) fs::create_directories(path);
    if (startsWith(what, linkMark)) {
      fs::create_directories(path.parent_path());
      // The target is the text between "link to " and " holding": "link to ../x holding abc" gives
      // "../x". Without " holding", find gives npos, the length is huge, and substr takes the
      // rest.
      const fs::path target = systemPath(what.substr(linkMark.size(), what.find(" holding") - linkMark.size()));
      // Windows makes a link to a folder of another kind than one to a file.
      std::error_code ignored;
      // A missing target is not a folder, so it gets a file link.
      const bool toFolder = fs::is_directory(target.is_absolute() ? target : path.parent_path() / target, ignored);
      std::string whyNot;
      if (!(toFolder ? makeFolderLink(target, path, whyNot) : makeFileLink(target, path, whyNot))) {
        throw std::runtime_error(whyNot);
      }
    }
#ifndef _WIN32
    // The pipe is made with a fixed mode, and its recorded mode is set in the last pass.
    if (startsWith(what, "pipe ")) ::mkfifo(path.c_str(), 0644);
#endif
  }
  // Files are written after the link pass and before any mode is set, so a file or folder recorded
  // as read-only can still be written into.
  for (const auto& [name, content] : snapshot) {
    const fs::path file = folder / systemPath(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  // Last, and the deepest first, so that no folder is closed before its entries are in.
  for (auto entry = snapshot.entries.rbegin(); entry != snapshot.entries.rend(); ++entry) {
    const std::string& what = entry->second;
    // Links and "other" entries carry no mode, so they are skipped here.
    if (startsWith(what, "folder ") || startsWith(what, "file ") || startsWith(what, "pipe ")) {
      fs::permissions(folder / systemPath(entry->first), permsOf(what));
    }
  }
}

// Returns one line of names, each with a tag. Files get (missing), (differs) or (not expected).
// Entries show both texts, such as "a (folder 755, now folder 700) ". An empty result means the
// snapshots are equal.
std::string differencesOf(const folderSnapshot& expected, const folderSnapshot& found) {
  std::string names;
  for (const auto& [name, content] : expected) {
    const auto other = found.find(name);
    if (other == found.end()) {
      names += name + " (missing) ";
    } else if (other->second != content) {
      names += name + " (differs) ";
    }
  }
  for (const auto& [name, content] : found) {
    if (expected.count(name) == 0) names += name + " (not expected) ";
  }
  for (const auto& [name, what] : expected.entries) {
    const auto other = found.entries.find(name);
    if (other == found.entries.end()) {
      names += name + " (was " + what + ") ";
    } else if (other->second != what) {
      names += name + " (" + what + ", now " + other->second + ") ";
    }
  }
  for (const auto& [name, what] : found.entries) {
    if (expected.entries.count(name) == 0) names += name + " (now " + what + ") ";
  }
  return names;
}
