#pragma once
// The campaign's ground-unit columns (the "chiefs" of a mission), kept in
// "chiefs.dat" in the working folder: ten parallel lists, entry i of every list
// belonging to the i-th column, each column with its whole road. Users read and
// change entries by index (units left, passed marks of road points, direction)
// and write the store back; nothing removes or reorders a column, and every list
// always holds one entry per column.
#include <memory>
#include <string>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/objects/roadPoint.h"

enum class answersOfBuilding;  // world/stores/keptStore.h

class chiefStore {
 public:
  chiefStore() = default;
  chiefStore(const chiefStore&) = delete;
  chiefStore& operator=(const chiefStore&) = delete;

  // Appends the columns of "chiefs.dat". When that file is missing, builds
  // them from `missionFile` (a mission or state file), asking at the console for
  // the side of each column of an unknown country; a store built with answers is
  // written to "chiefs.dat" at once (`write`), so that no question comes twice in
  // a run, and one built without is not.
  // Ends the program with exit code 1, writing nothing, after a damaged
  // "chiefs.dat" (one of 0 bytes too) or a road section of the mission with none or more than 200 lines;
  // a column of more than `unitCapacity` units is such a damage or bad mission line.
  void read(const std::string& missionFile);

  // The store as `read` gives it, kept per version of the files it comes from,
  // for a step that only reads it (world/stores/keptStore.h).
  static std::shared_ptr<const chiefStore> shared(const std::string& missionFile);

  // The most units a column may have. Far above what the mission builder writes,
  // it keeps the world load, which makes one vehicle per unit, small whatever a
  // file says.
  static constexpr int unitCapacity = 1000;

  // Rewrites "chiefs.dat" whole when the store holds at least one column; with no
  // column an existing file is left as it is.
  void write() const;

  // The number of columns (the count of `names`).
  int chiefCount() const { return names.count(); }

  // True when a column of class `cls` and side `side` has units left.
  bool anyAlive(const std::string& cls, const std::string& side) const;

  textList<5> names;      // its road section is headed "[<name>_Road]"
  textList<5> models;
  textList<5> classes;    // "tank", "vehiclect", "ship" or "train"
  textList<5> countries;  // the mission's country code
  textList<5> sides;      // "red" or "blue", or the word typed at the side question
  ptrList<int, 5> unitsLeft;  // 0: destroyed
  textList<5> parameters;     // the rest of the column's mission line, or "NoString"
  ptrList<road, 5> roads;
  ptrList<bool, 5> backward;  // travels from the last used point toward point 0
  ptrList<bool, 5> turned;    // turned round since it last moved

 private:
  template <typename store>
  friend std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                                answersOfBuilding answers);
  void appendCopyOf(const chiefStore& other);
  void readFile(const textView& lines);
  void buildFromMission(const std::string& missionFile);
};
