/*
 * Holds the state of one generation. It picks a side's world lists and works out the attacks and
 * group counts of each side once, on first request. It also walks a plane list group by group. The
 * walk depends on groupEnds, which findGroupEnds builds from the list that startList loaded.
 * moveToNextGroup uses it to jump past the last plane bearing the current name.
 */
#include "generator/generationRun.h"

sideLists listsOf(campaignWorld& w, missionSide side) {
  if (side == missionSide::red) {
    return {w.redFighters, w.redBombers,   w.redJabos,     w.redVehiclects,     w.redTanks,
            w.redTrains,   w.redShips,     w.redFactories, w.redSubcontractors, w.redAirfields,
            w.redPorts,    w.redArtillery, w.redRadars};
  }
  return {w.blueFighters, w.blueBombers,   w.blueJabos,     w.blueVehiclects,     w.blueTanks,
          w.blueTrains,   w.blueShips,     w.blueFactories, w.blueSubcontractors, w.blueAirfields,
          w.bluePorts,    w.blueArtillery, w.blueRadars};
}

missionSide otherSide(missionSide side) {
  return side == missionSide::red ? missionSide::blue : missionSide::red;
}

generationRun::generationRun(campaignWorld& world, const playerRecord& player)
    : world(world), player(player) {}

bool generationRun::currentGroupIsOnePlane() const {
  // With three planes and groupIndex 2, next is 3, which is past the end, so the group counts as
  // one plane.
  const std::size_t next = static_cast<std::size_t>(groupIndex) + 1;
  return next >= planes.size() || planes[next]->groupName != planes[groupIndex]->groupName;
}

sideLists generationRun::enemy() { return listsOf(world, otherSide(ownSide)); }

const generationRun::sideAttacks& generationRun::attacksOf(missionSide side) {
  // Slot 0 is red and slot 1 blue. The gathered value stays until startList resets it for a bomber
  // or jabo list.
  std::optional<sideAttacks>& known = attacks[side == missionSide::red ? 0 : 1];
  if (!known) {
    sideLists lists = listsOf(world, side);
    known.emplace(sideAttacks{plannedAttacks(lists.bombers), plannedAttacks(lists.jabos)});
  }
  return *known;
}

const generationRun::groupCounts& generationRun::groupsOf(missionSide side) {
  std::optional<groupCounts>& known = groups[side == missionSide::red ? 0 : 1];
  if (!known) {
    const campaignWorld& w = world;
    known = side == missionSide::red
                ? groupCounts{w.countRedFighterGroups(), w.countRedBomberGroups(),
                              w.countRedJaboGroups()}
                : groupCounts{w.countBlueFighterGroups(), w.countBlueBomberGroups(),
                              w.countBlueJaboGroups()};
  }
  return *known;
}

const char* generationRun::altitudeUnit() const {
  return ownSide == missionSide::red ? " feet" : " meters";
}

void generationRun::giveOrdinal() {
  current().groupOrdinal = ordinalCounter;
  ++ordinalCounter;
}

void generationRun::moveToNextGroup() {
  const int count = static_cast<int>(planes.size());
  const auto end = groupEnds.find(currentGroupName);
  // A name missing from groupEnds gives -1, so the walk restarts at 0. Example: planes A, A, B
  // with the current name A give j = 1, so the name becomes B and groupIndex 2.
  const int j = end == groupEnds.end() ? -1 : end->second;
  // When j is the last index the name is left alone, and groupIndex reaches the count, which
  // listFinished reports as done.
  if (j < count - 1) currentGroupName = planes[j + 1]->groupName;
  groupIndex = j + 1;
}

void generationRun::findGroupEnds() {
  groupEnds.clear();
  for (std::size_t i = 0; i < planes.size(); ++i) {
    // Later planes overwrite earlier ones, so each name maps to its last index.
    groupEnds[planes[i]->groupName] = static_cast<int>(i);
  }
}
