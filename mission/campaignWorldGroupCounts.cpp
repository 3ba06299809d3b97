/*
 * Counts the air groups of a plane list as runs of consecutive planes sharing a group name. The
 * count matches the real groups because the loader appends each group's planes together.
 */
#include "mission/campaignWorld.h"

namespace {

template <typename list>
int countGroups(const list& planes) {
  // An empty list has no group; a list with any plane has at least one.
  if (planes.count() == 0) return 0;
  int groups = 1;
  // The current run's name is held by pointer, so it is not copied.
  const std::string* name = &planes.at(0).groupName;
  for (int i = 1; i < planes.count(); ++i) {
    // Names A, A, B, A give 3, because A's two runs are counted apart.
    if (planes.at(i).groupName != *name) {
      ++groups;
      name = &planes.at(i).groupName;
    }
  }
  return groups;
}

}  // namespace

int campaignWorld::countRedFighterGroups() const { return countGroups(redFighters); }
int campaignWorld::countBlueFighterGroups() const { return countGroups(blueFighters); }
int campaignWorld::countRedBomberGroups() const { return countGroups(redBombers); }
int campaignWorld::countBlueBomberGroups() const { return countGroups(blueBombers); }
int campaignWorld::countRedJaboGroups() const { return countGroups(redJabos); }
int campaignWorld::countBlueJaboGroups() const { return countGroups(blueJabos); }
