// Time of turning a widget-sized view tree into a picture, and of each step: building the
// views, laying them out with real text, making the display list, drawing at 3x.
// The tree is the drawing tests' sample card: about 60 views with a dozen texts, laid out
// in a large widget (338 x 354 points).
//
// Beside them, what a user pays: whole `pallowyn render` and `gallery` processes on the
// busiest example, from start to exit, with fonts, layout, drawing, PNG encoding and writing
// the files inside. They run first: a spawned process's peak memory counts its parent's until
// it starts the program, so this process must still be small then.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/SampleCard.h"
#include "layout/Layout.h"
#include "render/DisplayListBuilder.h"
#include "render/cairo/RasterImage.h"
#include "support/ExtensionProcess.h"
#include "support/TemporaryDirectory.h"
#include "text/PangoTextMeasurer.h"

namespace {

// The platform's memory budget of a widget extension.
constexpr double kBudgetMiB = 30;

void measureProcess(benchmark::State& state, std::vector<std::string> arguments, double targetMs) {
  const testsupport::TemporaryDirectory out;
  for (std::string& argument : arguments)
    if (argument.rfind("OUT/", 0) == 0) argument = (out.path() / argument.substr(4)).string();
  const std::filesystem::path example = benchsupport::busiestExample();
  long peakKiB = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const benchsupport::FinishedProcess run = benchsupport::runExtension(arguments, example);
    if (!run.succeeded) return state.SkipWithError("pallowyn failed");
    state.SetIterationTime(run.seconds);
    peakKiB = std::max(peakKiB, run.peakKiB);
    cpuSeconds += run.cpuSeconds;
  }
  state.counters["cpu_ms"] =
      cpuSeconds * 1000 /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
  state.counters["budget_MiB"] = kBudgetMiB;
  state.counters["target_ms"] = targetMs;
}

void BM_Process_RenderLarge(benchmark::State& state) {
  measureProcess(state, {"render", "--family", "large", "--out", "OUT/large.png"}, 50);
}
BENCHMARK(BM_Process_RenderLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Process_RenderAllFamiliesAndSchemes(benchmark::State& state) {
  measureProcess(state, {"render", "--family", "all", "--scheme", "all", "--out", "OUT/all"}, 150);
}
BENCHMARK(BM_Process_RenderAllFamiliesAndSchemes)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Process_Gallery(benchmark::State& state) {
  measureProcess(state, {"gallery", "--out", "OUT/gallery"}, 0);
}
BENCHMARK(BM_Process_Gallery)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr ui::Rect kLarge{{0, 0}, {338, 354}};
constexpr double kScale = 3;

ui::LayoutTree layOut(const ui::View& view, const ui::TextMeasurer& measurer) {
  const ui::LayoutContext context{ui::EnvironmentValues{}, measurer};
  return ui::layout(view, kLarge, context);
}

ui::DisplayList picture(const ui::LayoutTree& tree) {
  ui::DisplayList list = ui::makeDisplayList(tree);
  list.size = kLarge.size;
  return list;
}

void BM_BuildViews(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ui::testing::sampleCard());
}
BENCHMARK(BM_BuildViews)->Unit(benchmark::kMicrosecond);

void BM_Layout(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const ui::View card = ui::testing::sampleCard();
  for (auto _ : state) benchmark::DoNotOptimize(layOut(card, measurer));
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_MakeDisplayList(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const ui::LayoutTree tree = layOut(ui::testing::sampleCard(), measurer);
  for (auto _ : state) benchmark::DoNotOptimize(picture(tree));
}
BENCHMARK(BM_MakeDisplayList)->Unit(benchmark::kMicrosecond);

void BM_Draw(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const ui::DisplayList list = picture(layOut(ui::testing::sampleCard(), measurer));
  for (auto _ : state) benchmark::DoNotOptimize(ui::rasterize(list, kScale, measurer.fonts()));
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMicrosecond);

// The target: layout and drawing of a large widget in under 5 ms.
void BM_LayoutAndDraw(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const ui::View card = ui::testing::sampleCard();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ui::rasterize(picture(layOut(card, measurer)), kScale, measurer.fonts()));
}
BENCHMARK(BM_LayoutAndDraw)->Unit(benchmark::kMicrosecond);

// Everything from scratch, fonts included, as one render request of the host does it.
void BM_FromScratch(benchmark::State& state) {
  for (auto _ : state) {
    const ui::PangoTextMeasurer measurer;
    benchmark::DoNotOptimize(ui::rasterize(picture(layOut(ui::testing::sampleCard(), measurer)),
                                           kScale, measurer.fonts()));
  }
}
BENCHMARK(BM_FromScratch)->Unit(benchmark::kMillisecond);

void BM_MeasureText(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const ui::TextMeasureRequest request{
      "Wipe the kitchen counters and the stove top",
      {ui::Font::Design::default_, ui::Font::Weight::medium, 12, 16},
      150.0,
      2};
  for (auto _ : state) benchmark::DoNotOptimize(measurer.measure(request));
}
BENCHMARK(BM_MeasureText)->Unit(benchmark::kMicrosecond);

// A title far longer than any widget shows, broken into every line it makes: the work grows
// with the text, not with its square.
void BM_MeasureLongParagraph(benchmark::State& state) {
  const ui::PangoTextMeasurer measurer;
  const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  const ui::TextMeasureRequest request{
      text, {ui::Font::Design::default_, ui::Font::Weight::medium, 12, 16}, 100.0, std::nullopt};
  for (auto _ : state) benchmark::DoNotOptimize(measurer.measure(request));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MeasureLongParagraph)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
