// The time of whole runs of the two programs, as processes, on the generated
// template at 1, 4, 16 and 64 times its size, each beside its floor: a process
// started the same way that reads every file of the campaign folder and makes
// every change the run makes through the same flushed and renamed path, and
// computes nothing (benchmarks/floorRun.cpp). The ratio of the two says how many
// times the disk's own cost the run takes.
//
// - vornforgeSetUp: Vornforge sets a campaign up in a folder that holds only the
//   template, answering its questions as a user would.
// - vornholdRun: Vornhold evaluates a short event log and writes the next
//   mission, the clock staying within the day.
// - vornholdMorningRun: the same from 17:00, so that the clock passes the night
//   to 08:00 and the daily passes (supply, production, refill) and the restoring
//   passes run.
//
// The floor learns what to change from the first timed run of the real program
// per case and scale (a run at 64 times can take minutes, and is not made
// twice), watched from outside (benchmarks/commitObserver.h): the commits in their
// order, each with the files it replaced or removed, and the content each file
// was left with. Watching the commits rather than comparing the folder before and
// after gives the floor as many commits, and as many flushes of a file written
// in two phases, as the run has; the comparison is still made, so that a change
// made by another path than the commits stops the benchmark instead of passing
// unseen.
//
// Each iteration starts the run and then the floor from the same folder, with
// the disk's dirty pages written out before each, so both see the same machine.
// Linux only: processes are spawned and commits observed with its own calls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "benchmarkFolder.h"
#include "childProcess.h"
#include "commitObserver.h"
#include "generatedTemplate.h"
#include "platform/calendar.h"
#include "world/core/campaignFileNames.h"

namespace fs = std::filesystem;

namespace {

const char* const vornforgeProgram = VORNFORGE_PROGRAM;
const char* const vornholdProgram = VORNHOLD_PROGRAM;
const char* const floorProgram = FLOOR_RUN_PROGRAM;

const char* const templateName = "template.mis";
const char* const clockFile = "campaignTime";

constexpr int scales[] = {1, 4, 16, 64};

// A run at 64 times the template can take minutes; the small scales get more
// iterations to see through the noise of a shared machine.
int iterationsAt(int scale) {
  switch (scale) {
    case 1: return 10;
    case 4: return 5;
    case 16: return 2;
    default: return 1;
  }
}

// The benchmark's own folder, removed when the program ends.
const fs::path& area() {
  static const benchmarkFolder kept("vorn-whole-run-benchmark");
  return kept.path();
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// The copy that prepared a folder is written out before a timed process starts:
// else that process's first flush would write it, and charge it to whichever of
// the run and the floor came first.
void flushDisk(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::syncfs(descriptor);
  ::close(descriptor);
}

// The campaign clock's current time in seconds (platform/calendar.h); -1 when
// the file is missing.
long long clockOf(const fs::path& folder) {
  std::ifstream file(folder / clockFile);
  long long seconds = -1;
  file >> seconds;
  return file ? seconds : -1;
}

// Sets the clock to `hour`:00 of its day, the rest of the file kept.
void setClockHour(const fs::path& folder, int hour) {
  const std::string text = readFile(folder / clockFile);
  calendarTime time = timeAt(clockOf(folder));
  time.hour = hour;
  time.minute = 0;
  time.second = 0;
  writeFile(folder / clockFile, std::to_string(secondsOf(time)) + text.substr(text.find('\n')));
}

struct fileVersion {
  std::uintmax_t size = 0;
  fs::file_time_type modified;
  bool operator==(const fileVersion& other) const { return size == other.size && modified == other.modified; }
};

// Every file below `folder`, by its path relative to it.
// The run's lock file holds nothing and is no change of the campaign's.
std::map<std::string, fileVersion> snapshotOf(const fs::path& folder) {
  std::map<std::string, fileVersion> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == runLockFileName) continue;
    files[fs::relative(entry.path(), folder).generic_string()] = {entry.file_size(), entry.last_write_time()};
  }
  return files;
}

// The generated template of one scale in a folder of its own, with the answers
// to Vornforge's questions on a set-up from it: the start menu, the template's
// name, no Blitz, the aircraft's altitude and range, the start date, the nation,
// the pilot's name and the four pauses.
struct templateFolder {
  fs::path folder;
  fs::path answers;
  int objects = 0;
};

const templateFolder& templateAt(int scale) {
  static std::map<int, templateFolder> made;
  templateFolder& kept = made[scale];
  if (kept.folder.empty()) {
    const generatedTemplate generated = generateTemplate(scale);
    kept.folder = area() / ("template-" + std::to_string(scale));
    kept.answers = area() / ("set-up-answers-" + std::to_string(scale));
    kept.objects = generated.stationaryObjects;
    fs::create_directories(kept.folder);
    writeFile(kept.folder / templateName, generated.text);
    writeFile(kept.answers, "1\n" + std::string(templateName) + "\nn\n" + generated.answers +
                                "1940\n8\n12\n1\nBench\nc\nc\nc\nc\n");
  }
  return kept;
}

