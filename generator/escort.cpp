/*
 * Assigns the current fighter group to escort own bomber or jabo plan k, which was made earlier.
 * escort checks that the plan has an attack waypoint the escort can follow and that both bases lie
 * close enough. It then writes the briefing and reshapes the escorted plan so that group circles
 * over its base while it waits. Last, planEscort builds the escort's plan from the escorted one.
 * The escorted plane is marked escorted, so a later attempt on it is refused.
 */
#include "generator/attackWaypoint.h"
#include "generator/briefingText.h"
#include "generator/fighterSteps.h"
#include "generator/flightGeometry.h"
#include "generator/flightPlan.h"
#include "generator/playerBriefingLines.h"
#include "platform/numberText.h"

namespace {

// Briefing templates for each side; fillSentence fills in {home}, {base}, {target} and {altitude}.
struct escortSentences {
  const char* red;
  const char* blue;
};

const escortSentences bomberSentences = {
    "\n\nToday, You will escort friendly bombers to their target at grid {target}. You will "
    "rendez- vous with them over their base at grid {base}, and proceed at an altitude of "
    "{altitude} feet. You will take off from the friendly airfield at grid {home}.",
    "\n\nFriendly bombers need escort to their target at grid {target}. Take off from the airbase "
    "at grid {home}, and proceed to the rendez- vous point at grid {base}. The bombers will be "
    "waiting for You there."};

const escortSentences jaboSentences = {
    "\n\nTake off from the airfield at grid {home}, proceed to the rendez- vous point at grid "
    "{base} and escort the friendly bombers to their target at grid {target}. Flight altitude: "
    "{altitude} feet.",
    "\n\nOur fighter bombers need escort to their target at grid {target}. Take off from the "
    "airfield at grid {home}, proceed to the rendez- vous point at grid {base}, at the altitude "
    "of {altitude} meters. The fighter bombers wil be waiting for You there."};

const char* const waitForEscort =
    "\n\nAfter You' ve taken off, wait for the escort fighters over the airfield.";

// The escort follows the plan from its waypoint 4 to the one after the attack,
// so an attack waypoint before 6 or at the last waypoint leaves nothing sound to
// follow.
constexpr int firstFollowableAttack = 6;
// Keeps escorted waypoint attack + 1, the last one planEscort reads, inside the plan.
constexpr int lastFollowableAttack = plane::waypointCapacity - 2;

// Waypoint 1, then the escorted plan from its waypoint 4 to the one after its
// attack, 500 m higher, then home at the escort's waypoint `attack`.
void planEscort(plane& first, const plane& escorted, int attack) {
  const position& home = first.waypoints[0];
  setWaypoint(first, 1, position(home.x + 2000, home.y, 500), "NORMFLY", 300);
  int n = 1;
  // Escort waypoint j - 2 shadows escorted waypoint j. With attack 6, escorted points 4 to 7
  // become escort points 2 to 5, named 1 to 4, and the landing takes point 6.
  for (int j = 4; j <= attack + 1; ++j, ++n) {
    const position& followed = escorted.waypoints[j];
    setWaypoint(first, j - 2, atAltitude(followed, followed.z + 500), "ESCORT", escorted.speeds[j]);
    first.waypointTargets[j - 2] = escorted.groupName + " " + formatInt(n);
  }
  setWaypoint(first, attack, first.waypoints[0], "LANDING", 300);
}

template <typename planeList>
bool escort(generationRun& run, planeList& candidates, const plannedAttacks& attacks, int k,
            const escortSentences& sentences, bool bombers) {
  plane& first = run.current();
  plane& escorted = *candidates.get(k);
  if (escorted.escorted || !carriesFlightPlan(escorted)) return false;
  const int attack = attacks.firstAttack(k);
  if (attack < firstFollowableAttack || attack > lastFollowableAttack) return false;
  const position& target = escorted.waypoints[attack];
  const double basesApart = planarDistance(escorted.waypoints[0], first.waypoints[0]);
  const double toTarget = planarDistance(escorted.waypoints[0], target);
  // The escort needs 80% of its radius to cover the way to the escorted base plus the way on to
  // the target. The escorted base must also lie within a tenth of the escorted radius.
  if (!(0.8 * first.actionRadius > basesApart + toTarget)) return false;
  if (!(0.1 * escorted.actionRadius > basesApart)) return false;
  if (!first.available) return false;

  const bool red = run.side() == missionSide::red;
  // Only the briefing states this height; the plan flies 500 m above each followed waypoint.
  const double altitude = target.z + 1000;
  sentencePieces pieces;
  pieces.home = gridText(first.waypoints[0]);
  pieces.base = gridText(escorted.waypoints[0]);
  pieces.target = gridText(target);
  pieces.altitude = red ? wholeFeet(altitude) : bombers ? "" : formatDouble(altitude);
  first.briefingLines[0] = "Mission: ESCORT";
  first.briefingLines[1] = fillSentence(red ? sentences.red : sentences.blue, pieces);
  run.giveOrdinal();
  // The escorted group circles over its base until the escort, flying at
  // 400 km/h, has come over from its own, and three minutes more.
  const double waiting = basesApart / 1000 / 400 * 60 + 3;
  // Bases 20 km apart give 20 / 400 * 60 + 3 = 6 minutes, so each triangle side is flown in 2
  // minutes at 300 km/h, which makes it 10 km long.
  triangleOrbit circling;
  makeTriangleOrbit(circling, waiting, escorted.waypoints[1], 300);
  // The three corners overwrite escorted waypoints 2 to 4. The last corner is its waypoint 1,
  // which planEscort reads as waypoint 4, so the escort joins the group over its base.
  for (int i = 0; i < triangleOrbit::pointCount; ++i) {
    setWaypoint(escorted, 2 + i, circling.point(i), "NORMFLY", 300);
  }
  escorted.briefingLines[3] = waitForEscort;
  planEscort(first, escorted, attack);
  first.available = false;
  escorted.escorted = true;
  finishAssignment(run, briefingLayout::fighter, {takeOffFamily::rendezvous, ""});
  return true;
}

}  // namespace

bool fighterEscortBombers(generationRun& run, int k) {
  return escort(run, run.own().bombers, run.attacksOf(run.side()).bombers, k, bomberSentences,
                true);
}

bool fighterEscortJabos(generationRun& run, int k) {
  return escort(run, run.own().jabos, run.attacksOf(run.side()).jabos, k, jaboSentences, false);
}
