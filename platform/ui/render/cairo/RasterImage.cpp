/*
 * Turns a display list into pixels in memory and reads PNG files back into the same form. The size
 * check comes before any pixel memory is allocated; the drawing then goes through a Cairo surface
 * laid over the image's own pixel vector. Failures come back as an empty image or an empty
 * optional, and each surface is destroyed before its function returns.
 */
#include "render/cairo/RasterImage.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "render/cairo/CairoDrawing.h"

namespace ui {

std::string rasterSizeProblem(Size size, double scale) {
  // Written as a negated test so that a NaN scale is refused too.
  if (!(scale > 0) || !std::isfinite(scale)) return "the scale must be a positive number";
  if (!std::isfinite(size.width) || !std::isfinite(size.height) || !(size.width > 0) ||
      !(size.height > 0))
    return "the picture has no area";
  // The small allowance keeps floating-point noise from adding a pixel: 300.0000000001 gives 300,
  // while 100.5 points at scale 3, which is 301.5, give 302.
  const double w = std::ceil(size.width * scale - 1e-9), h = std::ceil(size.height * scale - 1e-9);
  if (w > kMaxImageSide || h > kMaxImageSide)
    return "the picture is too large: more than " + std::to_string(kMaxImageSide) +
           " pixels on a side";
  if (w * h > kMaxImagePixels)
    return "the picture is too large: more than " +
           std::to_string(static_cast<long long>(kMaxImagePixels)) + " pixels";
  return {};
}

RasterImage rasterize(const DisplayList& list, double scale, const FontLibrary& fonts) {
  if (!rasterSizeProblem(list.size, scale).empty()) return {};
  const int w = static_cast<int>(std::ceil(list.size.width * scale - 1e-9));
  const int h = static_cast<int>(std::ceil(list.size.height * scale - 1e-9));
  // Cairo draws straight into the image's pixels: ARGB32 rows need no padding.
  RasterImage image;
  image.width = w;
  image.height = h;
  // New pixels are zero, which is the transparent background. The surface borrows this buffer, so
  // the vector must not be resized while the surface exists.
  image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  const cairo_status_t status = drawList(surface, scale, list, fonts);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return {};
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
