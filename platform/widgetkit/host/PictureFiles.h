#pragma once

#include "foundation/TemporaryFile.h"
#include "render/DisplayList.h"
#include "text/FontLibrary.h"
#include "widgetkit/host/RenderPlan.h"

namespace widgetkit::host {

// Writes the picture into `file` as a PNG at `scale` pixels per point, or as an SVG whose CSS
// pixels are points, drawing its text with the fonts it was measured with; false when the file
// could not be written whole, with the reason recorded in the file.
bool writePicture(const ui::DisplayList& picture, ImageFormat format, double scale,
                  foundation::TemporaryFile& file, const ui::FontLibrary& fonts);

}  // namespace widgetkit::host
