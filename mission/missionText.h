#pragma once
// A file in the simulator's mission format (the template, "VORNMission.state" or
// its backup copy) held as its lines, with an index of the entries that the
// writers replace and the restoring steps consult: single lines (map, time,
// player, air-group list, column and object lines) and blocks (weather keys,
// an air group's key and waypoint lines, a column's road). The index is built
// at construction; the file is never read again by it. A file that cannot be
// opened gives no lines and no entries. Texts of one version of a file share
// one index, read and made once.
#include <memory>
#include <string>
#include <unordered_set>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"

// One version of a file as the index gave it: its lines and its entries.
struct missionTextIndex;

class missionText {
 public:
  // The index of the file as it stands, made once per version of the files it
  // comes from (the file itself, and the stores consulted for site buildings)
  // and shared by every text of that version.
  explicit missionText(const std::string& path);
  missionText(const missionText&) = delete;
  missionText& operator=(const missionText&) = delete;

  // The path the text was read from; the store readers build a store from it
  // when their ".dat" file is missing.
  std::string fileName() const { return path; }

 private:
  missionText(const std::string& path, const std::shared_ptr<const missionTextIndex>& index);
  missionText(const std::string& path, std::shared_ptr<const missionTextIndex> index,
              std::shared_ptr<const missionTextIndex> entries);
  std::shared_ptr<const missionTextIndex> index;
  std::shared_ptr<const missionTextIndex> entries;

 public:
  std::string path;
  const textView& lines;  // without line ends; line numbers index this list
  // Entry k is (entryLine k, entryTag k, entryStarts k, entrySingle k). A single
  // line has starts 1 and single 1; a block is a start entry (1, 0) followed by
  // its end entry (0, 0) with the same tag.
  const ptrList<int, 5>& entryLine;
  const textList<50>& entryTag;
  const ptrList<bool, 5>& entryStarts;
  const ptrList<bool, 5>& entrySingle;

  // Whether the name is one of the four buildings of a production site, airfield
  // or port in the stores as their files stand (built from this file when its
  // ".dat" file is missing). The stores are read once per version of the files
  // they come from; a store whose building asks at the console keeps the answers
  // in its file, so that the questions come at the first call only.
  bool isSiteBuilding(const std::string& objectName) const;
};

// The names of every site's four buildings in the stores as built from (or
// standing beside) `missionFile`. While the names stay
// the same, the same set is handed out, however often the stores' files change.
using siteBuildingNames = std::unordered_set<std::string>;
std::shared_ptr<const siteBuildingNames> siteBuildingNamesOf(const std::string& missionFile);
