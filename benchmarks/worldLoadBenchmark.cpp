// The time of loading the campaign world and indexing the template, from a
// generated template of realistic shape enlarged 1, 2, 4 and 8 times: the first
// load (no ".dat" file yet: the stores are built from the template and written)
// and the second (all six files present). Each run starts as a fresh program
// would, with nothing of the files kept.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "benchmarkFolder.h"
#include "generatedTemplate.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "platform/console.h"
#include "platform/fileCache.h"
#include "platform/textFile.h"

namespace fs = std::filesystem;

namespace {

const char* const storeFiles[] = {"planes.dat",         "chiefs.dat",     "factories.dat",
                                  "subcontractors.dat", "facilities.dat", "static.dat"};

void forgetEverything() {
  noteFileChanged("template.mis");
  for (const char* name : storeFiles) noteFileChanged(name);
}

void removeStoreFiles() {
  for (const char* name : storeFiles) fs::remove(name);
}

// Loads the world and indexes the template as Vornforge does, with the answers
// the first load needs on the console.
void loadOnce(const generatedTemplate& made) {
  std::istringstream answers(made.answers);
  std::ostringstream printed;
  console scripted(answers, printed);
  console::setActive(&scripted);
  {
    const campaignWorld world("template.mis");
    benchmark::DoNotOptimize(world.redFighters.count());
  }
  const missionText text("template.mis");
  benchmark::DoNotOptimize(text.entryLine.count());
  console::setActive(nullptr);
}

void report(benchmark::State& state, const generatedTemplate& made) {
  state.counters["objects"] = made.stationaryObjects;
  state.counters["airGroups"] = made.airGroups;
  state.counters["perObject"] = benchmark::Counter(static_cast<double>(made.stationaryObjects),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void firstLoad(benchmark::State& state) {
  const generatedTemplate made = generateTemplate(static_cast<int>(state.range(0)));
  benchmarkFolder folder("vorn-world-load-benchmark-" + std::to_string(state.range(0)));
  folder.enter();
  writeWholeFile("template.mis", made.text);
  for (auto _ : state) {
    state.PauseTiming();
    removeStoreFiles();
    forgetEverything();
    state.ResumeTiming();
    loadOnce(made);
  }
  report(state, made);
}

void secondLoad(benchmark::State& state) {
  const generatedTemplate made = generateTemplate(static_cast<int>(state.range(0)));
  benchmarkFolder folder("vorn-world-load-benchmark-" + std::to_string(state.range(0)));
  folder.enter();
  writeWholeFile("template.mis", made.text);
  loadOnce(made);
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    state.ResumeTiming();
    loadOnce(made);
  }
  report(state, made);
}

}  // namespace

BENCHMARK(firstLoad)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(secondLoad)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
