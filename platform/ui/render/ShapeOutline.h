#pragma once

#include "geometry/Path.h"
#include "view/View.h"

namespace ui {

// The outline of a shape in `rect`, trimmed to the shape's [trimFrom, trimTo]: a circle is the
// largest one centred in the rectangle, a capsule a rounded rectangle with fully rounded ends.
// Trimming runs along the outline from its start: for a circle the rightmost point, clockwise;
// an empty trim (to <= from) gives an empty path.
Path shapeOutline(const ShapeNode& shape, const Rect& rect);

// The part of `path` between the fractions `from` and `to` of its length, curves flattened.
Path trimmedPath(const Path& path, double from, double to);

}  // namespace ui
