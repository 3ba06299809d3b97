// A campaign played from mission to mission: Vornforge sets the example campaign
// up, then Vornhold runs ten times, each after an event log of the kind the
// simulator leaves (the logs and the one "mode" file of a run that stopped in its
// second half lie in campaignPlay/, shared with the check of the programs
// themselves). After every run the files must tell one consistent story.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "campaign/pilot/pilot.h"
#include "exampleFiles.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "nextmission/vornholdRoad.h"
#include "setup/vornforgeRoad.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

namespace {

const std::string plays = VORN_CAMPAIGN_PLAY_DIR;

const std::string closingText =
    "Please wait...\n\n\n"
    "\nThe next mission file was just saved.\n"
    "Please navigate to the main menu, and then\n"
    "select 'Single missions' again to see the\n"
    "campaign progress report.\n\n"
    "Press 'c' and then ENTER to continue!\n";

const std::string killedMessage = "You have been killed. Your campaign and Your log book are reset!\r\n\r\n";
const std::string lostMessage = "The war is over. You have lost and the campaign was reset!\r\n\r\n";

const std::vector<std::string> storeFiles = {"planes.dat",         "chiefs.dat",     "factories.dat",
                                             "subcontractors.dat", "facilities.dat", "static.dat"};

enum class runKind { ordinary, secondHalfOnly, pilotKilled, warLost };

struct playedRun {
  const char* log;
  const char* modeFile;  // written into "mode" before the run, when given
  runKind kind;
  const char* clock;  // the campaign clock after the run
};

std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool contains(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

// What an event log reports, read the way the simulator means it: aircraft by
// group, flight and place in the flown mission's flight lines.
struct reportedLosses {
  int minutes = 0;
  int victories = 0;
  std::map<std::string, std::set<std::string>> aircraft;  // group -> aircraft names
  std::map<std::string, std::set<std::string>> units;     // column -> unit actors
  std::set<std::string> statics;
};

std::string actorOf(const std::string& line) {
  const std::size_t open = line.find('[');
  const std::size_t close = line.find(']');
  if (open == std::string::npos || close == std::string::npos || close < open + 3) return "";
  return line.substr(open + 3, close - open - 3);
}

// The name of slot `place` of flight `flight` of `group` in the mission's lines.
std::string aircraftInMission(const std::vector<std::string>& mission, const std::string& group, char flight,
                              char place) {
  for (std::size_t i = 0; i < mission.size(); ++i) {
    if (mission[i] != "[" + group + "]") continue;
    for (std::size_t j = i + 1; j < mission.size() && !contains(mission[j], "["); ++j) {
      std::istringstream words(mission[j]);
      std::string key;
      words >> key;
      if (key != std::string("Flight") + flight) continue;
      std::string name;
      for (int s = 0; s <= place - '0'; ++s) {
        if (!(words >> name)) return "";
      }
      return name;
    }
  }
  return "";
}

reportedLosses readLosses(const std::string& log, const std::vector<std::string>& mission) {
  reportedLosses losses;
  const std::vector<std::string> lines = textLines(log);
  std::vector<std::string> landed;
  for (const std::string& line : lines) {
    if (contains(line, "Landed")) landed.push_back(line.substr(0, line.find(' ')));
  }
  for (const std::string& line : lines) {
    if (contains(line, "duration")) {
      const std::size_t open = line.find('[');
      losses.minutes = std::stoi(line.substr(open + 1, line.find(']') - open - 1));
    }
    if (line == "KilledByPilot") ++losses.victories;
    if (contains(line, "Landed") || contains(line, "duration") || line == "KilledByPilot") continue;
    const std::string actor = actorOf(line);
    if (actor.empty()) continue;
    if (contains(line, "Chief")) {
      losses.units[actor.substr(0, actor.find("Chief") + 5)].insert(actor);
    } else if (contains(line, "Static")) {
      losses.statics.insert(actor);
    } else if (!contains(line, "human")) {
      bool landedActor = false;
      for (const std::string& word : landed) landedActor = landedActor || contains(actor, word);
      if (landedActor) continue;
      const std::string group = actor.substr(0, actor.size() - 2);
      const std::string name = aircraftInMission(mission, group, actor[actor.size() - 2], actor.back());
      EXPECT_FALSE(name.empty()) << "the log names an aircraft the flown mission does not hold: " << actor;
      losses.aircraft[group].insert(name);
    }
  }
  return losses;
}

// What the campaign's files hold, read through the programs' own stores.
struct campaignSnapshot {
  struct slot {
    std::string group, aircraft;
    bool destroyed;
  };
  std::vector<slot> slots;
  std::map<std::string, bool> groupDestroyed;
  std::map<std::string, int> units;
  std::map<std::string, std::string> columnClass;
  std::map<std::string, bool> productionBuildings;  // building name -> destroyed
  struct building {
    bool destroyed;
    long long destroyedAt;
    double repairDays;
  };
  std::map<std::string, building> facilityBuildings;
  std::map<std::string, bool> objects;  // artillery and radars
  std::map<std::string, int> stocks;    // site and product -> stock
  std::map<std::string, std::string> siteSides;
  double hours = 0;
  int victories = 0;
  bool alive = false;
  std::string clock;
  int hour = 0;
  long long now = 0;
};

campaignSnapshot takeSnapshot() {
  campaignSnapshot shot;
  scriptedConsole quiet;
  airGroupStore groups;
  groups.read("VORNMission.state");
  for (int g = 0; g < groups.groupCount(); ++g) {
    const airGroupRoster& roster = groups.rosters.at(g);
    shot.groupDestroyed[groups.names.at(g)] = groups.destroyed.at(g);
    for (int f = 0; f < airGroupRoster::flightCapacity; ++f) {
      for (int s = 0; s <= roster.lastSlot(f); ++s) {
        shot.slots.push_back({groups.names.at(g), roster.aircraft[f][s], roster.destroyed[f][s]});
      }
    }
  }
  chiefStore chiefs;
  chiefs.read("VORNMission.state");
  for (int c = 0; c < chiefs.chiefCount(); ++c) {
    shot.units[chiefs.names.at(c)] = chiefs.unitsLeft.at(c);
    shot.columnClass[chiefs.names.at(c)] = chiefs.classes.at(c);
  }
  industryStore industry;
  industry.read("VORNMission.state");
  for (int i = 0; i < industry.factories.count(); ++i) {
    const factory& site = *industry.factories.get(i);
    for (int b = 0; b < 4; ++b) shot.productionBuildings[site.buildingNames[b]] = site.buildingDestroyed[b];
    for (std::size_t p = 0; p < site.products.size(); ++p) {
      shot.stocks[site.buildingNames[0] + " " + site.products[p]] = site.productStock[p];
    }
    shot.siteSides[site.buildingNames[0]] = site.side;
  }
  for (int i = 0; i < industry.subcontractors.count(); ++i) {
    const subcontractor& site = *industry.subcontractors.get(i);
    for (int b = 0; b < 4; ++b) shot.productionBuildings[site.buildingNames[b]] = site.buildingDestroyed[b];
  }
  facilityStore facilities;
  facilities.read("VORNMission.state");
  for (int i = 0; i < facilities.airfields.count(); ++i) {
    const facility& site = *facilities.airfields.get(i);
    for (int b = 0; b < 4; ++b) {
      shot.facilityBuildings[site.buildingNames[b]] = {site.buildingDestroyed[b], site.destroyedAt[b], 4.0};
    }
  }
  for (int i = 0; i < facilities.ports.count(); ++i) {
    const facility& site = *facilities.ports.get(i);
    for (int b = 0; b < 4; ++b) {
      shot.facilityBuildings[site.buildingNames[b]] = {site.buildingDestroyed[b], site.destroyedAt[b], 20.0};
    }
  }
  staticStore objects;
  objects.read("VORNMission.state");
  for (int i = 0; i < objects.artillery.count(); ++i) {
    shot.objects[objects.artillery.get(i)->objectName] = objects.artillery.get(i)->destroyed;
  }
  for (int i = 0; i < objects.radars.count(); ++i) {
    shot.objects[objects.radars.get(i)->objectName] = objects.radars.get(i)->destroyed;
  }
  pilot player;
  player.read("VORNMission.state");
  shot.hours = player.flightHours();
  shot.victories = player.victories();
  shot.alive = player.isAlive();
  campaignDate date;
  shot.clock = date.text();
  if (!shot.clock.empty() && shot.clock.back() == '\n') shot.clock.pop_back();
  shot.hour = date.hour();
  shot.now = date.toTime();
  // A store that was missing would have been built again, with questions; a
  // damaged one ends the program before this line.
  EXPECT_EQ(quiet.printed(), "");
  return shot;
}

// The names listed in a section such as "[AirGroups]" or "[Chiefs]" (first words).
std::set<std::string> listedIn(const std::vector<std::string>& lines, const std::string& header) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != header) continue;
    for (std::size_t j = i + 1; j < lines.size() && !contains(lines[j], "["); ++j) {
      std::istringstream words(lines[j]);
      std::string first;
      if (words >> first) names.insert(first);
    }
  }
  return names;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& line : lines) {
    if (line == wanted) return true;
  }
  return false;
}

