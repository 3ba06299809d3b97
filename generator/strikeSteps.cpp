// The strikes on fixed targets of the bombers' and the jabos' cycles
// (generator/bomberSteps.h, generator/jaboSteps.h). Each step chooses its
// target in its own way; the strike on the chosen target is one for both kinds
// of group, which differ in how they fly it and what the briefing says.
#include <limits>
#include <optional>
#include <vector>

#include "generator/attackPlans.h"
#include "generator/bomberSteps.h"
#include "generator/briefingText.h"
#include "generator/groupReach.h"
#include "generator/jaboSteps.h"
#include "generator/playerBriefingLines.h"
#include "generator/strikeTarget.h"
#include "world/core/substitutions.h"

namespace {

// What sets bombers and jabos apart in a strike.
struct striker {
  attackForm form;  // the bombers' level strike or the jabos' at low level
  bool mayDive;     // a blue Ju-87 group dives instead
};

const striker bombers = {attackForm::level, true};
const striker jabos = {attackForm::lowLevel, false};

// The main sentences of one step, by side and plan; only bombers dive.
struct strikeSentences {
  const char* red;
  const char* blue;
  const char* blueDive;
};

const strikeSentences bomberRadarSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The target for this mission is "
    "a {tag}, which is situated at grid {grid}, near {name}.",
    "\n\nYou will be taking off from our airfield at grid {home}. The target for today is a {tag}, "
    "situated near {name} at grid {grid}.",
    "\n\nYou will be taking off from our base at grid {home}. The target for today is a {tag}, "
    "situated near {name} at grid {grid}."};

const strikeSentences bomberAirfieldSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. You are to deliver a package to "
    "an enemy {kind}, {name}, situated at grid {grid}.",
    "\n\nYou are to take off from our base at grid {home}. Your target for this mission is {name}, "
    "situated at grid {grid}. We have to take this {kind} out!",
    "\n\nYou are to take off from our base at grid {home}. Your target for this mission is {name}, "
    "situated at grid {grid}. We have to take this {kind} out!"};

const strikeSentences bomberFactorySentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. This time, You will blow up the "
    "{name} {kind}, at grid {grid}.",
    "\n\nTake off from the airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}.",
    "\n\nTake off from our base at grid {home}. Today, You will be bombing the {name} {kind}, at "
    "grid {grid}."};

const strikeSentences bomberSubcontractorSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The {name} workshop is producing "
    "material for the enemy. Your mission is to put an end to such activities.You will find the "
    "target at grid {grid}.",
    "\n\nTake of from our airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}.",
    "\n\nTake off from the airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}."};

const strikeSentences bomberPortSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The target for this mission is a "
    "{kind} at {name}, which is situated at grid {grid}.",
    "\n\nYou will take off from our airfield at grid {home} and attack the {name} {kind}, at grid "
    "{grid}.",
    "\n\nYou will take off from our airfield at grid {home} and attack the {name} {kind}, at grid "
    "{grid}."};

const strikeSentences bomberArtillerySentences = {
    "\n\nYou will be taking off from the frienfly airfield at grid {home}. This time, You are to "
    "smash enemy {tag}, situated at grid {grid}, near {name}.",
    "\n\nYou will take off from the airfield at grid: {home} and attack {tag}, near {blankedName}, "
    "at grid {grid}",
    "\n\nHome base is at grid {home}. Your task is to attack enemy artillery. You will find Your "
    "target near {blankedName}, at grid {positionGrid}."};

const strikeSentences jaboRadarSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}, and You will attack a {tag} near "
    "{blankedName}, at grid {grid}.",
    "\n\nYou are to take off from the airfield at grid {home}, and attack an enemy {tag}, near "
    "{blankedName}, at grid {grid}.",
    nullptr};

const strikeSentences jaboAirfieldSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}, and You will attack the "
    "{blankedName} {kind}, at grid {grid}.",
    "\n\nTake off from the airfield at grid{home}, and attack the {blankedName} {kind}, at grid "
    "{grid}.",
    nullptr};

const strikeSentences jaboFactorySentences = {
    "\n\nToday, You will attack an enemy factory, {blankedName}. Take off from our base at grid "
    "{home}, fly to grid {grid}, and bomb Your target.",
    "\n\nAn enemy factory, {blankedName}, at grid {grid} will be targeted this time. Take off from "
    "the airfield at grid {home} and attack the target.",
    nullptr};

const strikeSentences jaboSubcontractorSentences = {
    "\n\nToday, You will attack an enemy subcontracting factory, {blankedName}. Take off from our "
    "base at grid {home}, fly to grid {grid}, and bomb Your target.",
    "\n\nTake off from our airfield at grid {home} and attack an enemy subcontracting factory, "
    "{blankedName} at grid {grid}.",
    nullptr};

