#pragma once
// The state of one call of mission generation: the world it works on, the
// player, the plane list being walked and where the walk stands in it. Every
// category step reads and changes the world through it.
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generator/leastTargetedOrder.h"
#include "generator/patrolTable.h"
#include "generator/plannedAttacks.h"
#include "generator/playerRecord.h"
#include "mission/campaignWorld.h"
#include "world/map/pointGrid.h"

enum class missionSide { red, blue };

missionSide otherSide(missionSide side);

// The lists of one side of the world, by what a step looks for in them.
struct sideLists {
  ptrList<fighter, 3>& fighters;
  ptrList<bomber, 3>& bombers;
  ptrList<jabo, 3>& jabos;
  ptrList<vehiclect, 3>& vehiclects;
  ptrList<tank, 3>& tanks;
  ptrList<train, 3>& trains;
  ptrList<ship, 3>& ships;
  ptrList<factorySite, 3>& factories;
  ptrList<subcontractorSite, 3>& subcontractors;
  ptrList<airfieldSite, 3>& airfields;
  ptrList<portSite, 3>& ports;
  ptrList<artillery, 3>& artilleryPieces;
  ptrList<radar, 3>& radars;
};

sideLists listsOf(campaignWorld& world, missionSide side);

class generationRun {
 public:
  generationRun(campaignWorld& world, const playerRecord& player);

  // Starts the walk of one plane list of the given side at its first group.
  template <typename planeKind, int step>
  void startList(ptrList<planeKind, step>& list, missionSide side) {
    planes.clear();
    for (int i = 0; i < list.count(); ++i) planes.push_back(list.get(i));
    ownSide = side;
    groupIndex = 0;
    if (!planes.empty()) currentGroupName = planes[0]->groupName;
    findGroupEnds();
    // Serving bombers or jabos writes the plans the attacks are gathered from.
    if (!std::is_same<planeKind, fighter>::value) {
      for (auto& gathered : attacks) gathered.reset();
    }
    for (auto& tables : patrolTables) tables.fill(patrolTable());
  }

  bool listFinished() const { return groupIndex >= static_cast<int>(planes.size()); }
  // The current group's first plane; only while the list is not finished.
  plane& current() { return *planes[groupIndex]; }
  // Whether the current group is one plane: its first plane is the last of the
  // list or the next plane belongs to another group.
  bool currentGroupIsOnePlane() const;
  bool isPlayersGroup() { return current().groupName == player.squadron; }

  missionSide side() const { return ownSide; }
  sideLists own() { return listsOf(world, ownSide); }
  sideLists enemy();
  // The attacks planned for a side's bombers and jabos, gathered at the first
  // look since their plans were last written, for the fighter steps.
  struct sideAttacks {
    plannedAttacks bombers;
    plannedAttacks jabos;
  };
  const sideAttacks& attacksOf(missionSide side);

  // The number of groups in a side's fighter, bomber and jabo lists, counted at
  // the first look: no list gains or loses a plane during a generation.
  struct groupCounts {
    int fighters;
    int bombers;
    int jabos;
  };
  const groupCounts& groupsOf(missionSide side);