// A file in the simulator's form: every line ends with "\r\n"; the programs read
// it back as a mission text with its player line, every listed group with its
// sections and every listed column with its road.
void expectSimulatorFile(const tempFolder& folder, const std::string& name) {
  SCOPED_TRACE(name);
  const std::string text = folder.read(name);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::size_t bareLineEnds = 0;
  for (std::size_t i = 0; i < text.size(); ++i) bareLineEnds += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
  EXPECT_EQ(bareLineEnds, 0u);
  missionText indexed(name);
  bool hasPlayer = false;
  for (int e = 0; e < indexed.entryTag.count(); ++e) hasPlayer = hasPlayer || indexed.entryTag.at(e) == "player";
  EXPECT_TRUE(hasPlayer);
  const std::vector<std::string> lines = textLines(text);
  for (const std::string& group : listedIn(lines, "[AirGroups]")) {
    EXPECT_TRUE(hasLine(lines, "[" + group + "]")) << group;
    EXPECT_TRUE(hasLine(lines, "[" + group + "_Way]")) << group;
  }
  for (const std::string& column : listedIn(lines, "[Chiefs]")) {
    EXPECT_TRUE(hasLine(lines, "[" + column + "_Road]")) << column;
  }
}

std::string endMessageOf(runKind kind) {
  if (kind == runKind::pilotKilled) return killedMessage;
  if (kind == runKind::warLost) return lostMessage;
  return "";
}