// Vornhold's only question is its last pause.
fs::path vornholdAnswers() {
  const fs::path answers = area() / "vornhold-answers";
  if (!fs::exists(answers)) writeFile(answers, "c\n");
  return answers;
}

// A campaign set up by Vornforge from the template of one scale, ready for
// Vornhold's first run; empty, with `failure` said, when the set-up failed.
fs::path campaignAt(int scale, std::string& failure) {
  static std::map<int, fs::path> made;
  fs::path& kept = made[scale];
  if (kept.empty()) {
    const fs::path folder = area() / ("campaign-" + std::to_string(scale));
    copyFolder(templateAt(scale).folder, folder);
    const int code = runProcess(vornforgeProgram, {}, folder.string(), templateAt(scale).answers.string());
    if (code != 0) {
      failure = "Vornforge ended with exit code " + std::to_string(code) + " setting the campaign up";
      return fs::path();
    }
    kept = folder;
  }
  return kept;
}

// A flown mission of 45 minutes that lost a column unit, an object and an
// aircraft, and brought another aircraft home.
const char* const flownMissionLog =
    "Mission duration [45]\r\n"
    "12:05:31 Chief destroyed [0:1_Chief0]\r\n"
    "12:07:02 Static destroyed [0:Static30]\r\n"
    "12:09:44 Plane destroyed [0:Gen_LW_1.0100]\r\n"
    "Gen_RAF_2.0101 Landed\r\n";

enum class runKind { vornforgeSetUp, vornholdRun, vornholdMorningRun };

// One case at one scale: the folder it starts from, the folder it runs in, and
// what the floor learned from its first run; all under one folder, removed with it.
// A case that cannot be prepared, or whose first run is not what the case stands
// for, says why in `failure`.
class wholeRun {
 public:
  wholeRun(runKind kind, int scale) : kind(kind), scale(scale) {
    folder = area() / ("run-" + std::to_string(static_cast<int>(kind)) + "-" + std::to_string(scale));
    start = folder / "start";
    work = folder / "work";
    changes = folder / "changes";
    fs::remove_all(folder);
    fs::create_directories(changes);
    objects = templateAt(scale).objects;
    program = kind == runKind::vornforgeSetUp ? vornforgeProgram : vornholdProgram;
    answers = kind == runKind::vornforgeSetUp ? templateAt(scale).answers : vornholdAnswers();
    prepareStart();
  }
  ~wholeRun() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  wholeRun(const wholeRun&) = delete;
  wholeRun& operator=(const wholeRun&) = delete;

  bool is(runKind otherKind, int otherScale) const { return kind == otherKind && scale == otherScale; }
  const std::string& failure() const { return failed; }
  int stationaryObjects() const { return objects; }

  // The seconds of one run of the real program, or of the floor, from the
  // folder as the case starts; negative when it did not end with exit code 0 or
  // when the first run, which the floor learns from, failed the case's checks.
  double timeProgram() {
    restoreWork();
    return learned ? timed(program, {}) : timedAndLearned();
  }
  double timeFloor() {
    restoreWork();
    return timed(floorProgram, {changes.string()});
  }

 private:
  void prepareStart() {
    if (kind == runKind::vornforgeSetUp) {
      copyFolder(templateAt(scale).folder, start);
      return;
    }
    const fs::path campaign = campaignAt(scale, failed);
    if (campaign.empty()) return;
    copyFolder(campaign, start);
    writeFile(start / "kill.log", flownMissionLog);
    if (kind == runKind::vornholdMorningRun) setClockHour(start, 17);
  }

  void restoreWork() {
    copyFolder(start, work);
    flushDisk(work);
  }

  double timed(const std::string& started, const std::vector<std::string>& arguments) {
    const auto begin = std::chrono::steady_clock::now();
    const int code = runProcess(started, arguments, work.string(), answers.string());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    return code == 0 ? took.count() : -1;
  }

