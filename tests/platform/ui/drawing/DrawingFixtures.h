#pragma once

#include <cstdint>

#include "render/DisplayList.h"
#include "render/cairo/RasterImage.h"

namespace ui::testing {

inline Path rectPath(Rect r) {
  Path p;
  p.addRect(r);
  return p;
}

inline Path ellipsePath(Rect r) {
  Path p;
  p.addEllipse(r);
  return p;
}

inline FillPath fillRect(Rect r, RGBA color) {
  return {rectPath(r), color};
}

// Channels of a premultiplied ARGB pixel, 0 to 255.
inline int alpha(std::uint32_t p) {
  return static_cast<int>(p >> 24);
}
inline int red(std::uint32_t p) {
  return static_cast<int>((p >> 16) & 0xFF);
}
inline int green(std::uint32_t p) {
  return static_cast<int>((p >> 8) & 0xFF);
}
inline int blue(std::uint32_t p) {
  return static_cast<int>(p & 0xFF);
}

// The pixel under the point (x, y) of a picture drawn at `scale`.
inline std::uint32_t pixelAt(const RasterImage& image, double x, double y, double scale) {
  return image.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

// The smallest rectangle of pixels with any ink, in points; empty when nothing is drawn.
inline Rect inkBounds(const RasterImage& image, double scale) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (alpha(image.at(x, y)) > 24) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {{x0 / scale, y0 / scale}, {(x1 + 1 - x0) / scale, (y1 + 1 - y0) / scale}};
}

}  // namespace ui::testing
