// The peak memory of one `pallowyn render` process per family, against the phone platform's
// budget for a widget extension. Each iteration starts the built extension on a snapshot (the
// busiest example, or a hostile one whose task titles and labels are a megabyte each) and
// reads the process's peak resident set from the kernel when it ends.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"
#include "model/VelchoreItem.h"
#include "support/PreferencesFile.h"
#include "support/RequiredLabelTexts.h"
#include "support/TemporaryDirectory.h"

extern char** environ;

namespace {

constexpr double budgetMiB = 30;
const char* const familyNames[] = {"small", "medium", "large"};

struct Finished {
  int status = -1;
  long peakKiB = 0;
};

// The busiest example's day with every task title and every label a megabyte long.
void writeHostileSnapshot(const std::filesystem::path& container) {
  std::string megabyte;
  while (megabyte.size() < (1u << 20)) megabyte += "Scrub the grout behind the bath ";
  std::vector<VelchoreItem> tasks;
  for (int i = 0; i < 12; ++i) tasks.emplace_back(megabyte, i < 4);
  TodayWidgetLabels labels;
  for (std::string* field : testsupport::requiredLabelTexts(labels)) *field = megabyte;
  const foundation::JSONEncoder encoder;
  using foundation::PropertyList;
  testsupport::writePreferences(
      container, VelchoresWidgetGroup::suiteName,
      {{std::string(VelchoresWidgetGroup::totalKey), PropertyList{std::int64_t{12}}},
       {std::string(VelchoresWidgetGroup::todoKey), PropertyList{std::int64_t{8}}},
       {std::string(VelchoresWidgetGroup::doneKey), PropertyList{std::int64_t{4}}},
       {std::string(VelchoresWidgetGroup::dayStartKey), PropertyList{std::int64_t{1798671600000}}},
       {std::string(VelchoresWidgetGroup::tasksJsonKey), PropertyList{encoder.encode(tasks)}},
       {std::string(VelchoresWidgetGroup::labelsJsonKey), PropertyList{encoder.encode(labels)}}},
      testsupport::PlistFormat::binary);
}

// Runs the extension with the container, the example's clock and time zone added to our own
// environment; its output goes nowhere.
Finished runRender(const std::string& family, const std::filesystem::path& container,
                   const std::filesystem::path& out) {
  std::vector<std::string> environment = {"PALLOWYN_GROUP_CONTAINER=" + container.string(),
                                          "PALLOWYN_NOW=2026-12-31T09:30:00Z", "TZ=Europe/Berlin"};
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  std::vector<std::string> arguments = {PALLOWYN_EXECUTABLE,
                                        "render",
                                        "--family",
                                        family,
                                        "--out",
                                        (out / (family + ".png")).string()};

  std::vector<char*> argv, envp;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  for (std::string& variable : environment) envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Finished finished;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    rusage usage{};
    if (wait4(pid, &finished.status, 0, &usage) == pid) finished.peakKiB = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return finished;
}

void measurePeak(benchmark::State& state, const std::filesystem::path& container) {
  const std::string family = familyNames[state.range(0)];
  const testsupport::TemporaryDirectory out;
  long peakKiB = 0;
  for (auto _ : state) {
    const Finished finished = runRender(family, container, out.path());
    if (!WIFEXITED(finished.status) || WEXITSTATUS(finished.status) != 0) {
      state.SkipWithError("pallowyn render failed");
      return;
    }
    peakKiB = std::max(peakKiB, finished.peakKiB);
  }
  state.SetLabel(family);
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  state.counters["budget_MiB"] = budgetMiB;
}

void BM_RenderPeakMemory(benchmark::State& state) {
  measurePeak(state, std::string(PALLOWYN_SOURCE_DIR) + "/examples/in-progress-many");
}

void BM_RenderPeakMemoryHostile(benchmark::State& state) {
  const testsupport::TemporaryDirectory container;
  writeHostileSnapshot(container.path());
  measurePeak(state, container.path());
}

}  // namespace

BENCHMARK(BM_RenderPeakMemory)
    ->DenseRange(0, 2)
    ->ArgName("family")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Seconds per run: one each.
BENCHMARK(BM_RenderPeakMemoryHostile)
    ->DenseRange(0, 2)
    ->ArgName("family")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
