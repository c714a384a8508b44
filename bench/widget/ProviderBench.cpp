// Time of a whole timeline request, from opening the shared defaults to the completion, and of
// its two heaviest steps. The snapshot is a binary plist, as the app writes it.
//
// What a request must stay within: a typical day (8 tasks) under 30 microseconds; at least
// 300 MB/s of tasks text end to end at 100,000 tasks; cost growing linearly from 1,000 tasks
// on. Compare release builds only, and take the least time of several repetitions on a busy
// machine (--benchmark_repetitions=10).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "Provider.h"
#include "VelchoresWidget.h"
#include "VelchoresWidgetGroup.h"
#include "foundation/UserDefaults.h"
#include "model/LoadTasks.h"
#include "model/VelchoresEntry+Description.h"
#include "support/DaySnapshot.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "widgetkit/host/HostJSON.h"
#include "widgetkit/host/HostedWidgets.h"

namespace {

using G = VelchoresWidgetGroup;

// A container holding one snapshot with `count` tasks, set as the group container.
struct Snapshot {
  explicit Snapshot(std::int64_t count, bool nonAscii = false)
      : tasks(benchsupport::choresText(count, " #", nonAscii)),
        containerVariable("PALLOWYN_GROUP_CONTAINER", directory.path().string()),
        timeZone("TZ", "Europe/Berlin") {
    benchsupport::writeDaySnapshot(directory.path(), count, count - count / 2, tasks);
  }

  std::string tasks;
  testsupport::TemporaryDirectory directory;
  testsupport::ScopedEnvironment containerVariable;
  testsupport::ScopedEnvironment timeZone;
};

void reportTasksText(benchmark::State& state, const Snapshot& snapshot) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(snapshot.tasks.size()));
  state.counters["tasks_text_bytes"] = static_cast<double>(snapshot.tasks.size());
}

void getTimeline(benchmark::State& state) {
  const Snapshot snapshot(state.range(0));
  const Provider provider;
  const widgetkit::TimelineProviderContext context{
      widgetkit::WidgetFamily::systemMedium, {364, 170}, false};
  for (auto _ : state) {
    std::size_t entries = 0;
    provider.getTimeline(context, [&](widgetkit::Timeline<VelchoresEntry> timeline) {
      entries = timeline.entries.front().tasks.size();
      benchmark::DoNotOptimize(timeline);
    });
    benchmark::DoNotOptimize(entries);
  }
  reportTasksText(state, snapshot);
}

// Opening the defaults: reading and parsing the preferences file.
void openDefaults(benchmark::State& state) {
  const Snapshot snapshot(state.range(0));
  for (auto _ : state) {
    auto defaults = foundation::UserDefaults::withSuiteName(G::suiteName);
    benchmark::DoNotOptimize(defaults);
  }
  reportTasksText(state, snapshot);
}

// Decoding and filtering the task list from defaults already open.
void loadTasksOnly(benchmark::State& state) {
  const Snapshot snapshot(state.range(0));
  const auto defaults = foundation::UserDefaults::withSuiteName(G::suiteName);
  for (auto _ : state) {
    auto tasks = loadTasks(defaults);
    benchmark::DoNotOptimize(tasks);
  }
  reportTasksText(state, snapshot);
}

// Counts the bytes written to it and keeps none, so that printing is measured alone.
class CountingBuffer : public std::streambuf {
 public:
  std::int64_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += count;
    return count;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

// Printing the timeline request's answer from the timeline already made: the host's JSON of
// the entry, its tasks twice (stored and display order), into a sink. Titles with non-ASCII
// ("ü") are checked for well-formed UTF-8 on the way.
void printTimeline(benchmark::State& state) {
  const Snapshot snapshot(state.range(0), state.range(1) != 0);
  const widgetkit::TimelineProviderContext context{
      widgetkit::WidgetFamily::systemMedium, {364, 170}, false};
  const widgetkit::host::HostedTimeline hosted =
      widgetkit::host::hostedWidget(VelchoresWidget().body()).timeline(context);
  CountingBuffer sink;
  std::ostream out(&sink);
  for (auto _ : state) widgetkit::host::printTimeline(out, hosted);
  state.SetBytesProcessed(sink.bytes);
  state.counters["answer_bytes"] = static_cast<double>(sink.bytes / state.iterations());
}

}  // namespace

// 8 tasks is a typical day; the others show how the cost grows with the list.
BENCHMARK(getTimeline)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(openDefaults)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadTasksOnly)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(printTimeline)
    ->ArgsProduct({{8, 1'000, 100'000}, {0, 1}})
    ->ArgNames({"tasks", "nonascii"})
    ->Unit(benchmark::kMicrosecond);