const strikeSentences jaboPortSentences = {
    "\n\nTake off from our airfield at grid {home}, and attack the {blankedName} {kind}, at grid "
    "{grid}.",
    "\n\nTake off from the airfield at grid {home} fly to the enemy {kind}, {blankedName} at grid "
    "{grid} and bomb it!",
    nullptr};

const strikeSentences jaboArtillerySentences = {
    "\n\nYou are to take off from the airfield at grid {home} and attack enemy artillery. You will "
    "find Your target near {blankedName}, at grid {grid}.",
    "\n\nTake off from the airfield at grid {home} and attack enemy artillery near {blankedName}, "
    "at grid{grid}.",
    nullptr};

// The object a dive aims at: the object itself, or the first standing building of a site.
std::string diveObject(const staticObject& target) { return target.objectName; }
template <siteKind k>
std::string diveObject(const siteSummary<k>& target) {
  return siteSummary<k>::intactBuilding(target.name);
}

// The object a low-level attack aims at: a stationary object by name; a site is
// bombed where it stands.
std::string attackedObject(const staticObject& target) { return target.objectName; }
template <siteKind k>
std::string attackedObject(const siteSummary<k>&) {
  return "";
}

void addTypePieces(sentencePieces& pieces, const staticObject& target) {
  pieces.tag = target.typeTag;
}
template <siteKind k>
void addTypePieces(sentencePieces& pieces, const siteSummary<k>& target) {
  pieces.kind = target.kind;
}

// The bombers' choice: the least-targeted target within reach, the last of
// equals, counting no more often than element 0, which is the choice when there
// is none (even out of reach).
template <typename targetKind, int step>
std::string chooseBomberStrikeTarget(generationRun& run, ptrList<targetKind, step>& targets,
                                     const groupReach& reach) {
  const int found = run.orderOf(targets, equalsTaken::last)
                        .first(targets, targets.at(0).timesTargeted,
                               [&reach](const targetKind& t) { return reach.covers(whereIs(t)); });
  return identity(targets.at(found < 0 ? 0 : found));
}

// Among the airfields with the lowest count (element 0's counting even out of
// reach), the one nearest to the base, the first of equals.
template <int step>
std::string chooseBomberStrikeAirfield(ptrList<airfieldSite, step>& airfields,
                                       const groupReach& reach) {
  int lowest = airfields.at(0).timesTargeted;
  for (int i = 0; i < airfields.count(); ++i) {
    const airfieldSite& candidate = airfields.at(i);
    if (reach.covers(candidate.location) && candidate.timesTargeted < lowest) {
      lowest = candidate.timesTargeted;
    }
  }
  const airfieldSite* chosen = nullptr;
  double nearest = 0;
  for (int i = 0; i < airfields.count(); ++i) {
    const airfieldSite& candidate = airfields.at(i);
    if (candidate.timesTargeted != lowest) continue;
    const double distance = planarDistance(reach.home, candidate.location);
    if (!chosen || distance < nearest) {
      chosen = &candidate;
      nearest = distance;
    }
  }
  return chosen->name;  // element 0 or one with a lower count is always a candidate
}

// The jabos' choice: the least-targeted target of the whole list, the first of equals.
template <typename targetKind, int step>
std::string chooseJaboStrikeTarget(generationRun& run, const ptrList<targetKind, step>& targets) {
  const int found = run.orderOf(targets, equalsTaken::first)
                        .first(targets, std::numeric_limits<int>::max(), [](const targetKind&) { return true; });
  return identity(targets.at(found < 0 ? 0 : found));
}

// The assignment test: the first target of the chosen name within reach, while
// the group's first plane is available; null when none passes.
template <typename targetKind, int step>
targetKind* strikeTargetOf(generationRun& run, ptrList<targetKind, step>& targets, const std::string& chosen) {
  plane& first = run.current();
  if (!first.available) return nullptr;
  const groupReach reach(first);
  for (int i : run.indicesNamed(targets, chosen, [](const targetKind& t) { return identity(t); })) {
    if (reach.covers(whereIs(targets.at(i)))) return targets.get(i);
  }
  return nullptr;
}

template <typename targetKind>
void assignStrike(generationRun& run, targetKind& target, const striker& attacker,
                  const strikeSentences& sentences) {
  plane& first = run.current();
  const position where = whereIs(target);
  const attackForm form = attacker.mayDive && fliesDivePlans(run) ? attackForm::dive : attacker.form;
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.grid = underscoresToBlanks(target.gridSquare);
  pieces.name = target.name;
  pieces.blankedName = underscoresToBlanks(target.name);
  addTypePieces(pieces, target);
  const std::string sentence = run.side() == missionSide::red ? sentences.red
                               : form == attackForm::dive     ? sentences.blueDive
                                                              : sentences.blue;
  // Each grid name reads the state file; only one sentence names this one.
  if (sentence.find("{positionGrid}") != std::string::npos) pieces.positionGrid = gridText(where);
  first.briefingLines[0] = "Mission: STRIKE";
  first.briefingLines[1] = fillSentence(sentence, pieces);
  run.giveOrdinal();
  switch (form) {
    case attackForm::level:
      planBomberStrike(first, where);
      break;
    case attackForm::dive:
      planBomberDiveStrike(first, where, diveObject(target));
      break;
    case attackForm::lowLevel:
      planJaboStrike(first, where, attackedObject(target));
      break;
  }
  first.available = false;
  target.timesTargeted += 1;
  finishAssignment(run, briefingLayout::bomberAndJabo, climbToApproach(run));
}

