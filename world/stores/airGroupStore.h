#pragma once
// The campaign's air groups, kept in "planes.dat" in the working folder: sixteen
// parallel columns, entry i of every column belonging to the i-th group. Users
// read and change entries by index and write the store back; nothing removes or
// reorders a group, and every column always holds one entry per group.
//
// A store lives for one operation: construct, `read`, read or change entries,
// `updateDestroyed` for groups whose flags changed, `write`, destroy.
#include <memory>
#include <string>
#include <vector>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/map/position.h"
#include "world/objects/airGroupRoster.h"
#include "world/objects/loadoutLines.h"

enum class answersOfBuilding;  // world/stores/keptStore.h

class airGroupStore {
 public:
  airGroupStore() = default;
  airGroupStore(const airGroupStore&) = delete;
  airGroupStore& operator=(const airGroupStore&) = delete;

  // Appends the groups of "planes.dat". When that file is missing, builds
  // the groups from `missionFile` (a mission or state file), asking at the console
  // for the data of each new aircraft model and the side of each group whose name
  // does not tell it, unless the run answered that already
  // (world/stores/rememberedAnswers.h); a store built with answers is written to
  // "planes.dat" at once (`write`), so that no question comes twice in a run, and
  // one built without is not. A damaged "planes.dat" (one of 0 bytes too) is reported and ends the program with
  // exit code 1; nothing is written then.
  void read(const std::string& missionFile);

  // The store as `read` gives it, kept per version of the files it comes from,
  // for a step that only reads it (world/stores/keptStore.h).
  static std::shared_ptr<const airGroupStore> shared(const std::string& missionFile);

  // The names of the air groups that `read` would take from the mission file,
  // found without building anything and without a question.
  static std::vector<std::string> namesInMission(const std::string& missionFile);

  // Rewrites "planes.dat" whole when the store holds at least one group; with no
  // group an existing file is left as it is.
  void write() const;

  // The number of groups (the count of `names`).
  int groupCount() const { return names.count(); }

  // 1 when a group of class `cls` and side `side` is not destroyed, else 0.
  int anyAlive(const std::string& cls, const std::string& side) const;
  // The group's complete strength less its destroyed used slots; may be negative,
  // and is held at the least int rather than going below it. 0 for an index
  // outside the store.
  int aircraftLeft(int i) const;
  // Sets the group's `destroyed` entry when no aircraft is left, clears it when
  // some are; a negative count leaves it as it is. No effect outside the store.
  void updateDestroyed(int i);
  // (startX, startY, 0) of group i; (0, 0, 0) for an index outside the store.
  position startPosition(int i) const;

  // Used while building from a mission. 1 when `model` equals an entry of `models`
  // other than the last one, else 0.
  int isKnownModel(const std::string& model);
  // Asks the service ceiling, action radius and type of `model` at the console
  // and appends them to `ceilings`, `radii` and `classes`.
  void askPlaneData(const std::string& model);

  textList<5> names;
  ptrList<airGroupRoster, 5> rosters;
  textList<5> formations;  // the whole "Formation" line, with its blanks
  textList<5> callSigns;   // the whole "CallSign" line
  textList<5> weapons;     // the whole "Weapons" line
  ptrList<detonatorLines, 5> detonators;
  ptrList<beltLines, 5> belts;
  textList<5> models;
  textList<5> classes;        // "fighter", "bomber" or "jabo"
  ptrList<double, 5> ceilings;  // service ceiling, metres
  ptrList<double, 5> radii;     // action radius, metres
  ptrList<int, 5> aircraftCounts;  // aircraft of the complete group
  ptrList<double, 5> startX;       // start point, metres
  ptrList<double, 5> startY;
  textList<5> sides;  // "red" or "blue", or the word typed at the side question
  ptrList<bool, 5> destroyed;  // the group has no aircraft left

 private:
  template <typename store>
  friend std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                                answersOfBuilding answers);
  void appendCopyOf(const airGroupStore& other);
  void readFile(const textView& lines);
  void buildFromMission(const std::string& missionFile);
};
