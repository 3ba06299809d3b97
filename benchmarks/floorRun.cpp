// The floor of a whole run: the least that a run of Vornforge or Vornhold must
// do with the disk, as a process started the way the program is. Started in the
// campaign folder as it stands before the run, it reads every file there (the
// subfolders' too) whole, then makes the changes that the run made, commit by
// commit, through the programs' own write path (platform/heldChanges.h): each
// written file flushed to the disk beside its target and renamed over it, with a
// journal where a commit has several steps. It computes nothing.
//
// What to change is learned from a run of the real program on the same folder
// (benchmarks/wholeRunBenchmark.cpp), kept in a folder given as the only
// argument: "changes" lists the run's commits in order, a line
// "write <path>" or "remove <path>" for each step and "commit" at the end of
// each commit; "contents/<path>" holds each written file as the run left it.
// A file that the run wrote in several commits is written in each of them with
// that last content, so the floor pays for as many flushes as the run does.
//
// Exit code 0; 2 when the changes cannot be read.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

struct floorStep {
  enum class kind { write, remove, commit } what = kind::commit;
  std::string path;
};

bool readChanges(const fs::path& file, std::vector<floorStep>& steps) {
  std::ifstream list(file);
  if (!list) return false;
  std::string line;
  while (std::getline(list, line)) {
    floorStep step;
    if (line.compare(0, 6, "write ") == 0) {
      step.what = floorStep::kind::write;
      step.path = line.substr(6);
    } else if (line.compare(0, 7, "remove ") == 0) {
      step.what = floorStep::kind::remove;
      step.path = line.substr(7);
    } else if (line != "commit") {
      return false;
    }
    steps.push_back(step);
  }
  return true;
}

// The run reads at most what the folder holds; its size is the floor's reading.
void readEveryFile() {
  std::error_code error;
  std::string content;
  for (fs::recursive_directory_iterator entry(".", error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) readWholeFile(pathText(entry->path()), content);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: floorRun <folder of the learned changes>, in the campaign folder\n";
    return 2;
  }
  const fs::path learned = argv[1];
  std::vector<floorStep> steps;
  if (!readChanges(learned / "changes", steps)) {
    std::cerr << "floorRun: " << (learned / "changes").string() << " does not read as a list of changes\n";
    return 2;
  }
  // The run's lock and the files it changed, as the programs own them.
  std::set<std::string> files;
  std::set<std::string> subfolders;
  for (const floorStep& step : steps) {
    const fs::path path(step.path);
    files.insert(path.filename().generic_string());
    if (path.has_parent_path()) subfolders.insert(path.parent_path().generic_string());
  }
  files.erase("");
  ownedFiles owned;
  owned.lockFile = runLockFileName;
  owned.files.assign(files.begin(), files.end());
  for (const std::string& subfolder : subfolders) owned.folders.push_back({subfolder, owned.files});

  heldChanges held(owned);
  readEveryFile();
  for (const floorStep& step : steps) {
    switch (step.what) {
      case floorStep::kind::write: {
        std::string content;
        readWholeFile(pathText(learned / "contents" / systemPath(step.path)), content);
        const std::string parent = genericPathText(systemPath(step.path).parent_path());
        if (!parent.empty()) makeFolder(parent);
        writeWholeFile(step.path, std::move(content));
        break;
      }
      case floorStep::kind::remove:
        removeWholeFile(step.path);
        break;
      case floorStep::kind::commit:
        commitHeldChanges();
        break;
    }
  }
  return 0;
}
