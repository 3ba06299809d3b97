/*
 * Runs the close of a turn in a fixed order: missions are generated before the text is written,
 * and the counter is raised and saved before the briefing reads its number.
 */
#include "output/missionFiles.h"

#include "campaign/files/missionCounter.h"
#include "generator/missionGeneration.h"
#include "output/briefingWriter.h"
#include "output/frontLine.h"
#include "output/missionWriter.h"

int writeMissionFiles(campaignWorld& world, const missionText& state, pilot& player,
                       modeFlag& mode) {
  generateMissions(world, player);
  writeMission(world, state, mode);
  missionCounter counter;
  counter.increment();
  counter.write();
  writeBriefing(world, counter.get());
  player.clearMessage();
  player.write();
  updateFrontLine(world, state);
  mode.set(1);
  mode.write();
  return counter.get();
}
