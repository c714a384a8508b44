/*
 * Draws a display list onto a Cairo surface and copies the pixels of an image surface out. Drawing
 * errors come back as a Cairo status, the context's own before the surface's.
 */
#include "render/cairo/CairoDrawing.h"

#include <cstring>

#include "render/cairo/CairoCanvas.h"

namespace ui {

cairo_status_t drawList(cairo_surface_t* surface, double scale, const DisplayList& list,
                        const FontLibrary& fonts) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  {
    // The canvas must end before the status is read, because its destructor may still pop groups
    // and paint them.
    CairoCanvas canvas(cr, fonts);
    replay(list, canvas);
  }
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  return status != CAIRO_STATUS_SUCCESS ? status : cairo_surface_status(surface);
}

RasterImage fromSurface(cairo_surface_t* surface) {
  RasterImage image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  // Rows are copied one at a time because the stride may exceed four bytes times the width.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)],
                data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(image.width) * 4);
  return image;
}

}  // namespace ui
