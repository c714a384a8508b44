// Time against size of PNG encoding settings on the example pictures, beside the writer that
// Cairo has built in (zlib level 6, adaptive filters, no setting), all on one thread; then the
// writer's own setting, whose bands are compressed on several threads (wall-clock time). The
// pictures are drawn by the built extension first: the large widget of the busiest example in both
// schemes and the gallery's contact sheet, at scale 3. Counters: the file's size in KB and as a
// ratio of Cairo's.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/cairo/PngEncoding.h"
#include "render/cairo/RasterImage.h"
#include "support/ExtensionProcess.h"
#include "support/TemporaryDirectory.h"

namespace {

const char* const pictureNames[] = {"light", "dark", "sheet"};

// The picture of that index in pictureNames, drawn once for the whole run; none when it could
// not be drawn.
const ui::RasterImage* picture(std::int64_t index) {
  static const std::map<std::string, ui::RasterImage> drawn = [] {
    std::map<std::string, ui::RasterImage> made;
    const testsupport::TemporaryDirectory out;
    const std::filesystem::path example = benchsupport::busiestExample();
    for (const char* scheme : {"light", "dark"}) {
      const std::filesystem::path file = out.path() / (std::string(scheme) + ".png");
      benchsupport::runExtension(
          {"render", "--family", "large", "--scheme", scheme, "--out", file.string()}, example);
      if (auto image = ui::readPNG(file)) made[scheme] = std::move(*image);
    }
    benchsupport::runExtension({"gallery", "--out", (out.path() / "gallery").string()}, example);
    if (auto image = ui::readPNG(out.path() / "gallery" / "gallery.png"))
      made["sheet"] = std::move(*image);
    return made;
  }();
  const auto found = drawn.find(pictureNames[index]);
  return found == drawn.end() ? nullptr : &found->second;
}

std::size_t cairoSize(const ui::RasterImage& image) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())),
      CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  std::size_t size = 0;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char*, unsigned int length) {
        *static_cast<std::size_t*>(closure) += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &size);
  cairo_surface_destroy(surface);
  return size;
}

void report(benchmark::State& state, const ui::RasterImage& image, std::size_t size) {
  state.counters["KB"] = static_cast<double>(size) / 1000;
  state.counters["x_cairo"] = static_cast<double>(size) / static_cast<double>(cairoSize(image));
}

std::size_t encodedSize(const ui::RasterImage& image, ui::PngCompression compression) {
  std::size_t size = 0;
  ui::encodePNG(image, compression, [&size](std::string_view bytes) {
    size += bytes.size();
    return true;
  });
  return size;
}

void BM_CairoWriter(benchmark::State& state) {
  const ui::RasterImage* image = picture(state.range(0));
  if (!image) return state.SkipWithError("the picture was not drawn");
  std::size_t size = 0;
  for (auto _ : state) size = cairoSize(*image);
  state.SetLabel(pictureNames[state.range(0)]);
  report(state, *image, size);
}
BENCHMARK(BM_CairoWriter)->DenseRange(0, 2)->ArgName("picture")->Unit(benchmark::kMillisecond);

const std::pair<const char*, int> filterChoices[] = {
    {"none", PNG_FILTER_NONE},   {"sub", PNG_FILTER_SUB},       {"up", PNG_FILTER_UP},
    {"paeth", PNG_FILTER_PAETH}, {"adaptive", PNG_ALL_FILTERS},
};

void BM_Encode(benchmark::State& state) {
  const ui::RasterImage* image = picture(state.range(0));
  if (!image) return state.SkipWithError("the picture was not drawn");
  const auto [filterName, filters] = filterChoices[state.range(2)];
  const ui::PngCompression compression{static_cast<int>(state.range(1)), filters,
                                       static_cast<int>(state.range(3))};
  std::size_t size = 0;
  for (auto _ : state) size = encodedSize(*image, compression);
  state.SetLabel(std::string(pictureNames[state.range(0)]) + " level " +
                 std::to_string(compression.level) + " " + filterName +
                 (compression.strategy == 3 ? " rle" : ""));
  report(state, *image, size);
}
// Every level without filtering, the filters at a fast, a middle and the usual level, and
// zlib's run-length strategy (which ignores the level) with each filter.
BENCHMARK(BM_Encode)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5, 6}, {0}, {0}})
    ->ArgsProduct({{0, 1, 2}, {1, 3, 6}, {1, 2, 3, 4}, {0}})
    ->ArgsProduct({{0, 1, 2}, {1}, {0, 1, 2, 3, 4}, {3}})
    ->ArgNames({"picture", "level", "filter", "strategy"})
    ->Unit(benchmark::kMillisecond);

// The setting the writer uses, with its bands compressed at once.
void BM_DefaultEncoding(benchmark::State& state) {
  const ui::RasterImage* image = picture(state.range(0));
  if (!image) return state.SkipWithError("the picture was not drawn");
  std::size_t size = 0;
  for (auto _ : state) size = encodedSize(*image, ui::defaultPngCompression());
  state.SetLabel(pictureNames[state.range(0)]);
  report(state, *image, size);
}
BENCHMARK(BM_DefaultEncoding)
    ->DenseRange(0, 2)
    ->ArgName("picture")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
