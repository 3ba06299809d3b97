/*
 * Jabo strikes on fixed enemy targets: radars, airfields, factories, subcontractors, ports and
 * artillery. Most steps go through strikeLeastTargeted. It takes the name of the least-targeted
 * element from the run's kept order, checks that the lead plane is available, and takes the first
 * element of that name within reach. assignStrike then fills the briefing, gives the ordinal,
 * writes the strike plan and marks the plane and target. Artillery first prefers pieces that guard
 * an enemy site; these are found once per side and kept in the run's guardingArtillery slot.
 */
#include <limits>
#include <optional>
#include <vector>

#include "generator/briefingText.h"
#include "generator/groupReach.h"
#include "generator/attackPlans.h"
#include "generator/jaboSteps.h"
#include "generator/playerLines.h"
#include "generator/strikeTarget.h"
#include "world/substitutions.h"

namespace {

struct strikeSentences {
  const char* red;
  const char* blue;
};

// The side chooses the red or blue text. {tag} here is filled only for stationary objects, through
// addTypePieces.
const strikeSentences radarSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}, and You will attack a {tag} near "
    "{blankedName}, at grid {grid}.",
    "\n\nYou are to take off from the airfield at grid {home}, and attack an enemy {tag}, near "
    "{blankedName}, at grid {grid}."};

const strikeSentences airfieldSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}, and You will attack the "
    "{blankedName} {kind}, at grid {grid}.",
    "\n\nTake off from the airfield at grid{home}, and attack the {blankedName} {kind}, at grid "
    "{grid}."};

const strikeSentences factorySentences = {
    "\n\nToday, You will attack an enemy factory, {blankedName}. Take off from our base at grid "
    "{home}, fly to grid {grid}, and bomb Your target.",
    "\n\nAn enemy factory, {blankedName}, at grid {grid} will be targeted this time. Take off from "
    "the airfield at grid {home} and attack the target."};

const strikeSentences subcontractorSentences = {
    "\n\nToday, You will attack an enemy subcontracting factory, {blankedName}. Take off from our "
    "base at grid {home}, fly to grid {grid}, and bomb Your target.",
    "\n\nTake off from our airfield at grid {home} and attack an enemy subcontracting factory, "
    "{blankedName} at grid {grid}."};

const strikeSentences portSentences = {
    "\n\nTake off from our airfield at grid {home}, and attack the {blankedName} {kind}, at grid "
    "{grid}.",
    "\n\nTake off from the airfield at grid {home} fly to the enemy {kind}, {blankedName} at grid "
    "{grid} and bomb it!"};

const strikeSentences artillerySentences = {
    "\n\nYou are to take off from the airfield at grid {home} and attack enemy artillery. You will "
    "find Your target near {blankedName}, at grid {grid}.",
    "\n\nTake off from the airfield at grid {home} and attack enemy artillery near {blankedName}, "
    "at grid{grid}."};

// A stationary object is attacked by name; a site is bombed where it stands.
std::string attackedObject(const staticObject& target) { return target.objectName; }
// A site gives an empty name, which makes planJaboStrike attack the point with GATTACK_POINT
// instead of a named object.
template <siteKind k>
std::string attackedObject(const siteSummary<k>&) {
  return "";
}

// Stationary objects fill {tag} from their type tag and sites fill {kind}, matching the
// placeholders of their sentence sets.
void addTypePieces(sentencePieces& pieces, const staticObject& target) {
  pieces.tag = target.typeTag;
}
template <siteKind k>
void addTypePieces(sentencePieces& pieces, const siteSummary<k>& target) {
  pieces.kind = target.kind;
}

// The least-targeted target of the whole list, the first of equals.
template <typename targetKind, int step>
std::string chooseJaboStrikeTarget(generationRun& run, const ptrList<targetKind, step>& targets) {
  // The test accepts every element, so the choice rests on the run's kept order with the first of
  // equals taken.
  const int found = run.orderOf(targets, equalsTaken::first)
                        .first(targets, std::numeric_limits<int>::max(), [](const targetKind&) { return true; });
  // A negative result falls back to the list's first element.
  return identity(targets.at(found < 0 ? 0 : found));
}

// The first target of that name within reach; null when none is.
template <typename targetKind, int step>
targetKind* firstWithinReach(generationRun& run, ptrList<targetKind, step>& targets, const std::string& chosen,
                             const groupReach& reach) {
  // The name index is kept by the run per list and naming type, so later strikes on the same list
  // reuse it. The lambda captures nothing, as indicesNamed requires.
  for (int i : run.indicesNamed(targets, chosen, [](const targetKind& t) { return identity(t); })) {
    // Indices come in list order, so the earliest element of that name within reach wins, even if
    // a later one is nearer.
    if (reach.covers(whereIs(targets.at(i)))) return targets.get(i);
  }
  return nullptr;
}

template <typename targetKind>
void assignStrike(generationRun& run, targetKind& target, const strikeSentences& sentences) {
  plane& first = run.current();
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.grid = underscoresToBlanks(target.gridSquare);
  pieces.blankedName = underscoresToBlanks(target.name);
  addTypePieces(pieces, target);
  first.briefingLines[0] = "Mission: STRIKE";
  first.briefingLines[1] =
      fillSentence(run.side() == missionSide::red ? sentences.red : sentences.blue, pieces);
  run.giveOrdinal();
  planJaboStrike(first, whereIs(target), attackedObject(target));
  first.available = false;
  target.timesTargeted += 1;
  const char* climb = run.side() == missionSide::red ? "984" : "300";
  finishAssignment(run, briefingLayout::bomberAndJabo, {takeOffFamily::climb, climb});
}

