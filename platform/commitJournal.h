#pragma once
// The journal of a commit (platform/heldChanges.h): what has to happen once the
// new contents lie flushed in their temporary files. Carrying it out twice does
// no harm, so a run that finds it after a kill simply carries it out again.
#include <string>
#include <vector>

struct journalStep {
  enum class kind { replace, remove, removeFolder };
  kind what = kind::replace;
  std::string temporary;  // replace: the file renamed over the target
  std::string target;     // a file or folder, relative to the working folder where it lies in it
};
struct commitJournal {
  std::string label;  // what the commit completes, as its committer called it
  std::vector<journalStep> steps;
};

// The journal as the text of its file, and back; false when the text is not a
// whole journal.
std::string journalText(const commitJournal& journal);
bool readJournalText(const std::string& text, commitJournal& journal);

// Renames every temporary file that still exists over its target, removes what is
// to be removed (a folder only when it is empty), and makes it durable. A failure
// is reported (platform/fileFailureReport.h) and ends the program.
void carryOut(const commitJournal& journal);
