#include "generator/combatAirPatrol.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "generator/briefingText.h"
#include "generator/columnAttack.h"
#include "generator/fighterSteps.h"
#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"
#include "generator/playerBriefingLines.h"
#include "platform/numberText.h"
#include "world/core/substitutions.h"

namespace {

// How a step ranks the own objects by how often the enemy chose them.
enum class patrolRanking {
  airfield,       // the most targeted, the later of equals; untargeted ones never
  radar,          // the most targeted, the later of equals; an untargeted one blocks
  leastTargeted,  // the least targeted, the earlier of equals; an untargeted one blocks
  mostTargeted,   // the most targeted, the earlier of equals; an untargeted one blocks
};

struct patrolStep {
  int cycleStep;
  patrolRanking ranking;
  double blueOffset;  // the height blue patrols fly above the enemy's attacks; red always 500
  const char* red;
  const char* blue;
};

const patrolStep airfieldStep = {
    1, patrolRanking::airfield, 500,
    "\n\nTake off from the friendly airfield at grid {home}, proceed to grid {target} and patrol "
    "there. Shoot down enemy planes that stray into Your sector. Good luck!",
    "\n\nFriendly airfield at grid  {target} is a likely target of enemy bombers. Take off from "
    "the "
    "airfield at grid {home}, fly to the patrol zone and shoot down ant enemy planes You may "
    "encounter."};

const patrolStep radarStep = {
    2, patrolRanking::radar, 500,
    "\n\nTake off from the airfield at grid {home} and patrol grid {target}. Expect enemy raids.",
    "\n\nYou will take off from our airfield at grid  {home}, and patrol the area at grid "
    "{target}. Our radar which is in the area could be the target of an enemy attack."};

const patrolStep factoryStep = {
    3, patrolRanking::leastTargeted, 700,
    "\n\nYou are to patrol the airspace at grid {target}. You will be taking off from the airbase "
    "at grid {home}",
    "\n\nTake off from the airfield at grid {home}, fly to grid {target}, patrol there and shoot "
    "down enemy planes You may detect in the patrol zone."};

const patrolStep tankStep = {
    4, patrolRanking::leastTargeted, 700,
    "\n\nPatrol the airspace at grid {target}. You will be taking off from our airfield at grid "
    "{home}.",
    "\n\nOur armor is likely to be targeted by enemy air power. Take off from the airfield at "
    "{home}, fly to grid {target}, and patrol there. Attack and destroy any enemy planes You "
    "detect."};

const patrolStep shipStep = {
    5, patrolRanking::leastTargeted, 700,
    "\n\nThis time You will patril the airspace at grid {target}. You will take off from the "
    "airfield at grid {home}.",
    "\n\nTake off from our airfield at grid {home}, fly to the patrol zone at grid {target}, "
    "patrol there and shoot down enemy planes that shwo up."};

const patrolStep portStep = {
    10, patrolRanking::mostTargeted, 600,
    "\n\nThis time, You will patrol the airspace at grid {target}. You will be taking off from the "
    "airfield at grid {home}.",
    "\n\nTake off from the airfield at grid {home}, and proceed to grid {target}. Patrol there and "
    "shoot down enemy aircraft that show up."};

const patrolStep artilleryStep = {
    11, patrolRanking::mostTargeted, 500,
    "\n\nTake off from our airfield at grid {home}, and patrol the airspace at grid {target}.",
    "\n\nInteligence reports suggest that our artillery may be targetted by enemy air power. Tako "
    "off from the airfield at grid {home}, proceed to grid {target}, patrol there and engage and "
    "destroy enemy aircraft You encounter."};

// The name a patrol chooses by, where it flies and how the briefing names the
// place, for sites, stationary objects and column units.
template <siteKind k>
const std::string& patrolName(const siteSummary<k>& site) {
  return site.name;
}
const std::string& patrolName(const staticObject& object) { return object.objectName; }
const std::string& patrolName(const vehicle& unit) { return unit.chiefName; }

// False for a unit without a route window: it stands nowhere to patrol over.
template <siteKind k>
bool patrolPoint(const siteSummary<k>& site, position& where) {
  where = site.location;
  return true;
}
bool patrolPoint(const staticObject& object, position& where) {
  where = object.getPosition();
  return true;
}
bool patrolPoint(const vehicle& unit, position& where) {
  where = unit.getPosition();
  return hasPosition(unit);
}

template <siteKind k>
std::string patrolGrid(const siteSummary<k>& site, const position&) {
  return underscoresToBlanks(site.gridSquare);
}
std::string patrolGrid(const staticObject& object, const position&) {
  return underscoresToBlanks(object.gridSquare);
}
std::string patrolGrid(const vehicle&, const position& where) { return gridText(where); }

bool replaces(patrolRanking ranking, int t, int count) {
  switch (ranking) {
    case patrolRanking::airfield:
      return t != 0 && t >= count;
    case patrolRanking::radar:
      return t >= count;
    case patrolRanking::leastTargeted:
      return t < count;
    case patrolRanking::mostTargeted:
      return t > count;
  }
  return false;
}

// Each uncovered element that the ranking prefers to the choice so far takes its place.
template <typename elementKind, int step>
void rankUncovered(const ptrList<elementKind, step>& list, patrolRanking ranking,
                   patrolChoice& choice) {
  for (int i = 0; i < list.count(); ++i) {
    const elementKind& e = list.at(i);
    if (e.covered || !replaces(ranking, e.timesTargeted, choice.count)) continue;
    choice.name = patrolName(e);
    choice.count = e.timesTargeted;
    choice.rankedIndex = i;
  }
}

patrolTable& tableOf(generationRun& run, const patrolStep& config) {
  return run.patrolTables[run.side() == missionSide::red ? 0 : 1][config.cycleStep];
}

// The choice of every step but the airfields', which starts from element 0 or
// from the first untargeted element.
template <typename elementKind, int step>
patrolChoice choosePatrolTarget(generationRun& run, const ptrList<elementKind, step>& list,
                                const patrolStep& config) {
  patrolTable& table = tableOf(run, config);
  if (!table.choice) {
    patrolChoice choice;
    choice.name = patrolName(list.at(0));
    choice.count = list.at(0).timesTargeted;
    for (int i = 0; i < list.count(); ++i) {
      const elementKind& e = list.at(i);
      if (e.timesTargeted == 0 && (config.ranking != patrolRanking::radar || !e.covered)) {
        choice.name = patrolName(e);
        choice.count = 0;
        break;
      }
    }
    rankUncovered(list, config.ranking, choice);
    table.choice = choice;
  }
  return *table.choice;
}

// The airfield step's choice, which starts from airfield `seed`. Ranked from
// below every count, the chain of airfields chosen at least as often ends at
// the last of the most targeted uncovered ones; ranked from the seed it ends
// there too, unless the seed was chosen more often and stays the choice.
template <int step>
patrolChoice chooseAirfield(generationRun& run, const ptrList<airfieldSite, step>& airfields,
                            int seed) {
  patrolTable& table = tableOf(run, airfieldStep);
  if (!table.choice) {
    patrolChoice fromBelow;
    fromBelow.count = std::numeric_limits<int>::min();
    fromBelow.rankedIndex = -1;
    rankUncovered(airfields, patrolRanking::airfield, fromBelow);
    table.choice = fromBelow;
  }
  const patrolChoice& mostTargeted = *table.choice;
  const airfieldSite& start = airfields.at(seed);
  if (mostTargeted.rankedIndex >= 0 && mostTargeted.count >= start.timesTargeted) {
    return mostTargeted;
  }
  return {start.name, start.timesTargeted, 0};
}

// The altitude of a patrol over a point: 500 m (blue: the step's offset) above
// the last enemy bomber attack near it, else above the last jabo attack, held
// below the group's service ceiling. Without any, the step's last patrol
// altitude, and before the step has one 3000 m above the ground by the same rule.
double patrolAltitude(generationRun& run, const patrolStep& config, const position& over) {
  const plane& first = run.current();
  const double offset = run.side() == missionSide::red ? 500 : config.blueOffset;
  const int side = run.side() == missionSide::red ? 0 : 1;
  std::optional<double>& kept = run.patrolAltitudes[side][config.cycleStep];
  auto heldBelowCeiling = [&](double altitude) {
    return first.serviceCeiling < altitude ? 0.9 * first.serviceCeiling : altitude;
  };
  auto attackSeen = [&](plane&, const position& attack) {
    kept = heldBelowCeiling(attack.z + offset);
  };
  const generationRun::sideAttacks& enemy = run.attacksOf(otherSide(run.side()));
  if (!enemy.bombers.forEachNear(over, 500, attackSeen)) {
    enemy.jabos.forEachNear(over, 500, attackSeen);
  }
  if (kept) return *kept;
  return std::min(3000 + offset, 0.9 * first.serviceCeiling);
}

// Waypoints 1 to 18: the climb-out, the square round the point flown once, its
// corners crossed once more, and home over the end of the climb-out.
void planPatrol(plane& first, const position& over, double altitude) {
  writeClimbOut(first);
  setWaypoint(first, 5, position(over.x, over.y, altitude), "NORMFLY", 350);
  squareOrbit square;
  makeSquareOrbit(square, 10, first.waypoints[5], 350);
  for (int i = 0; i < squareOrbit::pointCount; ++i) {
    setWaypoint(first, 6 + i, square.point(i), "HUNTING", 350);
  }
  const int crossing[] = {7, 9, 10, 8, 6};
  for (int i = 0; i < 5; ++i) {
    setWaypoint(first, 12 + i, first.waypoints[crossing[i]], "HUNTING", 350);
  }
  setWaypoint(first, 17, atAltitude(first.waypoints[4], 500), "NORMFLY", 350);
  const position& home = first.waypoints[0];
  setWaypoint(first, 18, position(home.x, home.y, 300), "LANDING", 300);
}

takeOffOrder patrolTakeOff(generationRun& run, const patrolStep& config, double altitude) {
  if (run.side() == missionSide::red) return {takeOffFamily::climb, wholeFeet(altitude)};
  if (config.cycleStep == 1) return {takeOffFamily::proceed, wholeMetres(altitude)};
  return {takeOffFamily::climb, formatDouble(altitude)};
}

// The assignment test and the assignment of a patrol over the chosen object.
// `blocked` refuses the patrol whatever the object.
template <typename elementKind, int step>
bool patrolOverChoice(generationRun& run, ptrList<elementKind, step>& list,
                      const patrolStep& config, const patrolChoice& choice, bool blocked = false) {
  plane& first = run.current();
  if (!first.available || blocked) return false;
  const groupReach reach(first);
  patrolTable& table = tableOf(run, config);
  for (int i : run.indicesNamed(list, choice.name, [](const elementKind& e) { return patrolName(e); })) {
    elementKind& m = *list.get(i);
    position over;
    if (m.timesTargeted == 0) continue;
    if (config.ranking == patrolRanking::radar && m.covered) continue;
    if (!patrolPoint(m, over) || !reach.covers(over)) continue;

    sentencePieces pieces;
    pieces.home = gridText(first.waypoints[0]);
    pieces.target = patrolGrid(m, over);
    first.briefingLines[0] = "Mission: CAP";
    first.briefingLines[1] =
        fillSentence(run.side() == missionSide::red ? config.red : config.blue, pieces);
    run.giveOrdinal();
    const double altitude = patrolAltitude(run, config, over);
    planPatrol(first, over, altitude);
    first.available = false;
    // An airfield the enemy chose three times or more stays open to further patrols.
    if ((config.cycleStep != 1 || m.timesTargeted < 3) && !m.covered) {
      m.covered = true;
      table.choice.reset();
    }
    finishAssignment(run, briefingLayout::fighter, patrolTakeOff(run, config, altitude));
    return true;
  }
  return false;
}

template <typename elementKind, int step>
bool patrolOver(generationRun& run, ptrList<elementKind, step>& list, const patrolStep& config) {
  return patrolOverChoice(run, list, config, choosePatrolTarget(run, list, config));
}

// A side with no bombers or jabos of its own and more fighter groups than the
// enemy has bomber groups may patrol a radar twice.
void reopenRadar(generationRun& run, const std::string& chosen) {
  const generationRun::groupCounts& own = run.groupsOf(run.side());
  const int enemyBombers = run.groupsOf(otherSide(run.side())).bombers;
  auto& radars = run.own().radars;
  if (own.fighters <= enemyBombers || radars.count() < enemyBombers ||
      own.bombers + own.jabos != 0) {
    return;
  }
  patrolTable& table = tableOf(run, radarStep);
  const std::vector<int>& named =
      run.indicesNamed(radars, chosen, [](const radar& r) { return patrolName(r); });
  if (named.empty()) return;
  radar& first = *radars.get(named.front());
  if (first.covered) {
    first.covered = false;
    table.choice.reset();
  }
}

}  // namespace

