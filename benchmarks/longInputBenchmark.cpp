// The time of reading input that a damaged or hand-made file makes long: one
// line of "static.dat" with many words (a line of another kind, which the store
// splits and passes over), and a "kill.log" that reports many lost units of
// ground columns, evaluated into "chiefs.dat"; and a "kill.log" whose lines grow
// by one character each, read by every reader of the log in a run. Each is timed
// at a quarter, half and the whole of its largest size (100,000 words, 40,000
// lines, 8,000 lines), so that a time that grows with the square of the input
// shows as four times as long per doubling. The growing lines hold the square of
// their number in bytes: there the time should grow four times per doubling, and
// a time that grows with the square of a line's length sixteen times. Each run
// starts as a fresh program would, with nothing of the files kept.
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarkFolder.h"
#include "campaign/clock/campaignDate.h"
#include "campaign/pilot/pilot.h"
#include "nextmission/evaluateKillLog.h"
#include "platform/fileCache.h"
#include "platform/numberText.h"
#include "platform/textFile.h"
#include "world/stores/chiefStore.h"
#include "world/stores/staticStore.h"

namespace {

// A radar record, then a line of `words` words that names no kind of the store.
std::string staticFileWithLongLine(int words) {
  std::string text =
      "radar Static0 EnglishRadar1 gb red 0 18000 9800 0 NoString AB-12 Radar_placename_0 "
      "@@@!#$\n";
  text += "note";
  for (int w = 1; w < words; ++w) text += " w" + formatInt(w);
  return text + "\n";
}

void longDatLine(benchmark::State& state) {
  benchmarkFolder folder("vorn-long-input-benchmark-longDatLine");
  folder.enter();
  writeWholeFile("static.dat", staticFileWithLongLine(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    noteFileChanged("static.dat");
    state.ResumeTiming();
    staticStore objects;
    objects.read("none.mis");
    benchmark::DoNotOptimize(objects.radars.count());
  }
  state.counters["words"] = static_cast<double>(state.range(0));
}

// A hundred columns "0_Chief" to "99_Chief" of a thousand units each.
void writeColumns() {
  chiefStore chiefs;
  for (int c = 0; c < 100; ++c) {
    chiefs.names.addCopy(formatInt(c) + "_Chief");
    chiefs.models.addCopy("Vehicles.Tank");
    chiefs.classes.addCopy("tank");
    chiefs.countries.addCopy("gb");
    chiefs.sides.addCopy("red");
    chiefs.unitsLeft.addCopy(chiefStore::unitCapacity);
    chiefs.parameters.addCopy("NoString");
    chiefs.roads.add(new road);
    chiefs.backward.addCopy(false);
    chiefs.turned.addCopy(false);
  }
  chiefs.write();
}

// Two lost units for each of lines / 2 columns, each unit on a line of its own.
std::string killLogOfColumnLosses(int lines) {
  std::string text = "12:00:00 Mission duration [75]\n";
  for (int i = 0; i < lines; ++i) {
    text += "12:01:00 Chief destroyed [0:" + formatInt(i / 2) + "_Chief" + formatInt(i % 2) + "]\n";
  }
  return text;
}

// The columns as they stood before the flight, and the event log to be read
// again, for the next timed evaluation.
void columnsAsBeforeTheFlight() {
  writeColumns();
  noteFileChanged("kill.log");
  noteFileChanged("chiefs.dat");
}

void killLogColumnLines(benchmark::State& state) {
  benchmarkFolder folder("vorn-long-input-benchmark-killLogColumnLines");
  folder.enter();
  writeWholeFile("campaignTime", "0\n0\n0\n0\n0\n70\n");
  writeWholeFile("kill.log", killLogOfColumnLosses(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    columnsAsBeforeTheFlight();
    campaignDate date;
    state.ResumeTiming();
    evaluateKillLog(date);
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
}

// Lost units whose names grow by one character a line, from 1 to `lines`: each
// name is letters and then an 'f', so that each is a column of its own and holds
// every shorter one.
std::string killLogOfGrowingNames(int lines) {
  std::string text = "12:00:00 Mission duration [75]\n";
  for (int i = 1; i <= lines; ++i) {
    text += "12:05:31 Chief destroyed [0:" + std::string(static_cast<std::size_t>(i - 1), 'x') + "f]\n";
  }
  return text;
}

// Every reader of "kill.log" in a run: the clock's mission duration, the
// evaluation of losses with the landings, and the pilot's flown mission.
void readAsARunDoes(campaignDate& date, pilot& player) {
  date.readMissionDuration();
  evaluateKillLog(date);
  player.readKillLog();
}

void killLogGrowingNames(benchmark::State& state) {
  benchmarkFolder folder("vorn-long-input-benchmark-killLogGrowingNames");
  folder.enter();
  writeWholeFile("campaignTime", "0\n0\n0\n0\n0\n70\n");
  const std::string log = killLogOfGrowingNames(static_cast<int>(state.range(0)));
  writeWholeFile("kill.log", log);
  {
    // Once untimed first: the whole size is timed only once or twice, and the
    // first run in a process alone pays for taking its memory from the system.
    writeColumns();
    campaignDate date;
    pilot player;
    readAsARunDoes(date, player);
  }
  for (auto _ : state) {
    state.PauseTiming();
    columnsAsBeforeTheFlight();
    campaignDate date;
    pilot player;
    state.ResumeTiming();
    readAsARunDoes(date, player);
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(log.size());
}

}  // namespace

BENCHMARK(longDatLine)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(killLogColumnLines)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(killLogGrowingNames)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
