// The peak memory of one `pallowyn render` process per family, against the phone platform's
// budget for a widget extension. Each iteration starts the built extension on a snapshot (the
// busiest example, or a hostile one whose task titles and labels are a megabyte each) and
// reads the process's peak resident set from the kernel when it ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "VelchoresWidgetGroup.h"
#include "foundation/JSONEncoder.h"
#include "model/TodayWidgetLabels.h"
#include "model/VelchoreItem.h"
#include "support/ExtensionProcess.h"
#include "support/PreferencesFile.h"
#include "support/RequiredLabelTexts.h"
#include "support/TemporaryDirectory.h"

namespace {

constexpr double budgetMiB = 30;
const char* const familyNames[] = {"small", "medium", "large"};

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

// Renders `family` from the container into a picture under `out`.
benchsupport::FinishedProcess runRender(const std::string& family,
                                        const std::filesystem::path& container,
                                        const std::filesystem::path& out) {
  return benchsupport::runExtension(
      {"render", "--family", family, "--out", (out / (family + ".png")).string()}, container);
}

void measurePeak(benchmark::State& state, const std::filesystem::path& container) {
  const std::string family = familyNames[state.range(0)];
  const testsupport::TemporaryDirectory out;
  long peakKiB = 0;
  for (auto _ : state) {
    const benchsupport::FinishedProcess finished = runRender(family, container, out.path());
    if (!finished.succeeded) {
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
  measurePeak(state, benchsupport::busiestExample());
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
