#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "render/DisplayList.h"
#include "text/FontLibrary.h"

namespace ui {

// A picture in memory: premultiplied ARGB pixels (alpha in the top byte), row by row.
struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  friend bool operator==(const RasterImage&, const RasterImage&) = default;
};

// Pictures larger than this many pixels on a side are refused (Cairo's own limit is 32767),
// and so are those of more pixels in all than kMaxImagePixels (256 MB of memory).
inline constexpr int kMaxImageSide = 16384;
inline constexpr double kMaxImagePixels = 64.0 * 1024 * 1024;

// Why `size` cannot be drawn at `scale`, or empty when it can.
std::string rasterSizeProblem(Size size, double scale);

// Draws `list` at `scale` pixels per point on a transparent background; the size is rounded
// up to whole pixels. Text is laid out with `fonts`, which must be the fonts it was measured
// with. A list that rasterSizeProblem() refuses gives an empty image.
RasterImage rasterize(const DisplayList& list, double scale, const FontLibrary& fonts);

// PNG files of raster images; reading gives none for a file that is no readable PNG.
std::optional<RasterImage> readPNG(const std::filesystem::path& path);

}  // namespace ui
