#include "generator/briefingText.h"
#include "generator/combatAirPatrol.h"
#include "generator/fighterSteps.h"
#include "generator/flightPlan.h"
#include "generator/playerBriefingLines.h"
#include "platform/numberText.h"

namespace {

struct interceptionSentences {
  const char* toward;  // line 1, which ends where the grid of the point begins
  const char* climb;   // line 2
};

const interceptionSentences redSentences = {
    "\n\nOur airfield at grid {home} will soon be overflown by an enemy bomber formation. Take "
    "off imediately and intercept the enemy bombers! Fly towards grid ",
    "{target}. Climb to {altitude} feet immediately after takeoff!"};

const interceptionSentences blueSentences = {
    "\n\nEnemy bombers are aproaching our airfield at grid {home}. Take off imediately and fly "
    "towards grid ",
    "{target}. Immediately after take off, climb to the altitude of {altitude} meters."};

enum class raiderKind { bomber, jabo };

struct interceptSearch {
  bool found = false;
  int airfield = 0;  // the own airfield the raid attacks near
  raiderKind kind = raiderKind::bomber;
};

// An enemy plan attacks near an own airfield when its attack point lies less
// than 5000 m from the field and less than 60000 m from the plan's approach.
plane* raiderNear(const plannedAttacks& raids, const position& field) {
  return raids.firstNear(field, 5000, [](const plane& raider, const position& attack) {
    return planarDistance(raider.waypoints[5], attack) < 60000;
  });
}

// The first own airfield within 2000 m of the group's base that an enemy plan
// attacks; bombers are looked for before jabos. The raider found is marked as
// met by fighters, whether or not the group can take off to meet it.
interceptSearch findInterception(generationRun& run) {
  interceptSearch search;
  const position& home = run.current().waypoints[0];
  auto& airfields = run.own().airfields;
  const generationRun::sideAttacks& enemy = run.attacksOf(otherSide(run.side()));
  for (int a = 0; a < airfields.count(); ++a) {
    const position& field = airfields.at(a).location;
    if (planarDistance(field, home) >= 2000) continue;
    plane* raider = raiderNear(enemy.bombers, field);
    search.kind = raiderKind::bomber;
    if (!raider) {
      raider = raiderNear(enemy.jabos, field);
      search.kind = raiderKind::jabo;
    }
    if (raider) {
      raider->escorted = true;
      search.found = true;
      search.airfield = a;
      return search;
    }
  }
  search.kind = raiderKind::bomber;
  return search;
}

struct interceptPoint {
  std::string target = noString;  // the group name of the raid to meet
  position where;                 // its approach point, at the altitude to meet it
};

// The last raid of the kind found that attacks near the airfield decides where
// and how high the group meets it: 1000 m above its attack, held below the
// group's service ceiling.
interceptPoint meetingPoint(const plannedAttacks& raids, const position& field,
                            const plane& first) {
  interceptPoint meet;
  raids.forEachNear(field, 5000, [&](const plane& raider, const position& attack) {
    double altitude = attack.z + 1000;
    if (first.serviceCeiling < altitude) altitude = 0.9 * first.serviceCeiling;
    meet.target = raider.groupName;
    meet.where = raider.waypoints[5];
    meet.where.z = altitude;
  });
  return meet;
}

void intercept(generationRun& run, const interceptSearch& search) {
  plane& first = run.current();
  const bool red = run.side() == missionSide::red;
  const interceptionSentences& sentences = red ? redSentences : blueSentences;
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  first.briefingLines[0] = "Mission: INTERCEPTION";
  first.briefingLines[1] = fillSentence(sentences.toward, pieces);
  run.giveOrdinal();
  writeClimbOut(first);
  const position& field = run.own().airfields.at(search.airfield).location;
  const generationRun::sideAttacks& enemy = run.attacksOf(otherSide(run.side()));
  const interceptPoint meet = search.kind == raiderKind::bomber
                                  ? meetingPoint(enemy.bombers, field, first)
                                  : meetingPoint(enemy.jabos, field, first);
  pieces.target = gridText(meet.where);
  pieces.altitude = red ? wholeFeet(meet.where.z) : wholeMetres(meet.where.z);
  first.briefingLines[2] = fillSentence(sentences.climb, pieces);
  setWaypoint(first, 5, meet.where,
              search.kind == raiderKind::bomber ? "AATTACK_BOMBERS" : "AATTACK_FIGHTERS", 400);
  first.waypointTargets[5] = meet.target + " 1";
  setWaypoint(first, 6, atAltitude(first.waypoints[4], 500), "NORMFLY", 350);
  const position& home = first.waypoints[0];
  setWaypoint(first, 7, position(home.x, home.y, 300), "LANDING", 300);
  first.available = false;
  finishAssignment(run, briefingLayout::interception, {takeOffFamily::intercept, ""});
}

}  // namespace

bool fighterInterceptOrPatrolAirfield(generationRun& run, int k) {
  const interceptSearch search = findInterception(run);
  if (!search.found) return patrolOwnAirfield(run, k);
  if (!run.current().available) return false;
  intercept(run, search);
  return true;
}
