#pragma once

#include <vector>

#include "geometry/Path.h"

namespace ui::symbols {

// Building blocks for symbol artwork. Symbols are filled with the non-zero rule, so a part
// that adds ink winds clockwise on screen and a hole winds the other way.

// The outline of a polyline of width `width` with round caps and mitred bends, as one simple
// polygon that winds clockwise when `hole` is false and counter-clockwise otherwise. A single
// outline (rather than one capsule per segment) lets the whole line cut a clean hole.
void addStrokedPolyline(Path& path, const std::vector<Point>& points, double width,
                        bool hole = false);

// A circle of `radius` around `center`, clockwise, or counter-clockwise as a hole.
void addCircle(Path& path, Point center, double radius, bool hole = false);

// A ring: the circle of `radius` with its inner `width` left as ink.
void addRing(Path& path, Point center, double radius, double width);

// A rounded rectangle, clockwise, or counter-clockwise as a hole.
void addRoundedBox(Path& path, Rect rect, double cornerRadius, bool hole = false);

// A rounded rectangle less the disc of `radius` around `centre`, which overlaps one of its
// corners: a notch that leaves room around a badge. Clockwise, or counter-clockwise as a hole.
void addNotchedBox(Path& path, Rect rect, double cornerRadius, Point centre, double radius,
                   bool hole = false);

}  // namespace ui::symbols
