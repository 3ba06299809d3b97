// Runs a mission file through the writers as a campaign's first steps do, in the
// working folder: the state written from the mission, then from that state the
// mission file (every group's first plane given a short flight plan and a
// briefing, as the mission generator would) and the briefing. Console questions
// are answered from standard input; the campaign clock and the pilot's files are
// set up here, and the columns' route windows set before each write. Prints the number of lines of each written file.
#include <fstream>
#include <iostream>
#include <string>

#include "campaign/modeFlag.h"
#include "campaign/pilot.h"
#include "campaign/routeWindows.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "output/briefingWriter.h"
#include "output/missionWriter.h"
#include "platform/calendar.h"
#include "platform/numberText.h"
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

template <typename list>
void serve(list& planes, int& ordinal) {
  for (int i = 0; i < planes.count(); ++i) {
    plane& aircraft = *planes.get(i);
    if (i > 0 && planes.get(i - 1)->groupName == aircraft.groupName) continue;
    const position start = aircraft.waypoints[0];
    aircraft.waypoints[1] = position(start.x + 1000, start.y + 1000, 1000);
    aircraft.waypointKinds[1] = "NORMFLY";
    aircraft.speeds[1] = 300;
    aircraft.briefingLines[0] = "Mission: FREE FLIGHT";
    aircraft.briefingLines[1] = "Fly where you like.";
    aircraft.groupOrdinal = ++ordinal;
  }
}

int lineCount(const char* file) {
  int count = 0;
  forEachTextLine(file, [&count](std::string&) { ++count; });
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: outputprobe MISSION-FILE\n";
    return 2;
  }
  setUpCampaignFiles(argv[1]);
  modeFlag mode;
  {
    campaignWorld world(argv[1]);
    const missionText text(argv[1]);
    refreshRoutes(world, text);
    mode.set(1);
    writeMission(world, text, mode);
  }
  {
    campaignWorld world("VORNMission.state");
    const missionText text("VORNMission.state");
    refreshRoutes(world, text);
    int ordinal = 0;
    serve(world.redBombers, ordinal);
    serve(world.blueBombers, ordinal);
    serve(world.redJabos, ordinal);
    serve(world.blueJabos, ordinal);
    serve(world.redFighters, ordinal);
    serve(world.blueFighters, ordinal);
    mode.set(0);
    writeMission(world, text, mode);
    writeBriefing(world, 1);
  }
  for (const char* file : {"VORNMission.state", "VORNMission.mis", "VORNMission.briefing"}) {
    std::cout << file << " lines " << lineCount(file) << "\n";
  }
  return 0;
}
