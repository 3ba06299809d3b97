#include "campaign/groundWar/groundBattles.h"

#include <string>

#include "campaign/groundWar/columnKinds.h"
#include "mission/missionText.h"
#include "world/map/distances.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"
#include "world/stores/staticStore.h"

namespace {

constexpr double battleRange = 5000;  // metres, exclusive
constexpr double breakOffShare = 0.2;
constexpr int artilleryWeight = 40;

// The road point that stands for where the column is, held within its road;
// nullptr for a road without points. Going forward it is the point before the
// first one not passed (point 0 when point 0 is not passed, the last point when
// all are); going back the point after the highest one not passed (the last
// point when that one is not passed, point 0 when all are).
const roadPoint* columnPosition(const road& points, bool backward) {
  const int last = lastRoadPoint(points);
  if (last < 0) return nullptr;
  if (!backward) {
    int open = 0;
    while (open <= last && points[open].passed) ++open;
    return &points[open > last ? last : (open > 0 ? open - 1 : 0)];
  }
  int open = last;
  while (open >= 0 && points[open].passed) --open;
  return &points[open < 0 ? 0 : (open < last ? open + 1 : last)];
}

class battlefield {
 public:
  explicit battlefield(const std::string& fallback) {
    columns.read(fallback);
    objects.read(fallback);
  }

  void fight() {
    for (int i = 0; i < columns.chiefCount(); ++i) decide(i);
    columns.write();
  }

 private:
  bool isCombat(int c) { return isCombatColumn(columns.classes.copyAt(c), columns.models.copyAt(c)); }
  bool isWarship(int c) { return columns.classes.copyAt(c) == "ship" && isCombat(c); }
  bool hasUnits(int c) { return columns.unitsLeft.copyAt(c) >= 1; }
  const roadPoint* whereIs(int c) {
    return columnPosition(*columns.roads.get(c), columns.backward.copyAt(c));
  }

  bool inRange(int c, const roadPoint& at) {
    const roadPoint* there = whereIs(c);
    return there != nullptr && roadPointDistance(*there, at) < battleRange;
  }

  // Units of the side's combat columns within range, by their weights, and its
  // artillery within range.
  int strength(const std::string& side, const roadPoint& at) {
    const int tankWeight = side == "red" ? 15 : 20;
    int total = 0;
    for (int c = 0; c < columns.chiefCount(); ++c) {
      if (columns.sides.copyAt(c) != side || !isCombat(c) || !hasUnits(c) || !inRange(c, at)) continue;
      const int weight = columns.classes.copyAt(c) == "tank" ? tankWeight : 20;
      total += columns.unitsLeft.copyAt(c) * weight;
    }
    const position ground(at.x, at.y, 0);
    for (int a = 0; a < objects.artillery.count(); ++a) {
      const artillery& piece = objects.artillery.at(a);
      if (piece.side == side && !piece.destroyed &&
          planarDistance(piece.getPosition(), ground) < battleRange) {
        total += artilleryWeight;
      }
    }
    return total;
  }

  bool enemyWarshipNear(const std::string& enemy, const roadPoint& at) {
    for (int c = 0; c < columns.chiefCount(); ++c) {
      if (columns.sides.copyAt(c) == enemy && isWarship(c) && hasUnits(c) && inRange(c, at)) return true;
    }
    return false;
  }

  void breakOff(int i) {
    *columns.backward.get(i) = true;
    *columns.turned.get(i) = true;
  }

  void decide(int i) {
    const std::string side = columns.sides.copyAt(i);
    if ((side != "red" && side != "blue") || !hasUnits(i)) return;
    const std::string enemy = side == "red" ? "blue" : "red";
    const std::string cls = columns.classes.copyAt(i);
    const std::string model = columns.models.copyAt(i);
    const road& points = *columns.roads.get(i);
    if (isCombatColumn(cls, model)) {
      if (columns.backward.copyAt(i)) return;
      const roadPoint* at = columnPosition(points, false);
      if (at == nullptr) return;
      const int own = strength(side, *at);
      const int hostile = strength(enemy, *at);
      if (static_cast<double>(own) < breakOffShare * static_cast<double>(hostile)) breakOff(i);
    } else if (isSupplyShip(cls, model)) {
      // Wherever it heads, a supply ship is located as if it travelled forward.
      const roadPoint* at = columnPosition(points, false);
      if (at != nullptr && enemyWarshipNear(enemy, *at)) breakOff(i);
    }
  }

  chiefStore columns;
  staticStore objects;
};

}  // namespace

void fightGroundBattles(const missionText& text) {
  battlefield field(text.fileName());
  field.fight();
}
