/*
 * Turns a commit journal into text and back, vets a found journal, and carries one out.
 * journalText writes a heading line, a label line, one tab-separated line per step, and an end
 * line holding the checksum of everything before it; readJournalText accepts only text that ends
 * that way. journalRefusal checks ownership and then the new contents before carryOut acts through
 * the active systemFiles. carryOut renames, removes, and at last flushes each folder touched,
 * reporting any failure through reportFileFailure.
 */
#include "platform/commitJournal.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/contentChecksum.h"
#include "platform/fileEntry.h"
#include "platform/fileFailureReport.h"
#include "platform/numberText.h"
#include "platform/ownedFiles.h"
#include "platform/pathText.h"
#include "platform/systemFiles.h"

namespace fs = std::filesystem;

namespace {

// readJournalText rejects any journal whose first line differs from this text.
const char* const heading = "vorn-commit 2";

const char* wordOf(journalStep::kind what) {
  switch (what) {
    case journalStep::kind::replace: return "replace";
    case journalStep::kind::remove: return "remove";
    // removeFolder is the only kind left for the default branch.
    default: return "removeFolder";
  }
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Empty fields are kept: "a\t\tb" gives three fields, and a line without a tab gives one.
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

bool readStep(const std::vector<std::string>& fields, journalStep& step) {
  // A four-field line carries content: the size must parse as a non-negative number and the
  // checksum must be exactly 16 characters long.
  const bool withContent = fields.size() == 4;
  if (withContent) {
    const std::optional<long long> size = int64Field(fields[2]);
    if (!size || *size < 0 || fields[3].size() != 16) return false;
    step.size = static_cast<unsigned long long>(*size);
    step.checksum = fields[3];
  } else if (fields.size() != 2) {
    return false;
  }
  step.target = fields[1];
  // A replace must carry content, a remove with content becomes guarded, and a removeFolder must
  // carry none; any other word or combination fails the whole journal.
  if (fields[0] == "replace" && withContent) {
    step.what = journalStep::kind::replace;
  } else if (fields[0] == "remove") {
    step.what = journalStep::kind::remove;
    step.guarded = withContent;
  } else if (fields[0] == "removeFolder" && !withContent) {
    step.what = journalStep::kind::removeFolder;
  } else {
    return false;
  }
  return true;
}

bool present(const std::string& path) { return entryKindOf(path) != entryKind::none; }

// The owned folder that holds a file's step; empty for the working folder.
std::string subfolderOf(const std::string& target) {
  // Only the first path segment is taken: "a/b/c.dat" gives "a".
  const std::size_t slash = target.find('/');
  return slash == std::string::npos ? std::string() : target.substr(0, slash);
}

// Whether the file (not a link, not a folder) holds the content of that size
// and checksum; a larger one is not read. A file there that does not read (no
// right to read it, another program holding it) ends the program: no step is
// decided on it, and the journal waits for the next run.
bool holds(const std::string& path, unsigned long long size, const std::string& checksum) {
  std::string content;
  // The expected size is passed to the read as its limit, and the size comparison catches a
  // shorter file before any checksum is compared.
  return regularFileContent(path, content, size) && content.size() == size && contentChecksum(content) == checksum;
}

bool emptyFolderOrLink(const std::string& path) {
  const entryKind kind = entryKindOf(path);
  // A link counts as removable whatever it points to; a folder counts only when it has no entries
  // and the emptiness check raised no error.
  if (kind == entryKind::link) return true;
  std::error_code error;
  return kind == entryKind::folder && fs::is_empty(systemPath(path), error) && !error;
}

}  // namespace

const char* const temporaryFileEnding = ".vorn-new";

// For the target "x/a.dat", the temporary file is "x/a.dat.vorn-new".
std::string temporaryOf(const journalStep& step) { return step.target + temporaryFileEnding; }

std::string journalText(const commitJournal& journal) {
  std::string text = std::string(heading) + '\n' + "label\t" + journal.label + '\n';
  for (const journalStep& step : journal.steps) {
    text += wordOf(step.what);
    text += '\t' + step.target;
    // Size and checksum are written only for a replace or a guarded remove, giving exactly the
    // four-field lines readStep accepts.
    if (step.what == journalStep::kind::replace || step.guarded) {
      text += '\t' + std::to_string(step.size) + '\t' + step.checksum;
    }
    text += '\n';
  }
  // The checksum covers the heading through the last step line, so the end line must come last.
  return text + "end\t" + contentChecksum(text) + '\n';
}

bool readJournalText(const std::string& text, commitJournal& journal) {
  // The last "end\t" must start a line, and everything from it must equal the expected end line
  // exactly, so a cut journal or text after the end line fails.
  const std::size_t endLine = text.rfind("end\t");
  if (endLine == std::string::npos || (endLine > 0 && text[endLine - 1] != '\n')) return false;
  const std::string body = text.substr(0, endLine);
  if (text.substr(endLine) != "end\t" + contentChecksum(body) + '\n') return false;
  std::istringstream lines(body);
  std::string line;
  if (!std::getline(lines, line) || line != heading) return false;
  if (!std::getline(lines, line) || line.compare(0, 6, "label\t") != 0) return false;
  journal.label = line.substr(6);
  while (std::getline(lines, line)) {
    journalStep step;
    if (!readStep(fieldsOf(line), step)) return false;
    journal.steps.push_back(step);
  }
  return true;
}

// Equals 65536 bytes.
const unsigned long long largestJournal = 1u << 16;

std::string stepRefusal(const journalStep& step, const ownedFiles& owned) {
  if (step.what == journalStep::kind::removeFolder) {
    // A folder's removal is checked only for ownership; the link test below applies to file steps.
    return ownsFolder(owned, step.target) ? std::string() : step.target + " is not a file of this campaign";
  }
  if (!ownsFile(owned, step.target)) return step.target + " is not a file of this campaign";
  const std::string folder = subfolderOf(step.target);
  // Only the first folder level of the target is tested for being a link.
  if (!folder.empty() && isLink(folder)) return step.target + " lies behind the link " + folder;
  return std::string();
}

std::string journalRefusal(const commitJournal& journal, const ownedFiles& owned) {
  if (journal.steps.empty()) return "it has no steps";
  for (const journalStep& step : journal.steps) {
    const std::string why = stepRefusal(step, owned);
    if (!why.empty()) return why;
  }
  // This second pass runs only after every step has passed stepRefusal, so no file outside the
  // campaign is read for its content.
  for (const journalStep& step : journal.steps) {
    if (step.what != journalStep::kind::replace) continue;
    const std::string temporary = temporaryOf(step);
    // A temporary file with the wrong content refuses the journal; a missing one is accepted only
    // when the target already holds the new content.
    if (present(temporary)) {
      if (!holds(temporary, step.size, step.checksum)) return temporary + " does not hold its new content";
    } else if (!holds(step.target, step.size, step.checksum)) {
      return temporary + " is missing and " + step.target + " does not hold its new content";
    }
  }
  return std::string();
}

void carryOut(const commitJournal& journal, journalFound found) {
  systemFiles& files = systemFiles::active();
  std::set<std::string> folders;
  std::string cause;
  for (const journalStep& step : journal.steps) {
    // The set collects each touched folder once, and the folders are flushed only after all steps
    // have run.
    folders.insert(folderHolding(step.target));
    switch (step.what) {
      case journalStep::kind::replace:
        // For a journal left by an earlier run, a missing temporary means it was already renamed
        // (journalRefusal saw the target holding the content). In a commit under way, the rename
        // is tried anyway and its failure reported.
        if (found == journalFound::leftByAnEarlierRun && !present(temporaryOf(step))) break;
        if (!files.replace(temporaryOf(step), step.target, cause)) reportFileFailure(step.target, "written", cause);
        break;
      case journalStep::kind::remove:
        // A target already gone is skipped, so carrying the journal out a second time does no
        // harm.
        if (!present(step.target)) break;
        if (step.guarded && !holds(step.target, step.size, step.checksum)) break;
        if (!files.remove(step.target, cause)) reportFileFailure(step.target, "removed", cause);
        break;
      case journalStep::kind::removeFolder:
        // A folder that still has entries is left in place without a report.
        if (emptyFolderOrLink(step.target) && !files.removeFolder(step.target, cause)) {
          reportFileFailure(step.target, "removed", cause);
        }
        break;
    }
  }
  // A folder the commit removed has no entries left to keep; its removal is its
  // parent's to flush.
  for (const std::string& folder : folders) {
    // A folder that no longer exists has nothing to flush and is skipped.
    if (!present(folder)) continue;
    if (!files.flushFolder(folder, cause)) reportFileFailure(folder, "flushed", cause);
  }
}
