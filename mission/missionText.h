#pragma once
// A file in the simulator's mission format (the template, "VORNMission.state" or
// its backup copy) held as its lines, with an index of the entries that the
// writers replace and the restoring steps consult: single lines (map, time,
// player, air-group list, column and object lines) and blocks (weather keys,
// an air group's key and waypoint lines, a column's road). The index is built
// once, at construction; the file is never read again. A file that cannot be
// opened gives no lines and no entries.
#include <string>
#include <vector>

#include "world/ptrList.h"

class missionText {
 public:
  explicit missionText(const std::string& path);
  missionText(const missionText&) = delete;
  missionText& operator=(const missionText&) = delete;

  // The path the text was read from; the store readers build a store from it
  // when their ".dat" file does not open.
  std::string fileName() const { return path; }

  std::string path;
  textList<20> lines;  // without line ends; line numbers index this list
  // Entry k is (entryLine k, entryTag k, entryStarts k, entrySingle k). A single
  // line has starts 1 and single 1; a block is a start entry (1, 0) followed by
  // its end entry (0, 0) with the same tag.
  ptrList<int, 5> entryLine;
  textList<50> entryTag;
  ptrList<bool, 5> entryStarts;
  ptrList<bool, 5> entrySingle;

  // Whether the name is one of the four buildings of a production site, airfield
  // or port in the stores as their files stand (built from this file when its
  // ".dat" file is missing). The stores are read once per version of the files
  // they come from; a store whose building asks at the console keeps the answers
  // in its file, so that the questions come at the first call only.
  bool isSiteBuilding(const std::string& objectName) const;

 private:
  struct pendingEntry {
    int line;
    std::string tag;
    bool starts;
    bool single;
  };
  std::vector<pendingEntry> pending;  // the entries found while indexing

  void index();
  // Sections may stand in another order than their lists; the entries are put in
  // the order of their lines, as the file is copied from one entry to the next.
  void putInLineOrder();
  void record(int line, const std::string& tag, bool starts, bool single);
  void recordBlock(int first, int last, const std::string& tag);
  // The block of the section whose header stands at line `header` (nothing for -1).
  void recordSection(int header, const std::string& tag);
  // The first line in [from, to] that contains the word; -1 when there is none.
  int findLine(int from, int to, const char* word) const;
  void indexAirGroups(int listHeader);
  void indexColumns(int chiefsHeader);
  void indexStationary(int stationaryHeader);
  int lastLine() const { return lines.count() - 1; }
};
