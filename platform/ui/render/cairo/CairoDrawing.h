#pragma once

// Shared by the raster and file writers of the Cairo backend.

#include <cairo.h>

#include "render/DisplayList.h"
#include "render/cairo/RasterImage.h"
#include "text/FontLibrary.h"

namespace ui {

// Replays `list` onto `surface` at `scale`; the first error of the drawing, if any.
cairo_status_t drawList(cairo_surface_t* surface, double scale, const DisplayList& list,
                        const FontLibrary& fonts);

// The pixels of an image surface.
RasterImage fromSurface(cairo_surface_t* surface);

}  // namespace ui