  // What the steps look up in a list, made at the first look and kept for the
  // generation: no list gains or loses an element, and no element changes its
  // name or place, while it runs. Each is kept by everything it is made from:
  // the list's address, the numbers asked with, and the type of each function
  // asked with. A function is told by its type alone, so it must be stateless (a
  // lambda that captures nothing): two of one type could differ only by what
  // they captured, and the second would be given the first one's result.
  //
  // The order of a target list by its counts (generator/leastTargetedOrder.h).
  template <typename targetKind, int step>
  leastTargetedOrder& orderOf(const ptrList<targetKind, step>& targets, equalsTaken equals) {
    std::unique_ptr<leastTargetedOrder>& kept = targetOrders[{&targets, equals}];
    if (!kept) kept = std::make_unique<leastTargetedOrder>(targets, equals);
    return *kept;
  }
  // The indices, in list order, of the elements whose `nameOf` is `name`. The
  // kept index holds every name of the list, so `name` only picks from it.
  template <typename element, int step, typename naming>
  const std::vector<int>& indicesNamed(const ptrList<element, step>& list, const std::string& name, naming nameOf) {
    static_assert(std::is_empty<naming>::value, "a kept index is told by its naming's type: capture nothing");
    std::unique_ptr<nameIndex>& kept = nameIndices[{&list, std::type_index(typeid(naming))}];
    if (!kept) {
      kept = std::make_unique<nameIndex>();
      for (int i = 0; i < list.count(); ++i) (*kept)[nameOf(list.at(i))].push_back(i);
    }
    static const std::vector<int> none;
    const auto found = kept->find(name);
    return found == kept->end() ? none : found->second;
  }
  // The elements that `placed` gives a position (`where`), on a grid of squares
  // as wide as `reach` (world/map/pointGrid.h).
  template <typename element, int step, typename placedTest, typename positionOf>
  const pointGrid& gridOf(const ptrList<element, step>& list, double reach, placedTest placed, positionOf where) {
    static_assert(std::is_empty<placedTest>::value && std::is_empty<positionOf>::value,
                  "a kept grid is told by its functions' types: capture nothing");
    std::unique_ptr<pointGrid>& kept =
        grids[{&list, bitsOf(reach), std::type_index(typeid(placedTest)), std::type_index(typeid(positionOf))}];
    if (!kept) {
      kept = std::make_unique<pointGrid>(reach);
      for (int i = 0; i < list.count(); ++i) {
        if (!placed(list.at(i))) continue;
        const position p = where(list.at(i));
        kept->add(i, p.x, p.y);
      }
    }
    return *kept;
  }

  // " feet" for red groups, " meters" for blue ones.
  const char* altitudeUnit() const;

  // Gives the current group's first plane the next ordinal.
  void giveOrdinal();
  // The current group ends at the last plane of the list that bears its name;
  // the walk goes on after it and never returns to that name's earlier planes.
  void moveToNextGroup();

  campaignWorld& world;
  const playerRecord& player;
  std::vector<plane*> planes;
  int groupIndex = 0;
  std::string currentGroupName;
  int cycleStart = 0;
  int ordinalCounter = 1;
  // The altitude of each fighter step's patrols, red and blue, by cycle step
  // (1 to 11): set by the enemy attacks seen over a patrolled point and kept
  // for the step's later patrols; empty until then.
  std::array<std::array<std::optional<double>, 12>, 2> patrolAltitudes{};
  // What each fighter step's patrols keep of the own list they patrol, red and
  // blue, by cycle step.
  std::array<std::array<patrolTable, 12>, 2> patrolTables{};
  // The enemy artillery pieces that guard a site, by the side of the jabos that
  // strike them (indices into the enemy's artillery list): found at the side's
  // first artillery strike, since neither the pieces nor the sites move during
  // a generation.
  std::array<std::optional<std::vector<int>>, 2> guardingArtillery{};

 private:
  using nameIndex = std::unordered_map<std::string, std::vector<int>>;
  // The list and the naming.
  using nameKey = std::pair<const void*, std::type_index>;
  // The list, the reach, the placed-test and the position function.
  using gridKey = std::tuple<const void*, std::uint64_t, std::type_index, std::type_index>;
  std::map<std::pair<const void*, equalsTaken>, std::unique_ptr<leastTargetedOrder>> targetOrders;
  std::map<nameKey, std::unique_ptr<nameIndex>> nameIndices;
  std::map<gridKey, std::unique_ptr<pointGrid>> grids;

  // A reach as a key by its bits, which order every value, not-a-number too.
  static std::uint64_t bitsOf(double reach) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &reach, sizeof bits);
    return bits;
  }

  // Notes the last plane of each group name in the list being walked.
  void findGroupEnds();

  missionSide ownSide = missionSide::red;
  std::unordered_map<std::string, int> groupEnds;
  std::array<std::optional<sideAttacks>, 2> attacks{};
  std::array<std::optional<groupCounts>, 2> groups{};
};
