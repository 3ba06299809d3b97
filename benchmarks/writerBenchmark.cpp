// The time of the steps that write a mission, from a generated template of
// realistic shape enlarged 1, 2, 4, 8 and 16 times: the state written from the
// template, and then, from that state, the steps of the next mission one by one
// (route windows and grounded planes, the mission generator, the mission file,
// the briefing and the front line). Only the step named is timed; what it needs
// is loaded before, as the programs load it, starting from nothing kept of the
// files.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "benchmarkFolder.h"
#include "campaign/files/modeFlag.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "campaign/groundWar/routeWindows.h"
#include "campaign/pilot/pilot.h"
#include "generatedTemplate.h"
#include "generator/missionGeneration.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "output/briefingWriter.h"
#include "output/frontLine.h"
#include "output/missionWriter.h"
#include "platform/calendar.h"
#include "platform/console.h"
#include "platform/fileCache.h"
#include "platform/numberText.h"
#include "platform/textFile.h"

namespace {

const char* const templateFile = "template.mis";
const char* const stateFile = "VORNMission.state";
const char* const missionFile = "VORNMission.mis";

const char* const campaignFiles[] = {templateFile,     stateFile,          missionFile,      "planes.dat",
                                     "chiefs.dat",     "factories.dat",    "subcontractors.dat",
                                     "facilities.dat", "static.dat",       "campaignTime",
                                     "pilotLogBook",   "ranks",            "MissionCount"};

// What the steps print (the front line's notes on markers that coincide) is
// dropped, so that the table stays readable.
class quietConsole {
 public:
  quietConsole() : discard(nullptr), quiet(noAnswers, discard) { console::setActive(&quiet); }
  ~quietConsole() { console::setActive(nullptr); }
  console& active() { return quiet; }

 private:
  std::istringstream noAnswers;
  std::ostream discard;
  console quiet;
};

quietConsole& silence() {
  static quietConsole kept;
  return kept;
}

void forgetEverything() {
  for (const char* name : campaignFiles) noteFileChanged(name);
}

// A campaign folder for one scale: the template, the campaign clock, the pilot,
// the stores of the first load and the state written from the template.
class campaignFolder {
 public:
  explicit campaignFolder(int scale)
      : made(generateTemplate(scale)), folder("vorn-writer-benchmark-" + std::to_string(scale)) {
    folder.enter();
    writeWholeFile(templateFile, made.text);
    writeCampaignFiles();
    std::istringstream answers(made.answers);
    std::ostringstream printed;
    console scripted(answers, printed);
    console::setActive(&scripted);
    {
      const campaignWorld first(templateFile);
      const missionText text(templateFile);
      entries = text.entryLine.count();
    }
    console::setActive(&silence().active());
  }
  campaignFolder(const campaignFolder&) = delete;
  campaignFolder& operator=(const campaignFolder&) = delete;

  void enter() { folder.enter(); }

