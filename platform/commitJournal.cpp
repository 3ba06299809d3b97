#include "platform/commitJournal.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/fileFailureReport.h"
#include "platform/systemFiles.h"

namespace fs = std::filesystem;

namespace {

const char* const heading = "vorn-commit 1";
const char* const ending = "end";

const char* wordOf(journalStep::kind what) {
  switch (what) {
    case journalStep::kind::replace: return "replace";
    case journalStep::kind::remove: return "remove";
    default: return "removeFolder";
  }
}

bool present(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool emptyFolderOrLink(const fs::path& path) {
  if (isLink(path)) return true;
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error)) && fs::is_empty(path, error) && !error;
}

fs::path folderOf(const std::string& target) {
  const fs::path parent = fs::path(target).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string journalText(const commitJournal& journal) {
  std::string text = std::string(heading) + '\n' + "label\t" + journal.label + '\n';
  for (const journalStep& step : journal.steps) {
    text += wordOf(step.what);
    if (step.what == journalStep::kind::replace) text += '\t' + step.temporary;
    text += '\t' + step.target + '\n';
  }
  return text + ending + '\n';
}

bool readJournalText(const std::string& text, commitJournal& journal) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != heading) return false;
  if (!std::getline(lines, line) || line.compare(0, 6, "label\t") != 0) return false;
  journal.label = line.substr(6);
  while (std::getline(lines, line)) {
    if (line == ending) return true;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    fields.push_back(line.substr(start));
    journalStep step;
    if (fields[0] == "replace" && fields.size() == 3) {
      step.what = journalStep::kind::replace;
      step.temporary = fields[1];
      step.target = fields[2];
    } else if ((fields[0] == "remove" || fields[0] == "removeFolder") && fields.size() == 2) {
      step.what = fields[0] == "remove" ? journalStep::kind::remove : journalStep::kind::removeFolder;
      step.target = fields[1];
    } else {
      return false;
    }
    journal.steps.push_back(step);
  }
  return false;
}

void carryOut(const commitJournal& journal) {
  systemFiles& files = systemFiles::active();
  std::set<fs::path> folders;
  std::string cause;
  for (const journalStep& step : journal.steps) {
    folders.insert(folderOf(step.target));
    switch (step.what) {
      case journalStep::kind::replace:
        if (present(step.temporary) && !files.replace(step.temporary, step.target, cause)) {
          reportFileFailure(step.target, "written", cause);
        }
        break;
      case journalStep::kind::remove:
        if (present(step.target) && !files.remove(step.target, cause)) {
          reportFileFailure(step.target, "removed", cause);
        }
        break;
      case journalStep::kind::removeFolder:
        if (emptyFolderOrLink(step.target) && !files.removeFolder(step.target, cause)) {
          reportFileFailure(step.target, "removed", cause);
        }
        break;
    }
  }
  for (const fs::path& folder : folders) files.flushFolder(folder);
}
