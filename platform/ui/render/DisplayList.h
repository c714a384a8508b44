#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/Path.h"
#include "text/TextMeasurer.h"
#include "values/Color.h"
#include "values/StrokeStyle.h"

namespace ui {

// What layout hands to drawing: a series of drawing commands in points, in widget coordinates,
// with every colour resolved. It knows nothing of any graphics library.

struct GradientStop {
  double location;  // 0 to 1 along the line from start to end
  RGBA color;
};
struct LinearGradientPaint {
  Point start;
  Point end;
  std::vector<GradientStop> stops;
};
using Paint = std::variant<RGBA, LinearGradientPaint>;

// Saves the state, then concatenates `transform`, multiplies the opacity and intersects the
// clip (when given, in the new coordinates). Every Save has a matching Restore.
struct Save {
  AffineTransform transform;
  double opacity = 1;
  std::optional<Path> clip;
};
struct Restore {};
struct FillPath {
  Path path;
  Paint paint;
};
struct StrokePath {
  Path path;
  RGBA color;
  StrokeStyle style;
};
// Text laid out exactly as the measurer laid it out for `frame.size.width`.
struct DrawText {
  std::string text;
  ResolvedFont font;  // after any scaling down
  Rect frame;
  RGBA color;
  std::optional<int> lineLimit;
  TextAlignment alignment = TextAlignment::leading;
  std::optional<RGBA> strikethrough;  // a solid line through every character, in this colour
};

using DisplayCommand = std::variant<Save, Restore, FillPath, StrokePath, DrawText>;

struct DisplayList {
  Size size;  // of the whole picture, in points
  std::vector<DisplayCommand> commands;
};

}  // namespace ui