// A briefing under the mission's number, whose progress report opens with the
// end of the campaign when there was one, and then gives the campaign's clock.
void expectBriefing(const tempFolder& folder, const std::string& count, const campaignSnapshot& after, runKind kind) {
  const std::string briefing = folder.read("VORNMission.briefing");
  EXPECT_TRUE(contains(briefing, "<Caption>\r\nVornhold mission No. " + count + "\r\n")) << briefing;
  EXPECT_TRUE(contains(briefing, "<Caption>\r\n" + endMessageOf(kind) + "Campaign time:\t" + after.clock + "\r\n"))
      << briefing;
  // One section for every air group of the mission, under the number its
  // "Briefing" line gives.
  std::set<std::string> named;
  for (const std::string& line : textLines(folder.read("VORNMission.mis"))) {
    if (line.rfind("  Briefing ", 0) == 0) named.insert("[" + line.substr(11) + "]");
  }
  std::set<std::string> sections;
  for (const std::string& line : textLines(briefing)) {
    if (!line.empty() && line[0] == '[' && line != "[Info]") sections.insert(line);
  }
  EXPECT_EQ(sections, named);
  EXPECT_EQ(named.size(), listedIn(textLines(folder.read("VORNMission.mis")), "[AirGroups]").size());
  if (kind != runKind::pilotKilled) {
    EXPECT_FALSE(contains(briefing, killedMessage));
  }
  if (kind != runKind::warLost) {
    EXPECT_FALSE(contains(briefing, lostMessage));
  }
}

