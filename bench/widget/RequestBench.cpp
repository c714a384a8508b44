// What a user pays for one host request: the built extension started as a process, loading the
// snapshot, printing its answer into a sink (/dev/null), and ending. Each iteration also runs
// the floor, `request_floor`: a process that only reads the same preferences file and writes
// as many bytes to the same sink. The machine is shared and noisy, so the figures to compare
// are the ratios to that floor, measured in the same run.
//
// Peak memory is the kernel's high-water mark of each process (wait4), which never falls below
// what this benchmark holds when it starts the process, a few MiB. Snapshots are binary preferences
// files, as the app writes them. Non-ASCII titles (one "ü" each) make the whole tasks text a UTF-16
// string in the file.
//
// Targets: 100,000 non-ASCII tasks, `timeline`, at most 4 times the floor's time and peak
// memory (100 ms and 60 MB on the build machine); 1,000,000 tasks at most 1 s and 450 MB,
// linear in the tasks from 1,000 on; a typical day (8 tasks), `snapshot`, at most 5 ms.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VelchoresWidgetGroup.h"
#include "support/ChildProcess.h"
#include "support/DaySnapshot.h"
#include "support/ExtensionProcess.h"
#include "support/PreferencesFile.h"
#include "support/TemporaryDirectory.h"

namespace {

using G = VelchoresWidgetGroup;
const char* const requestNames[] = {"snapshot", "timeline"};

// One container per snapshot, written once and kept for the whole run. A forked child writes
// it: a started process's peak memory starts from what this process holds (fork copies it),
// so this process stays as small as it can.
const std::filesystem::path& containerFor(std::int64_t count, bool nonAscii) {
  static std::map<std::pair<std::int64_t, bool>, std::unique_ptr<testsupport::TemporaryDirectory>>
      containers;
  auto& slot = containers[{count, nonAscii}];
  if (!slot) {
    slot = std::make_unique<testsupport::TemporaryDirectory>();
    const pid_t writer = fork();
    if (writer == 0) {
      benchsupport::writeDaySnapshot(slot->path(), count, count / 3,
                                     benchsupport::choresText(count, " in room ", nonAscii));
      _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
  }
  return slot->path();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Arguments: tasks, non-ASCII titles (0 or 1), request (0 snapshot, 1 timeline).
void wholeRequest(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  const bool nonAscii = state.range(1) != 0;
  const std::string request = requestNames[state.range(2)];
  const std::filesystem::path& container = containerFor(count, nonAscii);

  // The answer's size, for the floor to write as much.
  const testsupport::TemporaryDirectory scratch;
  const std::string answer = (scratch.path() / "answer.json").string();
  if (!benchsupport::runExtension({request}, container, answer).succeeded) {
    state.SkipWithError("the request failed");
    return;
  }
  const std::uintmax_t answerBytes = std::filesystem::file_size(answer);
  const std::filesystem::path preferences = testsupport::preferencesPath(container, G::suiteName);
  const std::vector<std::string> floorArguments = {PALLOWYN_FLOOR_EXECUTABLE, preferences.string(),
                                                   std::to_string(answerBytes)};

  std::vector<double> times, floorTimes;
  double peak = 0, floorPeak = 0;
  for (auto _ : state) {
    const benchsupport::FinishedProcess answered = benchsupport::runExtension({request}, container);
    const benchsupport::FinishedProcess floor =
        benchsupport::runProcess(floorArguments, {}, "/dev/null");
    if (!answered.succeeded || !floor.succeeded) {
      state.SkipWithError("a process failed");
      return;
    }
    state.SetIterationTime(answered.seconds);
    times.push_back(answered.seconds);
    floorTimes.push_back(floor.seconds);
    peak = std::max(peak, static_cast<double>(answered.peakKiB) / 1024);
    floorPeak = std::max(floorPeak, static_cast<double>(floor.peakKiB) / 1024);
  }
  const double ms = median(times) * 1e3, floorMs = median(floorTimes) * 1e3;
  state.SetLabel(request + (nonAscii ? ", non-ASCII" : ", ASCII"));
  state.counters["median_ms"] = ms;
  state.counters["floor_ms"] = floorMs;
  state.counters["time_ratio"] = ms / floorMs;
  state.counters["peak_MiB"] = peak;
  state.counters["floor_MiB"] = floorPeak;
  state.counters["peak_ratio"] = peak / floorPeak;
  state.counters["us_per_task"] = ms * 1e3 / static_cast<double>(count);
  state.counters["answer_MB"] = static_cast<double>(answerBytes) / 1e6;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(preferences)) / 1e6;
}

// One size of snapshot: both requests on ASCII and on non-ASCII titles, `iterations` times each.
// A million non-ASCII titles make a file of 117 MB, beyond the 64 MiB that the defaults read at
// all, so the million is measured with ASCII titles (a file of 57 MB) only.
void registerSize(const char* name, std::int64_t count, int iterations) {
  benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(name, wholeRequest);
  bench->ArgNames({"tasks", "nonascii", "request"});
  for (int nonAscii : {0, 1})
    if (count < 1'000'000 || nonAscii == 0)
      for (int request : {0, 1}) bench->Args({count, nonAscii, request});
  bench->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Registered before main, as BENCHMARK registers. Iterations fall with the size so that the
// whole run stays within a minute or two.
[[maybe_unused]] const bool registered = [] {
  registerSize("wholeRequest/typical", 8, 100);
  registerSize("wholeRequest/thousand", 1'000, 50);
  registerSize("wholeRequest/hundredThousand", 100'000, 15);
  registerSize("wholeRequest/million", 1'000'000, 3);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
