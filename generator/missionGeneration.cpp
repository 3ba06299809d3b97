#include "generator/missionGeneration.h"

#include "generator/categoryStep.h"
#include "generator/generationRun.h"

namespace {

void writeLines(plane& first, const char* line0, const char* line1, const char* line2) {
  first.briefingLines[0] = line0;
  first.briefingLines[1] = line1;
  first.briefingLines[2] = line2;
}

void turnAway(generationRun& run) {
  writeLines(run.current(), "Mission: NO MISSION AVAILABLE",
             "Your airfield has been either destroyed or captured by enemy forces.",
             "If there' s no airfield You can relocate to, You probably lost the war.");
  run.giveOrdinal();
  run.moveToNextGroup();
}

void giveFreeFlight(generationRun& run) {
  writeLines(run.current(), "Mission: FREE FLIGHT",
             "Either Your squadron is too far from the zone of operations,",
             "or the end of the war is drawing near. Enjoy a free flight.");
  run.giveOrdinal();
  run.moveToNextGroup();
}

// The availability test that opens every step: a group whose planes cannot take
// off is turned away, and the step goes on with the next group without testing
// it. False when the list has ended.
bool stepHead(generationRun& run) {
  if (!run.current().available) turnAway(run);
  return !run.listFinished();
}

// Cycles of category steps run until every group of the list had its turn. A
// cycle in which nobody was served or turned away ends with FREE FLIGHT for the
// current group, so every cycle moves the walk on and the walk ends.
void walkList(generationRun& run, const categoryCycle& cycle) {
  while (!run.listFinished()) {
    run.cycleStart = run.groupIndex;
    for (const categoryStep& step : cycle) {
      if (!stepHead(run)) return;
      const int attempts = step.principalCount(run);
      for (int k = 0; k < attempts; ++k) {
        step.attempt(run, k);
        if (run.listFinished()) return;
      }
    }
    if (!stepHead(run)) return;
    if (run.cycleStart == run.groupIndex) giveFreeFlight(run);
  }
}

template <typename planeKind, int step>
void walk(generationRun& run, ptrList<planeKind, step>& list, missionSide side,
          const categoryCycle& cycle) {
  run.startList(list, side);
  walkList(run, cycle);
}

}  // namespace

void generateMissions(campaignWorld& world, const pilot& player) {
  generateMissions(world, playerRecordOf(player));
}

void generateMissions(campaignWorld& world, const playerRecord& player) {
  generationRun run(world, player);
  walk(run, world.redBombers, missionSide::red, bomberCycle());
  walk(run, world.blueBombers, missionSide::blue, bomberCycle());
  walk(run, world.redJabos, missionSide::red, jaboCycle());
  walk(run, world.blueJabos, missionSide::blue, jaboCycle());
  walk(run, world.redFighters, missionSide::red, fighterCycle());
  walk(run, world.blueFighters, missionSide::blue, fighterCycle());
}
