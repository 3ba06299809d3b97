#pragma once
// The journal of a commit (platform/heldChanges.h): what has to happen once the
// new contents lie flushed in their temporary files. Carrying it out twice does
// no harm, so a run that finds it after a kill simply carries it out again.
//
// A journal found in the folder may come from anywhere (a campaign copied from
// someone else, a damaged disk), so it is obeyed only as far as it steers the
// campaign's own files: it names each file relative to the working folder, it
// carries the checksum of its own text, and every replacement's new content is
// known by its size and checksum.
#include <string>
#include <vector>

struct ownedFiles;

struct journalStep {
  enum class kind { replace, remove, removeFolder };
  kind what = kind::replace;
  // Relative to the working folder, '/' between folders. A replacement's new
  // content waits in the file of this name with the temporary ending.
  std::string target;
  // replace: the new content's size and checksum. remove: when `guarded`, the
  // content the file must still hold to be removed (a file someone put there
  // since is left where it is).
  bool guarded = false;
  unsigned long long size = 0;
  std::string checksum;
};
struct commitJournal {
  std::string label;  // what the commit completes, as its committer called it
  std::vector<journalStep> steps;
};

// A temporary file bears its target's name with this ending, in its target's
// folder, so that nothing else takes its name.
extern const char* const temporaryFileEnding;

// The temporary file that holds a replacement's new content.
std::string temporaryOf(const journalStep& step);

// The journal as the text of its file, and back; false when the text is not a
// whole, undamaged journal (its checksum does not match, it is cut, a line is
// not a step).
std::string journalText(const commitJournal& journal);
bool readJournalText(const std::string& text, commitJournal& journal);

// No journal a run writes comes near this size; a larger one is damaged and is
// not read.
extern const unsigned long long largestJournal;

// Why a step must not be carried out, in words for the user; empty when it may.
// It must name a file (or, for a folder's removal, a folder) that `owned`
// allows, and a file inside an owned folder only while that folder is no link:
// what lies behind a link may lie outside the campaign.
std::string stepRefusal(const journalStep& step, const ownedFiles& owned);

// Why a journal found in the folder must not be carried out, in words for the
// user; empty when it may. It must have steps, each allowed (`stepRefusal`),
// and every replacement must be possible: its temporary file holds the new
// content, or, when that is gone, the target holds it already (renamed before
// the run stopped).
std::string journalRefusal(const commitJournal& journal, const ownedFiles& owned);

// Whether a journal is carried out as its commit goes on, or found again after
// the run that wrote it was stopped.
enum class journalFound { justWritten, leftByAnEarlierRun };

// Renames every temporary file over its target, removes what is to be removed (a
// folder only when it is empty, a guarded file only when it holds its content),
// and makes it durable. A journal left by an earlier run passes over a
// temporary file that is gone (renamed before that run stopped); in a commit
// under way a missing one is a failure. A failure is reported
// (platform/fileFailureReport.h) and ends the program.
void carryOut(const commitJournal& journal, journalFound found);
