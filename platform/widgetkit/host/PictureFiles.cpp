#include "widgetkit/host/PictureFiles.h"

#include "render/cairo/ImageFiles.h"

namespace widgetkit::host {

bool writePicture(const ui::DisplayList& picture, ImageFormat format, double scale,
                  const std::filesystem::path& path, const ui::FontLibrary& fonts) {
  switch (format) {
    case ImageFormat::png:
      return ui::writePNG(picture, scale, path, fonts).ok();
    case ImageFormat::svg:
      break;
  }
  return ui::writeSVG(picture, path, fonts).ok();
}

}  // namespace widgetkit::host
