#pragma once
// The commits that a run of one of the programs makes in a campaign folder, seen
// from outside through the file system's notifications (Linux). A commit of
// several steps shows as its journal renamed into place, the renames and
// removals of its steps, and the journal's removal; a commit of one step is that
// rename or removal alone (platform/heldChanges.h). Temporary files are no steps.
// What the programs would change by any other path is not seen: compare the
// folder before and after a run to be sure that nothing was missed.
#include <map>
#include <string>
#include <vector>

struct commitStep {
  std::string path;  // relative to the campaign folder, '/' between folders
  bool removed = false;  // else replaced by new content
};
using observedCommit = std::vector<commitStep>;

class commitObserver {
 public:
  // Watches `folder`, its subfolders and those made while it watches. A failure
  // to watch is kept in `failure`.
  explicit commitObserver(const std::string& folder);
  ~commitObserver();
  commitObserver(const commitObserver&) = delete;
  commitObserver& operator=(const commitObserver&) = delete;

  // Takes what has happened, waiting up to `milliseconds` for something to
  // happen. Called often while a run goes on, so that a folder it makes is
  // watched before the commit's renames reach it.
  void collect(int milliseconds);

  // The commits finished so far, in their order.
  const std::vector<observedCommit>& commits() const { return finished; }
  // Empty unless watching failed.
  const std::string& failure() const { return failed; }

 private:
  void watch(const std::string& relative);
  void take(int watched, unsigned mask, const std::string& name);

  int descriptor = -1;
  std::string root;
  std::map<int, std::string> folders;  // watch descriptor to folder, relative to the root
  bool journalOpen = false;
  observedCommit unfinished;  // the commit whose journal stands
  std::vector<observedCommit> finished;
  std::string failed;
};