  void report(benchmark::State& state) const {
    state.counters["objects"] = made.stationaryObjects;
    state.counters["entries"] = entries;
    state.counters["perObject"] = benchmark::Counter(
        static_cast<double>(made.stationaryObjects),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }

 private:
  void writeCampaignFiles() const {
    calendarTime now;  // 10:00 on 10 September of the stored year 92
    now.year = 92;
    now.month = 8;
    now.monthDay = 10;
    now.hour = 10;
    writeWholeFile("campaignTime", formatInt64(secondsOf(now)) + "\n715852800\n1\n0\n250\n92\n");
    writeWholeFile("cBlitz", "0");
    writeWholeFile("MissionCount", "0");
    writeWholeFile("ranks", "Colonel\nMajor\nCaptain\nLieutenant\nSergeant\nNoString\nNoString\nNoString\nNoString\n"
                            "NoString\n");
    writeWholeFile("pilotLogBook", "Bench\n0.000000\n0\n1\nGen_RAF_0.01\n4\ngb\nred\nNoString\nNoString\n@@!&@");
  }

  generatedTemplate made;
  benchmarkFolder folder;
  int entries = 0;
};

// The folders live for the whole run, so that each scale is set up once.
campaignFolder& folderFor(int scale) {
  static std::unique_ptr<campaignFolder> folders[17];
  std::unique_ptr<campaignFolder>& kept = folders[scale];
  if (!kept) {
    // Only one folder is the working folder at a time.
    for (auto& other : folders) other.reset();
    kept = std::make_unique<campaignFolder>(scale);
  }
  kept->enter();
  return *kept;
}

// The state as Vornforge writes it from the template.
void writeState() {
  campaignWorld world(templateFile);
  const missionText text(templateFile);
  refreshRoutes(world, text);
  modeFlag mode;
  mode.set(1);
  writeMission(world, text, mode);
}

// The world of the next mission as both programs prepare it, up to the step
// given; each later step builds on the ones before.
enum class missionStep { routes, missions, missionFile, briefing, frontLine };

struct nextMission {
  nextMission() : world(stateFile), text(stateFile) {}
  campaignWorld world;
  const missionText text;
};

void runStep(nextMission& next, missionStep step) {
  switch (step) {
    case missionStep::routes:
      refreshRoutes(next.world, next.text);
      markUnavailablePlanes(next.world, next.text);
      break;
    case missionStep::missions: {
      pilot player;
      player.read(stateFile);
      generateMissions(next.world, player);
      break;
    }
    case missionStep::missionFile: {
      modeFlag mode;
      mode.set(0);
      writeMission(next.world, next.text, mode);
      break;
    }
    case missionStep::briefing:
      writeBriefing(next.world, 1);
      break;
    case missionStep::frontLine:
      updateFrontLine(next.world, next.text);
      break;
  }
}

void stateWrite(benchmark::State& state) {
  campaignFolder& folder = folderFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    campaignWorld world(templateFile);
    const missionText text(templateFile);
    refreshRoutes(world, text);
    modeFlag mode;
    mode.set(1);
    state.ResumeTiming();
    writeMission(world, text, mode);
  }
  folder.report(state);
}

template <missionStep timed>
void nextMissionStep(benchmark::State& state) {
  campaignFolder& folder = folderFor(static_cast<int>(state.range(0)));
  writeState();
  // The front line appends to the mission file, which must stand as the writer left it.
  if (timed == missionStep::frontLine) {
    nextMission next;
    for (missionStep step : {missionStep::routes, missionStep::missions, missionStep::missionFile}) {
      runStep(next, step);
    }
  }
  std::string writtenMission;
  if (timed == missionStep::frontLine) {
    forEachTextLine(missionFile, [&writtenMission](std::string& line) { writtenMission += line + "\r\n"; });
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (timed == missionStep::frontLine) writeWholeFile(missionFile, writtenMission);
    forgetEverything();
    nextMission next;
    for (missionStep step = missionStep::routes; step != timed;
         step = static_cast<missionStep>(static_cast<int>(step) + 1)) {
      runStep(next, step);
    }
    state.ResumeTiming();
    runStep(next, timed);
  }
  folder.report(state);
}

void allSizes(benchmark::internal::Benchmark* timed) {
  timed->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(stateWrite)->Apply(allSizes);
BENCHMARK_TEMPLATE(nextMissionStep, missionStep::routes)->Apply(allSizes);
BENCHMARK_TEMPLATE(nextMissionStep, missionStep::missions)->Apply(allSizes);
BENCHMARK_TEMPLATE(nextMissionStep, missionStep::missionFile)->Apply(allSizes);
BENCHMARK_TEMPLATE(nextMissionStep, missionStep::briefing)->Apply(allSizes);
BENCHMARK_TEMPLATE(nextMissionStep, missionStep::frontLine)->Apply(allSizes);

BENCHMARK_MAIN();