template <typename targetKind, int step>
bool strike(generationRun& run, ptrList<targetKind, step>& targets, const std::string& chosen,
            const striker& attacker, const strikeSentences& sentences) {
  targetKind* target = strikeTargetOf(run, targets, chosen);
  if (!target) return false;
  assignStrike(run, *target, attacker, sentences);
  return true;
}

template <typename targetKind, int step>
bool bomberStrike(generationRun& run, ptrList<targetKind, step>& targets, const strikeSentences& sentences) {
  return strike(run, targets, chooseBomberStrikeTarget(run, targets, groupReach(run.current())), bombers,
                sentences);
}

template <typename targetKind, int step>
bool jaboStrike(generationRun& run, ptrList<targetKind, step>& targets, const strikeSentences& sentences) {
  return strike(run, targets, chooseJaboStrikeTarget(run, targets), jabos, sentences);
}

// Artillery that guards an enemy site: for each site in turn, the first piece
// less than 5000 m from it. Each name is kept once, and stands for the first
// piece that bears it.
template <int step>
class guardingArtillery {
 public:
  guardingArtillery(const ptrList<artillery, step>& pieces, std::vector<int>& candidates)
      : pieces(pieces), candidates(candidates) {}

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
  void addName(const std::string& name) {
    for (int known : candidates) {
      if (pieces.at(known).objectName == name) return;
    }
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
  for (int index : guardsOfEnemySites(run)) {
    const artillery& candidate = pieces.at(index);
    const double distance = planarDistance(candidate.getPosition(), home);
    if (!nearest || distance < nearestDistance) {
      nearest = &candidate;
      nearestDistance = distance;
    }
  }
  if (nearest) return nearest->objectName;
  return chooseJaboStrikeTarget(run, pieces);
}

}  // namespace

bool fliesDivePlans(generationRun& run) {
  return run.side() == missionSide::blue &&
         run.current().aircraftType.find("Ju-87") != std::string::npos;
}

bool bomberStrikeRadar(generationRun& run, int) {
  return bomberStrike(run, run.enemy().radars, bomberRadarSentences);
}

bool bomberStrikeAirfield(generationRun& run, int) {
  auto& airfields = run.enemy().airfields;
  const std::string chosen = chooseBomberStrikeAirfield(airfields, groupReach(run.current()));
  return strike(run, airfields, chosen, bombers, bomberAirfieldSentences);
}

bool bomberStrikeFactory(generationRun& run, int) {
  return bomberStrike(run, run.enemy().factories, bomberFactorySentences);
}

bool bomberStrikeSubcontractor(generationRun& run, int) {
  return bomberStrike(run, run.enemy().subcontractors, bomberSubcontractorSentences);
}

bool bomberStrikePort(generationRun& run, int) {
  return bomberStrike(run, run.enemy().ports, bomberPortSentences);
}

bool bomberStrikeArtillery(generationRun& run, int) {
  return bomberStrike(run, run.enemy().artilleryPieces, bomberArtillerySentences);
}

bool jaboStrikeArtillery(generationRun& run, int) {
  sideLists enemy = run.enemy();
  artillery* target = strikeTargetOf(run, enemy.artilleryPieces, chooseJaboArtilleryTarget(run));
  if (!target) return false;
  // A strike on the guns counts against the airfield they guard as well.
  for (int i = 0; i < enemy.airfields.count(); ++i) {
    airfieldSite& field = *enemy.airfields.get(i);
    if (planarDistance(field.location, target->getPosition()) < 5000) {
      field.timesTargeted += 1;
      break;
    }
  }
  assignStrike(run, *target, jabos, jaboArtillerySentences);
  return true;
}

bool jaboStrikeRadar(generationRun& run, int) {
  return jaboStrike(run, run.enemy().radars, jaboRadarSentences);
}

bool jaboStrikeAirfield(generationRun& run, int) {
  return jaboStrike(run, run.enemy().airfields, jaboAirfieldSentences);
}

bool jaboStrikeFactory(generationRun& run, int) {
  return jaboStrike(run, run.enemy().factories, jaboFactorySentences);
}

bool jaboStrikeSubcontractor(generationRun& run, int) {
  return jaboStrike(run, run.enemy().subcontractors, jaboSubcontractorSentences);
}

bool jaboStrikePort(generationRun& run, int) {
  return jaboStrike(run, run.enemy().ports, jaboPortSentences);
}
