#include "render/cairo/RasterImage.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "render/cairo/CairoDrawing.h"

namespace ui {

std::string rasterSizeProblem(Size size, double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return "the scale must be a positive number";
  if (!std::isfinite(size.width) || !std::isfinite(size.height) || !(size.width > 0) ||
      !(size.height > 0))
    return "the picture has no area";
  if (std::ceil(size.width * scale - 1e-9) > kMaxImageSide ||
      std::ceil(size.height * scale - 1e-9) > kMaxImageSide)
    return "the picture is too large: more than " + std::to_string(kMaxImageSide) +
           " pixels on a side";
  return {};
}

RasterImage rasterize(const DisplayList& list, double scale, const FontLibrary& fonts) {
  if (!rasterSizeProblem(list.size, scale).empty()) return {};
  const int w = static_cast<int>(std::ceil(list.size.width * scale - 1e-9));
  const int h = static_cast<int>(std::ceil(list.size.height * scale - 1e-9));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  RasterImage image;
  if (drawList(surface, scale, list, fonts) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    image = fromSurface(surface);
  }
  cairo_surface_destroy(surface);
  return image;
}

std::optional<RasterImage> readPNG(const std::filesystem::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  std::optional<RasterImage> image;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    // PNGs without alpha load as RGB24; their pixels are opaque.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    cairo_surface_flush(surface);
    image = fromSurface(surface);
    if (opaque)
      for (std::uint32_t& p : image->pixels) p |= 0xFF000000u;
  }
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace ui