  // Times the program as `timed` does, watching its commits meanwhile (which
  // costs the run nothing but the kernel's notes), then keeps its changes for the
  // floor and checks it.
  double timedAndLearned() {
    const auto before = snapshotOf(work);
    commitObserver observer(work.string());
    const auto begin = std::chrono::steady_clock::now();
    int code = 0;
    {
      childProcess run(program, {}, work.string(), answers.string());
      while (!run.ended()) observer.collect(1);
      code = run.wait();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    observer.collect(0);
    if (code != 0) {
      failed = program + " ended with exit code " + std::to_string(code);
    } else if (!observer.failure().empty()) {
      failed = "watching the commits: " + observer.failure();
    } else if (changesAccountedFor(before, snapshotOf(work), observer.commits())) {
      keepChanges(observer.commits());
      checkOutcome();
    }
    learned = failed.empty();
    return learned ? took.count() : -1;
  }

  bool changesAccountedFor(const std::map<std::string, fileVersion>& before,
                           const std::map<std::string, fileVersion>& after,
                           const std::vector<observedCommit>& commits) {
    std::set<std::string> stepped;
    for (const observedCommit& commit : commits) {
      for (const commitStep& step : commit) stepped.insert(step.path);
    }
    std::set<std::string> changed;
    for (const auto& [path, version] : after) {
      const auto old = before.find(path);
      if (old == before.end() || !(old->second == version)) changed.insert(path);
    }
    for (const auto& [path, version] : before) {
      if (after.count(path) == 0) changed.insert(path);
    }
    for (const std::string& path : changed) {
      if (stepped.count(path) == 0) {
        failed = path + " changed outside the commits that were seen";
        return false;
      }
    }
    return true;
  }

  void keepChanges(const std::vector<observedCommit>& commits) {
    std::string list;
    for (const observedCommit& commit : commits) {
      for (const commitStep& step : commit) {
        list += (step.removed ? "remove " : "write ") + step.path + "\n";
        const fs::path written = work / step.path;
        if (step.removed || !fs::exists(written)) continue;
        const fs::path kept = changes / "contents" / step.path;
        fs::create_directories(kept.parent_path());
        fs::copy_file(written, kept, fs::copy_options::overwrite_existing);
      }
      list += "commit\n";
    }
    writeFile(changes / "changes", list);
  }

  // What makes the run the case it stands for, from its first run.
  void checkOutcome() {
    const long long before = clockOf(start);
    const long long after = clockOf(work);
    switch (kind) {
      case runKind::vornforgeSetUp:
        if (!fs::exists(work / "VORNMission.mis")) failed = "the set-up wrote no VORNMission.mis";
        break;
      case runKind::vornholdRun:
        if (after <= before || timeAt(after).hour == 8) failed = "the run did not stay within the day";
        break;
      case runKind::vornholdMorningRun:
        if (timeAt(before).hour != 17 || timeAt(after).hour != 8 || after - before != 15 * 3600) {
          failed = "the morning run did not go from 17:00 to 08:00 the next day";
        }
        break;
    }
  }

  runKind kind;
  int scale;
  fs::path folder;
  fs::path start;
  fs::path work;
  fs::path changes;  // the floor's argument
  std::string program;
  fs::path answers;
  int objects = 0;
  bool learned = false;
  std::string failed;
};

// One case is kept at a time, so that a repetition does not learn again.
wholeRun& preparedRun(runKind kind, int scale) {
  static std::unique_ptr<wholeRun> kept;
  if (!kept || !kept->is(kind, scale)) {
    kept.reset();
    kept = std::make_unique<wholeRun>(kind, scale);
  }
  return *kept;
}

void timeWholeRun(benchmark::State& state, runKind kind) {
  wholeRun& run = preparedRun(kind, static_cast<int>(state.range(0)));
  if (!run.failure().empty()) {
    state.SkipWithError(run.failure().c_str());
    return;
  }
  double programSeconds = 0;
  double floorSeconds = 0;
  for (auto _ : state) {
    const double program = run.timeProgram();
    if (program < 0) {
      state.SkipWithError(run.failure().empty() ? "the program failed" : run.failure().c_str());
      break;
    }
    const double floor = run.timeFloor();
    if (floor < 0) {
      state.SkipWithError("the floor failed");
      break;
    }
    state.SetIterationTime(program);
    programSeconds += program;
    floorSeconds += floor;
  }
  const double objects = run.stationaryObjects();
  state.counters["objects"] = objects;
  state.counters["perObject"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Shown as a time, as the run's own is: the library divides a rate by the
  // time measured (the program's) and shows an inverted rate in seconds.
  const double iterations = static_cast<double>(state.iterations());
  state.counters["floor"] = benchmark::Counter(
      floorSeconds > 0 ? programSeconds * iterations / floorSeconds : 0,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
}

// Takes "--iterations=N" out of the arguments: every case then runs N times,
// whatever its scale (a check that the cases still run wants them once). Zero
// when it is not given; negative when N is not a positive number.
int iterationsAsked(int& argc, char** argv) {
  const std::string flag = "--iterations=";
  int asked = 0;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.compare(0, flag.size(), flag) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    const std::string number = argument.substr(flag.size());
    const bool digits = !number.empty() && number.size() < 7 &&
                        number.find_first_not_of("0123456789") == std::string::npos;
    asked = digits && std::stoi(number) > 0 ? std::stoi(number) : -1;
  }
  argc = kept;
  return asked;
}

}  // namespace

int main(int argc, char** argv) {
  const int asked = iterationsAsked(argc, argv);
  if (asked < 0) {
    std::cerr << "--iterations needs a positive number\n";
    return 1;
  }
  const struct {
    const char* name;
    runKind kind;
  } cases[] = {{"vornforgeSetUp", runKind::vornforgeSetUp},
               {"vornholdRun", runKind::vornholdRun},
               {"vornholdMorningRun", runKind::vornholdMorningRun}};
  for (const auto& timedCase : cases) {
    for (const int scale : scales) {
      const runKind kind = timedCase.kind;
      benchmark::RegisterBenchmark(timedCase.name, [kind](benchmark::State& state) { timeWholeRun(state, kind); })
          ->Arg(scale)
          ->Iterations(asked > 0 ? asked : iterationsAt(scale))
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