template <typename targetKind, int step>
bool strikeLeastTargeted(generationRun& run, ptrList<targetKind, step>& targets,
                         const strikeSentences& sentences) {
  // The choice is made before the availability check, so it runs even for a plane that is already
  // used.
  const std::string chosen = chooseJaboStrikeTarget(run, targets);
  plane& first = run.current();
  if (!first.available) return false;
  targetKind* target = firstWithinReach(run, targets, chosen, groupReach(first));
  if (!target) return false;
  assignStrike(run, *target, sentences);
  return true;
}

// Artillery that guards an enemy site: for each site in turn, the first piece
// less than 5000 m from it. Each name is kept once, and stands for the first
// piece that bears it.
template <int step>
class guardingArtillery {
 public:
  // Both members are references: candidates is the vector stored in the run, filled in place.
  guardingArtillery(const ptrList<artillery, step>& pieces, std::vector<int>& candidates)
      : pieces(pieces), candidates(candidates) {}

  // Only the first piece in list order within 5000 m of the site counts, even if another piece is
  // closer.
  void addNear(const position& site) {
    for (int i = 0; i < pieces.count(); ++i) {
      if (planarDistance(pieces.at(i).getPosition(), site) < 5000) {
        addName(pieces.at(i).objectName);
        return;
      }
    }
  }

  template <typename siteList>
  void addNearEach(const siteList& sites) {
    for (int i = 0; i < sites.count(); ++i) addNear(whereIs(sites.at(i)));
  }

 private:
  // A name already stored through any index is skipped, so a piece guarding several sites appears
  // once.
  void addName(const std::string& name) {
    for (int known : candidates) {
      if (pieces.at(known).objectName == name) return;
    }
    // The index stored is the first piece bearing the name, which may be a different piece from
    // the one found near the site.
    for (int i = 0; i < pieces.count(); ++i) {
      if (pieces.at(i).objectName == name) {
        candidates.push_back(i);
        return;
      }
    }
  }

  const ptrList<artillery, step>& pieces;
  std::vector<int>& candidates;
};

// The guards of the enemy's radars, airfields, factories and subcontractors, in
// this order, found once per side and generation.
const std::vector<int>& guardsOfEnemySites(generationRun& run) {
  // Slot 0 is red and slot 1 blue. Emplacing before the search keeps even an empty result, so the
  // search is never repeated for that side.
  std::optional<std::vector<int>>& known =
      run.guardingArtillery[run.side() == missionSide::red ? 0 : 1];
  if (!known) {
    known.emplace();
    sideLists enemy = run.enemy();
    guardingArtillery guards(enemy.artilleryPieces, *known);
    guards.addNearEach(enemy.radars);
    guards.addNearEach(enemy.airfields);
    guards.addNearEach(enemy.factories);
    guards.addNearEach(enemy.subcontractors);
  }
  return *known;
}

// The artillery piece nearest to home among those that guard a radar, an
// airfield, a factory or a subcontractor, the earlier of equals; without such,
// the least-targeted one.
std::string chooseJaboArtilleryTarget(generationRun& run) {
  const auto& pieces = run.enemy().artilleryPieces;
  const position& home = run.current().waypoints[0];
  const artillery* nearest = nullptr;
  double nearestDistance = 0;
  // The strict less-than keeps the earlier candidate on a tie. Example: two guards each 8000 m
  // from home leave the first one chosen.
  for (int index : guardsOfEnemySites(run)) {
    const artillery& candidate = pieces.at(index);
    const double distance = planarDistance(candidate.getPosition(), home);
    if (!nearest || distance < nearestDistance) {
      nearest = &candidate;
      nearestDistance = distance;
    }
  }
  // Only the name is returned, so firstWithinReach later takes the first piece of that name in
  // reach, not necessarily this one.
  if (nearest) return nearest->objectName;
  // With no guarding pieces, the whole artillery list's least-targeted piece is used.
  return chooseJaboStrikeTarget(run, pieces);
}

}  // namespace

bool jaboStrikeArtillery(generationRun& run, int) {
  const std::string chosen = chooseJaboArtilleryTarget(run);
  plane& first = run.current();
  if (!first.available) return false;
  sideLists enemy = run.enemy();
  // Reach is checked against pieces bearing the chosen name; none in reach ends the step with
  // nothing marked.
  artillery* target = firstWithinReach(run, enemy.artilleryPieces, chosen, groupReach(first));
  if (!target) return false;
  // A strike on the guns counts against the airfield they guard as well.
  for (int i = 0; i < enemy.airfields.count(); ++i) {
    airfieldSite& field = *enemy.airfields.get(i);
    // Only the first airfield in list order within 5000 m of the piece gets the extra count.
    if (planarDistance(field.location, target->getPosition()) < 5000) {
      field.timesTargeted += 1;
      break;
    }
  }
  // assignStrike raises the piece's own count and aims the attack at its object name.
  assignStrike(run, *target, artillerySentences);
  return true;
}

// The fixed-target steps differ only in the enemy list and the sentence set passed.
bool jaboStrikeRadar(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().radars, radarSentences);
}

bool jaboStrikeAirfield(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().airfields, airfieldSentences);
}

bool jaboStrikeFactory(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().factories, factorySentences);
}

bool jaboStrikeSubcontractor(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().subcontractors, subcontractorSentences);
}

bool jaboStrikePort(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().ports, portSentences);
}
