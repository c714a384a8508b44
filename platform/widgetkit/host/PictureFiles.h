#pragma once

#include <filesystem>

#include "render/DisplayList.h"
#include "text/FontLibrary.h"
#include "widgetkit/host/RenderPlan.h"

namespace widgetkit::host {

// Writes the picture as a PNG at `scale` pixels per point, or as an SVG in points, drawing its
// text with the fonts it was measured with; false when the file could not be written whole.
bool writePicture(const ui::DisplayList& picture, ImageFormat format, double scale,
                  const std::filesystem::path& path, const ui::FontLibrary& fonts);

}  // namespace widgetkit::host
