// Runs a mission file through the writers as a campaign's first steps do, in the
// working folder: the state written from the mission, then from that state the
// mission generator's plans, the mission file, the briefing and the front line.
// Console questions are answered from standard input; the campaign clock and the
// pilot's files are set up here, and the columns' route windows set before each
// write. Prints the number of lines of each written file.
#include <iostream>
#include <string>
#include <vector>

#include "campaign/files/modeFlag.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/pilot/pilot.h"
#include "generator/missionGeneration.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "output/briefingWriter.h"
#include "output/frontLine.h"
#include "output/missionWriter.h"
#include "platform/calendar.h"
#include "platform/numberText.h"
#include "platform/programArguments.h"
#include "platform/textFile.h"

namespace {

void setUpCampaignFiles(const std::string& missionFile) {
  calendarTime now;  // 10:00 on 10 September of the stored year 92
  now.year = 92;
  now.month = 8;
  now.monthDay = 10;
  now.hour = 10;
  writeWholeFile("campaignTime", formatInt64(secondsOf(now)) + "\n715852800\n1\n0\n250\n92\n");
  writeWholeFile("cBlitz", "0");
  writeWholeFile("MissionCount", "0");
  writeWholeFile("ranks", "Colonel\nMajor\nCaptain\nLieutenant\nSergeant\nNoString\nNoString\nNoString\nNoString\nNoString\n");
  const pilot newcomer;
  std::string squadron = newcomer.findSquadron(missionFile);
  if (squadron.empty()) squadron = "NoString";
  writeWholeFile("pilotLogBook", "Probe\n0.000000\n0\n1\n" + squadron + "\n4\ngb\nred\nNoString\nNoString\n@@!&@");
}

int lineCount(const char* file) {
  int count = 0;
  forEachTextLine(file, [&count](std::string&) { ++count; });
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = programArguments(argc, argv);
  if (arguments.size() != 2) {
    std::cerr << "usage: outputprobe MISSION-FILE\n";
    return 2;
  }
  // A mission that cannot be read would pass for an empty world.
  const std::string& mission = arguments[1];
  std::string cause;
  if (!regularFileOpens(mission, cause)) {
    std::cerr << "outputprobe: cannot open " << mission << "\n";
    return 1;
  }
  setUpCampaignFiles(mission);
  modeFlag mode;
  {
    campaignWorld world(mission);
    const missionText text(mission);
    refreshRoutes(world, text);
    mode.set(1);
    writeMission(world, text, mode);
  }
  {
    campaignWorld world("VORNMission.state");
    const missionText text("VORNMission.state");
    refreshRoutes(world, text);
    markUnavailablePlanes(world, text);
    pilot player;
    player.read("VORNMission.state");
    generateMissions(world, player);
    mode.set(0);
    writeMission(world, text, mode);
    writeBriefing(world, 1);
    updateFrontLine(world, text);
  }
  for (const char* file : {"VORNMission.state", "VORNMission.mis", "VORNMission.briefing"}) {
    std::cout << file << " lines " << lineCount(file) << "\n";
  }
  return 0;
}
