#pragma once
// What a program keeps of the files it reads. Within one run the files change
// only through the program's own writes, so a file is read from disk once per
// version and its lines are handed out again while it is unchanged. A version
// changes only with the content: a write of the program's own (`writeWholeFile`),
// or a wait for an answer at the console (the user may edit files meanwhile),
// makes the next read look at the disk again and compare what it finds with what
// was kept; otherwise a file is read anew only when its size or modification
// time changed. Between those moments nothing is looked at on disk, so that
// asking costs no system call; a step that changes files or the working folder
// behind the program's back says so (`noteOutsideChanges`). A file whose change a
// phase holds (platform/heldChanges.h) is read as that change left it.
//
// Values built from files (the stores, the indexed mission texts, the site
// buildings, the battle area) are kept the same way by `builtFromFiles`: built
// anew only when a file that their last building read has another version. A
// building that talked at the console is not kept, so that its questions come
// again exactly when they would without it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"

using textFileLines = std::vector<std::string>;

// The file's lines, as `forEachTextLine` hands them out; null when the file is
// missing (an entry there that does not read ends the program).
std::shared_ptr<const textFileLines> cachedTextLines(const std::string& path);

// For a step that changes a file by other means than `writeWholeFile` (a test
// that writes a fixture itself): the next read goes to the disk whatever the
// file's size and time.
void noteFileChanged(const std::string& path);

// A version number for a content the program holds (platform/heldChanges.h), and
// the content of a held file as its commit left it on disk, kept under that
// version so that nothing built from it is built again.
unsigned long long newFileVersion();
void keepCommittedFile(const std::string& path, const std::shared_ptr<const textFileLines>& lines,
                       unsigned long long version);

// The one name under which the cache and the held changes know a file: its
// absolute path.
std::string cacheKeyOf(const std::string& path);

// Files or the working folder may have changed behind the program's back (a new
// run starts, a test writes a fixture itself or changes folder): the next read of
// every file looks at the disk again.
void noteOutsideChanges();

namespace fileCacheDetail {

// A file as a step saw it: its absolute path and the version of its content
// (0: removed by a held change, or missing when a commit ended).
struct fileStamp {
  std::string path;
  unsigned long long version = 0;
};
using fileStamps = std::vector<fileStamp>;

// Records every file read (and every kept value's files) while it lives.
class readRecorder {
 public:
  readRecorder();
  ~readRecorder();
  readRecorder(const readRecorder&) = delete;
  readRecorder& operator=(const readRecorder&) = delete;
  const fileStamps& stamps() const { return seen; }

 private:
  fileStamps seen;
};

// Tells the recorders that are running that these files were read.
void noteRead(const fileStamps& stamps);
// Whether every file still has the version it had when it was stamped.
bool unchanged(const fileStamps& stamps);
std::string workingFolder();

}  // namespace fileCacheDetail

template <typename value>
class builtFromFiles {
 public:
  // The value that `build` gives for `key` in the working folder, built anew only
  // when a file its last building read has changed since, or when that building
  // talked at the console.
  std::shared_ptr<const value> get(const std::string& key, const std::function<value()>& build) {
    return keep(key, [&build] { return std::make_shared<const value>(build()); });
  }

  // The same for a value that its building makes in place (a store, which is
  // never copied whole).
  std::shared_ptr<const value> keep(const std::string& key,
                                    const std::function<std::shared_ptr<const value>()>& build) {
    const std::string fullKey = fileCacheDetail::workingFolder() + '\n' + key;
    auto found = entries.find(fullKey);
    if (found != entries.end() && fileCacheDetail::unchanged(found->second.stamps)) {
      fileCacheDetail::noteRead(found->second.stamps);
      return found->second.kept;
    }
    const unsigned long long talkedBefore = console::activity();
    fileCacheDetail::fileStamps stamps;
    std::shared_ptr<const value> built;
    {
      fileCacheDetail::readRecorder recorder;
      built = build();
      stamps = recorder.stamps();
    }
    fileCacheDetail::noteRead(stamps);
    if (console::activity() == talkedBefore) {
      entries[fullKey] = entry{built, stamps};
    } else if (found != entries.end()) {
      entries.erase(found);
    }
    return built;
  }

 private:
  struct entry {
    std::shared_ptr<const value> kept;
    fileCacheDetail::fileStamps stamps;
  };
  std::map<std::string, entry> entries;
};