// Losses only as logged, gains only from the day's refills and restores (at the
// first mission of a day) and from repairs of buildings destroyed long enough.
void expectLossesAsLogged(const campaignSnapshot& before, const campaignSnapshot& after,
                          const reportedLosses& losses, const std::vector<std::string>& stateLines) {
  const bool firstOfDay = after.hour == 8;
  ASSERT_EQ(before.slots.size(), after.slots.size());
  for (std::size_t i = 0; i < after.slots.size(); ++i) {
    const auto& was = before.slots[i];
    const auto& is = after.slots[i];
    ASSERT_EQ(was.aircraft, is.aircraft) << was.group;
    const auto lost = losses.aircraft.find(is.group);
    const bool logged = lost != losses.aircraft.end() && lost->second.count(is.aircraft) > 0;
    if (!was.destroyed && !logged) {
      EXPECT_FALSE(is.destroyed) << is.group << " " << is.aircraft;
    }
    if (!firstOfDay && (was.destroyed || logged)) {
      EXPECT_TRUE(is.destroyed) << is.group << " " << is.aircraft;
    }
  }
  const std::set<std::string> listedGroups = listedIn(stateLines, "[AirGroups]");
  for (const auto& [group, destroyed] : after.groupDestroyed) {
    EXPECT_EQ(listedGroups.count(group) == 0, destroyed) << group;
  }

  const std::set<std::string> listedColumns = listedIn(stateLines, "[Chiefs]");
  for (const auto& [column, units] : after.units) {
    const auto lost = losses.units.find(column);
    const int logged = lost == losses.units.end() ? 0 : static_cast<int>(lost->second.size());
    const int left = std::max(0, before.units.at(column) - logged);
    if (firstOfDay) {
      EXPECT_GE(units, left) << column;
    } else {
      EXPECT_EQ(units, left) << column;
    }
    EXPECT_EQ(listedColumns.count(column) > 0, units > 0) << column;
  }

  for (const auto& [name, destroyed] : after.productionBuildings) {
    EXPECT_EQ(destroyed, before.productionBuildings.at(name) || losses.statics.count(name) > 0) << name;
  }
  for (const auto& [name, is] : after.facilityBuildings) {
    const auto& was = before.facilityBuildings.at(name);
    const bool logged = losses.statics.count(name) > 0;
    const bool repaired = !logged && was.destroyed && was.destroyedAt != 0 &&
                          static_cast<float>(static_cast<double>(after.now - was.destroyedAt) / 86400.0) >
                              static_cast<float>(was.repairDays);
    EXPECT_EQ(is.destroyed, (was.destroyed || logged) && !repaired) << name;
    if (logged) {
      EXPECT_EQ(is.destroyedAt, after.now) << name;
    }
  }
  for (const auto& [name, destroyed] : after.objects) {
    const bool lost = before.objects.at(name) || losses.statics.count(name) > 0;
    if (!lost) {
      EXPECT_FALSE(destroyed) << name;
    }
    if (!firstOfDay && lost) {
      EXPECT_TRUE(destroyed) << name;
    }
  }
  for (const auto& [product, stock] : after.stocks) {
    const std::string site = product.substr(0, product.find(' '));
    const bool sideChanged = after.siteSides.at(site) != before.siteSides.at(site);
    if (!firstOfDay && !sideChanged) {
      EXPECT_EQ(stock, before.stocks.at(product)) << product;
    }
  }
}

void setUpExampleCampaign(tempFolder& folder) {
  folder.write("template.mis", hostFile(examples + "/template.mis"));
  scriptedConsole answers(hostFile(examples + "/vornforge-answers.txt"));
  ASSERT_EQ(runVornforge(), 0) << answers.printed();
}

}  // namespace

// The README's example of playing on: the sample event log of the example
// campaign's first mission, evaluated as the README says.
TEST(campaignPlay, theExampleEventLogPlaysOnAsTheReadmeSays) {
  tempFolder folder;
  ASSERT_NO_FATAL_FAILURE(setUpExampleCampaign(folder));
  const campaignSnapshot before = takeSnapshot();
  const std::string log = hostFile(examples + "/kill.log");
  const reportedLosses losses = readLosses(log, textLines(folder.read("VORNMission.mis")));
  EXPECT_EQ(losses.minutes, 70);
  EXPECT_EQ(losses.victories, 1);
  folder.write("kill.log", log);
  {
    scriptedConsole screen("c\n");
    ASSERT_EQ(runVornhold(), 0) << screen.printed();
    EXPECT_EQ(screen.printed(), closingText);
  }
  const campaignSnapshot after = takeSnapshot();
  EXPECT_EQ(after.clock, "Mon Aug 12 10:00:00 1940");
  EXPECT_NEAR(after.hours, 70 / 60.0, 1e-5);
  EXPECT_EQ(after.victories, 1);
  EXPECT_EQ(after.units.at("4_Chief"), 1);
  EXPECT_TRUE(after.objects.at("Static52"));
  EXPECT_FALSE(folder.exists("kill.log"));
  EXPECT_EQ(folder.read("kill.log.evaluated"), log);
  expectLossesAsLogged(before, after, losses, textLines(folder.read("VORNMission.state")));
}

