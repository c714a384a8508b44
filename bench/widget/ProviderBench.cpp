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
#include <string>

#include "Provider.h"
#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "foundation/UserDefaults.h"
#include "model/LoadTasks.h"
#include "support/PreferencesFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

using G = VelchoresWidgetGroup;
constexpr std::int64_t berlinDayStartMs = 1'798'671'600'000;

std::string tasksText(std::int64_t count) {
  const char* chores[] = {
      "Vacuum living room", "Clean kitchen counters", "Laundry",           "Wipe bathroom mirror",
      "Water the plants",   "Take out recycling",     "Change bed sheets", "Mop hallway"};
  std::string text = "[";
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += R"({"title":")";
    text += chores[i % 8];
    if (count > 8) text += " #" + std::to_string(i);
    text += R"(","done":)";
    text += (i % 3 == 0) ? "true}" : "false}";
  }
  return text + "]";
}

std::string allLabelsText() {
  TodayWidgetLabels labels;
  labels.countLeft = "5 of 8 left";
  labels.estimateChip = "~45 min";
  return foundation::JSONEncoder().encode(labels);
}

// A container holding one snapshot with `count` tasks, set as the group container.
struct Snapshot {
  explicit Snapshot(std::int64_t count)
      : tasks(tasksText(count)),
        containerVariable("PALLOWYN_GROUP_CONTAINER", directory.path().string()),
        timeZone("TZ", "Europe/Berlin") {
    testsupport::writePreferences(directory.path(), G::suiteName,
                                  {{std::string(G::totalKey), {count}},
                                   {std::string(G::todoKey), {count / 2}},
                                   {std::string(G::doneKey), {count - count / 2}},
                                   {std::string(G::dayStartKey), {berlinDayStartMs}},
                                   {std::string(G::vacationKey), {false}},
                                   {std::string(G::tasksJsonKey), {tasks}},
                                   {std::string(G::labelsJsonKey), {allLabelsText()}}},
                                  testsupport::PlistFormat::binary);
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

}  // namespace

// 8 tasks is a typical day; the others show how the cost grows with the list.
BENCHMARK(getTimeline)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(openDefaults)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadTasksOnly)->Arg(8)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
