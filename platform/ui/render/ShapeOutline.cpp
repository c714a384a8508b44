/*
 * Builds the path of a shape inside a rectangle and cuts it down to the part its trim asks for.
 * Untrimmed shapes and circles come straight from the primitives of Path. A trimmed rectangle or
 * capsule is first flattened into polylines, which are then walked by length, so its result is an
 * open path of straight pieces.
 */
#include "render/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCurveSegments = 24;

double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Point bezier(Point p0, Point p1, Point p2, Point p3, double t) {
  const double u = 1 - t;
  return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
          u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// The path as polylines, one per subpath; a closed subpath ends back at its start.
std::vector<std::vector<Point>> polylines(const Path& path) {
  std::vector<std::vector<Point>> lines;
  Point current;
  for (const Path::Element& e : path.elements()) {
    if (const auto* m = std::get_if<Path::MoveTo>(&e)) {
      lines.push_back({m->to});
      current = m->to;
      continue;
    }
    if (lines.empty()) lines.push_back({current});
    if (const auto* l = std::get_if<Path::LineTo>(&e)) {
      lines.back().push_back(l->to);
      current = l->to;
    } else if (const auto* c = std::get_if<Path::CurveTo>(&e)) {
      for (int i = 1; i <= kCurveSegments; ++i)
        lines.back().push_back(
            bezier(current, c->control1, c->control2, c->to, double(i) / kCurveSegments));
      current = c->to;
    } else {
      current = lines.back().front();
      lines.back().push_back(current);
      // Drawing that goes on after a close without a move starts from the closed subpath's first
      // point. If nothing follows, this lone point has no segment and adds no length.
      lines.push_back({current});
    }
  }
  return lines;
}

}  // namespace

Path trimmedPath(const Path& path, double from, double to) {
  const auto lines = polylines(path);
  double total = 0;
  for (const auto& line : lines)
    for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
  Path result;
  if (total <= 0) return result;
  // For two joined segments of length 10 trimmed from 0.25 to 0.75, start is 5 and end is 15. The
  // first segment is then drawn from its middle to its end, the second from its beginning to its
  // middle.
  const double start = from * total, end = to * total;
  double walked = 0;
  for (const auto& line : lines) {
    bool drawing = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
      const double length = distance(line[i - 1], line[i]);
      const double s = walked, e = walked + length;
      walked = e;
      if (e <= start || s >= end || length <= 0) continue;
      const Point a = lerp(line[i - 1], line[i], std::max(0.0, (start - s) / length));
      const Point b = lerp(line[i - 1], line[i], std::min(1.0, (end - s) / length));
      // Only the first piece in each subpath needs a move; later pieces continue from it, and the
      // gap between two subpaths is not bridged.
      if (!drawing) result.move(a);
      result.addLine(b);
      drawing = true;
    }
  }
  return result;
}

Path shapeOutline(const ShapeNode& shape, const Rect& rect) {
  const double from = std::clamp(shape.trimFrom, 0.0, 1.0);
  const double to = std::clamp(shape.trimTo, 0.0, 1.0);
  Path path;
  if (!(to > from)) return path;  // also when a bound is not a number
  // An untrimmed shape skips the flattening and so keeps its true curves.
  const bool whole = from == 0 && to == 1;
  const double shortSide = std::min(rect.size.width, rect.size.height);
  switch (shape.kind) {
    case ShapeKind::circle: {
      const Point center{rect.midX(), rect.midY()};
      const double radius = shortSide / 2;
      if (whole) {
        path.addEllipse({{center.x - radius, center.y - radius}, {shortSide, shortSide}});
      } else {
        // On a circle equal fractions of the length are equal angles, so nothing has to be
        // measured: 0.25 to 0.5 becomes pi/2 to pi.
        path.addArc(center, radius, Angle{2 * kPi * from}, Angle{2 * kPi * to});
      }
      return path;
    }
    case ShapeKind::capsule:
      path.addRoundedRect(rect, shortSide / 2, shape.cornerStyle);
      break;
    case ShapeKind::rectangle:
      path.addRect(rect);
      break;
  }
  return whole ? path : trimmedPath(path, from, to);
}

}  // namespace ui
