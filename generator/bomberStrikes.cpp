/*
 * Assigns a bomber group a strike on one of the enemy's fixed targets: radars, airfields,
 * factories, subcontractors, ports or artillery. Each public step first picks a target name. Most
 * steps take the least-targeted target within reach; airfields take the nearest of the
 * least-targeted. strike then takes the first entry of that name within the group's reach, fills
 * the briefing sentence for the side and flight style, plans the attack, and marks the group used
 * and the target counted. The timesTargeted counts are shared between calls, so each successful
 * strike steers later choices towards other targets. A blue Ju-87 group gets a dive plan aimed at
 * a named object; other groups get a level plan, and its altitude goes into the take-off order.
 */
#include "generator/bomberSteps.h"
#include "generator/briefingText.h"
#include "generator/groupReach.h"
#include "generator/playerLines.h"
#include "generator/attackPlans.h"
#include "generator/strikeTarget.h"
#include "world/substitutions.h"

namespace {

// One briefing sentence for each variant. strike takes red for every red group, whatever its
// aircraft, and for blue picks blueDive or blueLevel.
struct strikeSentences {
  const char* red;
  const char* blueLevel;
  const char* blueDive;
};

// The keys {home}, {grid}, {name} and {tag} are filled by strike. {tag} comes only from the
// staticObject overload of addTypePieces.
const strikeSentences radarSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The target for this mission is "
    "a {tag}, which is situated at grid {grid}, near {name}.",
    "\n\nYou will be taking off from our airfield at grid {home}. The target for today is a {tag}, "
    "situated near {name} at grid {grid}.",
    "\n\nYou will be taking off from our base at grid {home}. The target for today is a {tag}, "
    "situated near {name} at grid {grid}."};

const strikeSentences airfieldSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. You are to deliver a package to "
    "an enemy {kind}, {name}, situated at grid {grid}.",
    "\n\nYou are to take off from our base at grid {home}. Your target for this mission is {name}, "
    "situated at grid {grid}. We have to take this {kind} out!",
    "\n\nYou are to take off from our base at grid {home}. Your target for this mission is {name}, "
    "situated at grid {grid}. We have to take this {kind} out!"};

const strikeSentences factorySentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. This time, You will blow up the "
    "{name} {kind}, at grid {grid}.",
    "\n\nTake off from the airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}.",
    "\n\nTake off from our base at grid {home}. Today, You will be bombing the {name} {kind}, at "
    "grid {grid}."};

const strikeSentences subcontractorSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The {name} workshop is producing "
    "material for the enemy. Your mission is to put an end to such activities.You will find the "
    "target at grid {grid}.",
    "\n\nTake of from our airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}.",
    "\n\nTake off from the airfield at grid {home}. Today, You will be bombing the {name} {kind}, "
    "at grid {grid}."};

const strikeSentences portSentences = {
    "\n\nYou will be taking off from the airfield at grid {home}. The target for this mission is a "
    "{kind} at {name}, which is situated at grid {grid}.",
    "\n\nYou will take off from our airfield at grid {home} and attack the {name} {kind}, at grid "
    "{grid}.",
    "\n\nYou will take off from our airfield at grid {home} and attack the {name} {kind}, at grid "
    "{grid}."};

// The blue dive sentence is the only one that uses {positionGrid}. strike computes that piece only
// when the chosen sentence contains the key.
const strikeSentences artillerySentences = {
    "\n\nYou will be taking off from the frienfly airfield at grid {home}. This time, You are to "
    "smash enemy {tag}, situated at grid {grid}, near {name}.",
    "\n\nYou will take off from the airfield at grid: {home} and attack {tag}, near {blankedName}, "
    "at grid {grid}",
    "\n\nHome base is at grid {home}. Your task is to attack enemy artillery. You will find Your "
    "target near {blankedName}, at grid {positionGrid}."};

// The object a dive aims at: the object itself, or the first standing building of a site.
std::string diveObject(const staticObject& target) { return target.objectName; }
// Sites aim a dive at whatever intactBuilding returns for the site's name. Plain static objects
// are aimed at by their own objectName.
template <siteKind k>
std::string diveObject(const siteSummary<k>& target) {
  return siteSummary<k>::intactBuilding(target.name);
}

// Only the piece a target type has gets filled: {tag} for static objects, {kind} for sites. A
// sentence naming the other key gets an empty string, because fillSentence replaces every known
// key.
void addTypePieces(sentencePieces& pieces, const staticObject& target) {
  pieces.tag = target.typeTag;
}
template <siteKind k>
void addTypePieces(sentencePieces& pieces, const siteSummary<k>& target) {
  pieces.kind = target.kind;
}

// The least-targeted target within reach, the last of equals, counting no more
// often than element 0, which is the choice when there is none (even out of reach).
template <typename targetKind, int step>
std::string chooseBomberStrikeTarget(generationRun& run, ptrList<targetKind, step>& targets,
                                     const groupReach& reach) {
  // found is negative when no entry qualifies. Element 0 is then named, and strike still accepts
  // it only if an entry of that name lies within reach.
  const int found = run.orderOf(targets, equalsTaken::last)
                        .first(targets, targets.at(0).timesTargeted,
                               [&reach](const targetKind& t) { return reach.covers(whereIs(t)); });
  // The identity returned here is the name strike looks up again through indicesNamed.
  return identity(targets.at(found < 0 ? 0 : found));
}

