#pragma once
// A stand-in for the system's file operations (platform/systemFiles.h) that
// models a power loss. It passes every operation on to the system and keeps
// beside the working folder an image of what the disk is sure to hold: a file
// written flushed has its content on the disk, but a folder's entries (a file
// made, renamed or removed in it, a folder made or removed) are sure only once
// the folder has been flushed. Nothing is flushed for real: the image is what
// counts. Before each operation (a write, a rename, a removal, a folder made,
// removed or flushed) it records what a power loss right there would leave, and
// goes on: the Nth record, in the folder of records, holds the sure image and
// the operations not yet sure, the Nth among them when it is a write, cut to its
// first half.
//
// `crashStatesOf` turns such a record into the folders the disk may hold after
// the power is back: none of the unsure operations kept, all of them, all but
// one, or only one, for each of them in turn (each kept whole or lost whole, a
// rename too). A file whose folder was lost goes with it.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/systemFiles.h"
#include "support/folderSnapshot.h"

// A folder as the disk holds it: its files (relative paths, '/' between
// folders) and its subfolders.
struct diskImage {
  folderSnapshot files;
  std::set<std::string> folders;

  bool operator<(const diskImage& other) const {
    return files != other.files ? files < other.files : folders < other.folders;
  }
};

class powerLossFiles : public systemFiles {
 public:
  // Takes the working folder as it is as sure (everything in it flushed); with
  // an empty `records`, nothing is recorded.
  explicit powerLossFiles(std::filesystem::path records);
  // Goes on from the end of an earlier run recorded in `continuing` (`recordTo`):
  // what that run left unsure stays unsure (a later process's flush makes it
  // sure), and whatever the folder holds beyond it was put there from outside
  // and is sure.
  powerLossFiles(std::filesystem::path records, const std::filesystem::path& continuing);
  ~powerLossFiles() override;
  powerLossFiles(const powerLossFiles&) = delete;
  powerLossFiles& operator=(const powerLossFiles&) = delete;

  bool writeFlushed(const std::string& file, const std::string& content, std::string& cause) override;
  bool replace(const std::string& from, const std::string& to, std::string& cause) override;
  bool remove(const std::string& file, std::string& cause) override;
  bool makeFolder(const std::string& folder, std::string& cause) override;
  bool removeFolder(const std::string& folder, std::string& cause) override;
  bool flushFolder(const std::string& folder, std::string& cause) override;

  // An operation on the folder's entries that the disk does not yet surely hold.
  // Records what a loss now, after the last operation, would leave, in `record`.
  void recordTo(const std::filesystem::path& record) const;

  struct unsure {
    enum class kind { write, rename, remove, makeFolder, removeFolder } what = kind::write;
    std::string folder;  // whose entries it changes ("." for the working folder)
    std::string path;
    std::string to;       // rename
    std::string content;  // write, rename: the file's content
  };

 private:
  // Counts one operation and records what a loss right before it leaves, `cut`
  // being the write under way, if any.
  void countOne(const unsure* cut = nullptr);
  std::string relative(const std::string& path) const;
  void note(unsure change);
  // Notes a change of a folder's entry that the system has `done`; returns it.
  bool passOn(unsure::kind what, const std::string& entry, bool done);

  long counted = 0;
  std::filesystem::path root;
  std::filesystem::path records;
  diskImage sure;
  diskImage now;
  std::vector<unsure> pending;
};

// The folders the disk may hold after the loss that `record` tells of, each once.
std::vector<diskImage> crashStatesOf(const std::filesystem::path& record);

// Empties `folder` and puts the image in it.
void restoreImage(const std::filesystem::path& folder, const diskImage& image);