TEST(campaignPlay, tenMissionsInARowKeepEveryFileConsistent) {
  const playedRun runs[] = {
      {"run01.log", nullptr, runKind::ordinary, "Mon Aug 12 10:00:00 1940"},
      {"run02.log", nullptr, runKind::ordinary, "Tue Aug 13 08:00:00 1940"},
      {"run03.log", nullptr, runKind::ordinary, "Wed Aug 14 08:00:00 1940"},
      {"run04.log", nullptr, runKind::ordinary, "Thu Aug 15 08:00:00 1940"},
      {"run05.log", nullptr, runKind::ordinary, "Thu Aug 15 12:00:00 1940"},
      {"run06.log", nullptr, runKind::ordinary, "Fri Aug 16 08:00:00 1940"},
      {"run07.log", nullptr, runKind::ordinary, "Fri Aug 16 12:00:00 1940"},
      {"run08.log", nullptr, runKind::pilotKilled, "Mon Aug 12 08:00:00 1940"},
      {"run09.log", "run09.mode", runKind::secondHalfOnly, "Mon Aug 12 08:00:00 1940"},
      {"run10.log", nullptr, runKind::warLost, "Mon Aug 12 08:00:00 1940"},
  };

  tempFolder folder;
  ASSERT_NO_FATAL_FAILURE(setUpExampleCampaign(folder));
  // The campaign as set up, which a reset must give back (the mission too, but
  // its jittered altitudes follow the process's count of draws, so only a fresh
  // start of the program repeats them: the check of the programs covers that).
  std::map<std::string, std::string> setUp;
  for (const std::string& name : storeFiles) setUp[name] = folder.read(name);

  int missions = 1;
  for (const playedRun& run : runs) {
    SCOPED_TRACE(run.log);
    const campaignSnapshot before = takeSnapshot();
    const std::string stateBefore = folder.read("VORNMission.state");
    const std::string log = hostFile(plays + "/" + run.log);
    ASSERT_FALSE(log.empty());
    const reportedLosses losses = readLosses(log, textLines(folder.read("VORNMission.mis")));
    folder.write("kill.log", log);
    if (run.modeFile != nullptr) folder.write("mode", hostFile(plays + "/" + run.modeFile));

    {
      scriptedConsole screen("c\n");
      ASSERT_EQ(runVornhold(), 0) << screen.printed();
      EXPECT_EQ(screen.printed(), closingText);
    }

    for (const std::string& name : storeFiles) EXPECT_TRUE(folder.exists(name)) << name;
    const campaignSnapshot after = takeSnapshot();
    {
      scriptedConsole quiet;
      campaignWorld world("VORNMission.state");
      EXPECT_EQ(quiet.printed(), "");
      EXPECT_GT(world.redFighters.count() + world.blueFighters.count(), 0);
    }
    expectSimulatorFile(folder, "VORNMission.state");
    expectSimulatorFile(folder, "VORNMission.mis");
    EXPECT_TRUE(contains(folder.read("VORNMission.mis"), "\r\n[FrontMarker]\r\n"));
    EXPECT_EQ(folder.read("mode"), "1");
    EXPECT_EQ(after.clock, run.clock);
    EXPECT_TRUE(after.alive);

    const bool reset = run.kind == runKind::pilotKilled || run.kind == runKind::warLost;
    missions = reset ? 1 : missions + 1;
    EXPECT_EQ(folder.read("MissionCount"), std::to_string(missions));
    expectBriefing(folder, std::to_string(missions), after, run.kind);

    if (run.kind == runKind::secondHalfOnly) {
      // Nothing of the flown mission is evaluated: clock, pilot and state stay.
      EXPECT_EQ(folder.read("VORNMission.state"), stateBefore);
      EXPECT_EQ(after.hours, before.hours);
      EXPECT_EQ(after.victories, before.victories);
      EXPECT_EQ(after.now, before.now);
      expectLossesAsLogged(before, after, reportedLosses(), textLines(stateBefore));
      continue;
    }
    const double hours = run.kind == runKind::pilotKilled ? 0.0 : before.hours + losses.minutes / 60.0;
    const int victories = run.kind == runKind::pilotKilled ? 0 : before.victories + losses.victories;
    EXPECT_NEAR(after.hours, hours, 1e-5);
    EXPECT_EQ(after.victories, victories);
    if (!reset) {
      expectLossesAsLogged(before, after, losses, textLines(folder.read("VORNMission.state")));
      continue;
    }
    // The campaign begins again as it was set up; the pilot's career files stay
    // his own, reset only by his death.
    EXPECT_FALSE(folder.exists("kill.log"));
    EXPECT_EQ(folder.read("VORNMission.state"), folder.read("DataBackup/VORNMission.state"));
    for (const char* name : {"campaignTime", "cBlitz"}) {
      EXPECT_EQ(folder.read(name), folder.read(std::string("DataBackup/") + name)) << name;
    }
    for (const auto& [name, text] : setUp) EXPECT_EQ(folder.read(name), text) << name;
  }
}
