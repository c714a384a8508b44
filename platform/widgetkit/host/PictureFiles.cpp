/*
 * Draws a display list into a temporary file as PNG or SVG; the scale reaches only the PNG writer,
 * as the SVG writer takes none.
 */
#include "widgetkit/host/PictureFiles.h"

#include "render/cairo/ImageFiles.h"

namespace widgetkit::host {

bool writePicture(const ui::DisplayList& picture, ImageFormat format, double scale,
                  foundation::TemporaryFile& file, const ui::FontLibrary& fonts) {
  switch (format) {
    case ImageFormat::png:
      return ui::writePNG(picture, scale, file, fonts).ok();
    case ImageFormat::svg:
      break;
  }
  return ui::writeSVG(picture, file, fonts).ok();
}

}  // namespace widgetkit::host
