#pragma once

#include <vector>

#include "geometry/Geometry.h"
#include "values/Color.h"

namespace ui {

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// The platform's defaults: butt caps, miter joins, miter limit 10, no dash.
struct StrokeStyle {
  double lineWidth = 1;
  LineCap lineCap = LineCap::butt;
  LineJoin lineJoin = LineJoin::miter;
  double miterLimit = 10;
  std::vector<double> dash;
  double dashPhase = 0;
  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

// Colours spread evenly from the start point to the end point when no locations are given.
struct Gradient {
  std::vector<Color> colors;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

enum class SymbolRenderingMode { monochrome, hierarchical, palette, multicolor };

}  // namespace ui