// Among the airfields with the lowest count (element 0's counting even out of
// reach), the one nearest to the base, the first of equals.
template <int step>
std::string chooseBomberStrikeAirfield(ptrList<airfieldSite, step>& airfields,
                                       const groupReach& reach) {
  // The starting count is element 0's, whether or not it is in reach. Only in-reach airfields can
  // lower it. Example: counts 2 (out of reach), 1 (in reach) and 1 (out of reach) give lowest 1.
  int lowest = airfields.at(0).timesTargeted;
  for (int i = 0; i < airfields.count(); ++i) {
    const airfieldSite& candidate = airfields.at(i);
    if (reach.covers(candidate.location) && candidate.timesTargeted < lowest) {
      lowest = candidate.timesTargeted;
    }
  }
  const airfieldSite* chosen = nullptr;
  double nearest = 0;
  // This pass ignores reach. The nearest airfield with the lowest count can lie out of reach, and
  // strike then finds no in-reach entry of that name and returns false.
  for (int i = 0; i < airfields.count(); ++i) {
    const airfieldSite& candidate = airfields.at(i);
    if (candidate.timesTargeted != lowest) continue;
    const double distance = planarDistance(reach.home, candidate.location);
    // The !chosen test takes the first candidate whatever nearest holds. The strict < keeps the
    // first of equally near airfields.
    if (!chosen || distance < nearest) {
      chosen = &candidate;
      nearest = distance;
    }
  }
  return chosen->name;  // element 0 or one with a lower count is always a candidate
}

template <typename targetKind, int step>
bool strike(generationRun& run, ptrList<targetKind, step>& targets, const std::string& chosen,
            const strikeSentences& sentences) {
  // A false return leaves everything unchanged, as categoryStep expects. The group's availability
  // and the target counts are changed only after all checks pass.
  plane& first = run.current();
  const groupReach reach(first);
  if (!first.available) return false;
  targetKind* target = nullptr;
  // Several entries may share a name. The first one within reach is attacked, and it need not be
  // the one the chooser found.
  for (int i : run.indicesNamed(targets, chosen, [](const targetKind& t) { return identity(t); })) {
    if (reach.covers(whereIs(targets.at(i)))) {
      target = targets.get(i);
      break;
    }
  }
  if (!target) return false;

  const position where = whereIs(*target);
  const bool dive = fliesDivePlans(run);
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.grid = underscoresToBlanks(target->gridSquare);
  pieces.name = target->name;
  pieces.blankedName = underscoresToBlanks(target->name);
  addTypePieces(pieces, *target);
  // fliesDivePlans is never true for red, so the dive sentence is only ever used by blue groups.
  const std::string sentence = run.side() == missionSide::red ? sentences.red
                               : dive                         ? sentences.blueDive
                                                              : sentences.blueLevel;
  // Each grid name reads the state file; only one sentence names this one.
  if (sentence.find("{positionGrid}") != std::string::npos) pieces.positionGrid = gridText(where);
  first.briefingLines[0] = "Mission: STRIKE";
  first.briefingLines[1] = fillSentence(sentence, pieces);
  run.giveOrdinal();
  // A dive keeps the default climb to "4000". A level strike replaces it with its attack altitude,
  // written in whole feet for red and whole metres for blue.
  takeOffOrder order{takeOffFamily::climb, "4000"};
  if (dive) {
    planBomberDiveStrike(first, where, diveObject(*target));
  } else {
    const double attack = planBomberStrike(first, where);
    order.altitude = run.side() == missionSide::red ? wholeFeet(attack) : wholeMetres(attack);
  }
  // The group is marked used and the target counted before finishAssignment runs, so later
  // attempts see both changes.
  first.available = false;
  target->timesTargeted += 1;
  finishAssignment(run, briefingLayout::bomberAndJabo, order);
  return true;
}

template <typename targetKind, int step>
bool strikeLeastTargeted(generationRun& run, ptrList<targetKind, step>& targets,
                         const strikeSentences& sentences) {
  // The reach is built from the current group, just as strike builds its own.
  const std::string chosen = chooseBomberStrikeTarget(run, targets, groupReach(run.current()));
  return strike(run, targets, chosen, sentences);
}

}  // namespace

// A substring test, so any aircraft type containing "Ju-87" qualifies. Red groups never dive.
bool fliesDivePlans(generationRun& run) {
  return run.side() == missionSide::blue &&
         run.current().aircraftType.find("Ju-87") != std::string::npos;
}

// The attempt number is ignored. Each call chooses afresh from the current counts.
bool bomberStrikeRadar(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().radars, radarSentences);
}

// Airfields use their own chooser, which takes the nearest of the least-targeted, instead of the
// generic least-targeted choice.
bool bomberStrikeAirfield(generationRun& run, int) {
  auto& airfields = run.enemy().airfields;
  const std::string chosen = chooseBomberStrikeAirfield(airfields, groupReach(run.current()));
  return strike(run, airfields, chosen, airfieldSentences);
}

bool bomberStrikeFactory(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().factories, factorySentences);
}

bool bomberStrikeSubcontractor(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().subcontractors, subcontractorSentences);
}

bool bomberStrikePort(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().ports, portSentences);
}

bool bomberStrikeArtillery(generationRun& run, int) {
  return strikeLeastTargeted(run, run.enemy().artilleryPieces, artillerySentences);
}