bool patrolOwnAirfield(generationRun& run, int seed) {
  auto& airfields = run.own().airfields;
  return patrolOverChoice(run, airfields, airfieldStep, chooseAirfield(run, airfields, seed));
}

bool fighterPatrolRadar(generationRun& run, int) {
  auto& radars = run.own().radars;
  const patrolChoice choice = choosePatrolTarget(run, radars, radarStep);
  reopenRadar(run, choice.name);
  return patrolOverChoice(run, radars, radarStep, choice);
}

bool fighterPatrolFactory(generationRun& run, int) {
  return patrolOver(run, run.own().factories, factoryStep);
}

bool fighterPatrolTanks(generationRun& run, int) {
  return patrolOver(run, run.own().tanks, tankStep);
}

bool fighterPatrolShips(generationRun& run, int) {
  return patrolOver(run, run.own().ships, shipStep);
}

bool fighterPatrolPort(generationRun& run, int) {
  auto& ports = run.own().ports;
  const patrolChoice choice = choosePatrolTarget(run, ports, portStep);
  // Blue fighters are never sent to patrol a port right next to their own base.
  const bool nearHome =
      run.side() == missionSide::blue &&
      planarDistance(ports.at(choice.rankedIndex).location, run.current().waypoints[0]) < 2000;
  return patrolOverChoice(run, ports, portStep, choice, nearHome);
}

bool fighterPatrolArtillery(generationRun& run, int) {
  return patrolOver(run, run.own().artilleryPieces, artilleryStep);
}
