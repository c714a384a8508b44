#pragma once

#include <filesystem>
#include <string>

#include "foundation/TemporaryFile.h"
#include "render/DisplayList.h"
#include "render/cairo/RasterImage.h"
#include "text/FontLibrary.h"

namespace ui {

// The outcome of writing a picture: empty `error` when the file is complete.
struct ImageWriteResult {
  std::string error;
  bool ok() const { return error.empty(); }
};

// The default scale of PNG pictures: pixels per point of a 3x phone screen.
inline constexpr double kDefaultImageScale = 3;

// Draws `list` as a PNG of `scale` pixels per point (the size rounded up to whole pixels),
// on a transparent background, or as an SVG whose CSS pixels are the list's points. The file
// appears whole or not at all: it is written beside `path` under a fresh temporary name and
// renamed into place. Text must be drawn with the fonts it was measured with; the overloads
// without fonts use FontLibrary::standard(), the fonts of a default PangoTextMeasurer.
// A failure to write says the system's reason.
ImageWriteResult writePNG(const DisplayList& list, double scale, const std::filesystem::path& path,
                          const FontLibrary& fonts);
ImageWriteResult writePNG(const RasterImage& image, const std::filesystem::path& path);
ImageWriteResult writePNG(const DisplayList& list, double scale, const std::filesystem::path& path);
ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path,
                          const FontLibrary& fonts);
ImageWriteResult writeSVG(const DisplayList& list, const std::filesystem::path& path);

// The same into a temporary file that the caller commits; a failure is also recorded in the
// file, so it is never committed.
ImageWriteResult writePNG(const DisplayList& list, double scale, foundation::TemporaryFile& file,
                          const FontLibrary& fonts);
ImageWriteResult writePNG(const RasterImage& image, foundation::TemporaryFile& file);
ImageWriteResult writeSVG(const DisplayList& list, foundation::TemporaryFile& file,
                          const FontLibrary& fonts);

}  // namespace ui
