#include "symbols/SymbolGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <variant>

namespace ui::symbols {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCapSegments = 12;  // of each half circle at a line's end

Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point sub(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
Point mul(Point a, double k) {
  return {a.x * k, a.y * k};
}

// The unit normal to the left of the direction from `a` to `b` (y points down).
Point normal(Point a, Point b) {
  const Point d = sub(b, a);
  const double length = std::hypot(d.x, d.y);
  if (length == 0) return {0, 0};
  return {d.y / length, -d.x / length};
}

// Where the line through `p1` along `d1` meets the line through `p2` along `d2`; `fallback`
// when they are parallel.
Point intersect(Point p1, Point d1, Point p2, Point d2, Point fallback) {
  const double det = d1.x * d2.y - d1.y * d2.x;
  if (std::abs(det) < 1e-12) return fallback;
  const double t = ((p2.x - p1.x) * d2.y - (p2.y - p1.y) * d2.x) / det;
  return add(p1, mul(d1, t));
}

// One side of the outline: the polyline offset by `h` along the left normals, bends met at
// the crossing of the neighbouring offset segments.
std::vector<Point> offsetSide(const std::vector<Point>& pts, double h) {
  std::vector<Point> side;
  const std::size_t n = pts.size();
  side.push_back(add(pts[0], mul(normal(pts[0], pts[1]), h)));
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Point n1 = normal(pts[i - 1], pts[i]), n2 = normal(pts[i], pts[i + 1]);
    const Point a = add(pts[i], mul(n1, h)), b = add(pts[i], mul(n2, h));
    side.push_back(intersect(a, sub(pts[i], pts[i - 1]), b, sub(pts[i + 1], pts[i]), a));
  }
  side.push_back(add(pts[n - 1], mul(normal(pts[n - 2], pts[n - 1]), h)));
  return side;
}

// The half circle around `center` from `from` (a point on it) turning through pi.
void appendCap(std::vector<Point>& out, Point center, Point from) {
  const Point r = sub(from, center);
  const double start = std::atan2(r.y, r.x), radius = std::hypot(r.x, r.y);
  for (int i = 1; i < kCapSegments; ++i) {
    const double a = start + kPi * i / kCapSegments;
    out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
}

double signedArea(const std::vector<Point>& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;  // positive: clockwise on screen
}

void addPolygon(Path& path, std::vector<Point> polygon, bool hole) {
  if (polygon.size() < 3) return;
  if ((signedArea(polygon) < 0) != hole) polygon = {polygon.rbegin(), polygon.rend()};
  path.move(polygon.front());
  for (std::size_t i = 1; i < polygon.size(); ++i) path.addLine(polygon[i]);
  path.closeSubpath();
}

// `subpath` run backwards: the same outline with the opposite winding.
Path reversed(const Path& subpath) {
  std::vector<Point> starts;  // the point each element starts from
  Point current, first;
  for (const Path::Element& e : subpath.elements()) {
    starts.push_back(current);
    if (auto* m = std::get_if<Path::MoveTo>(&e)) current = first = m->to;
    if (auto* l = std::get_if<Path::LineTo>(&e)) current = l->to;
    if (auto* c = std::get_if<Path::CurveTo>(&e)) current = c->to;
    if (std::holds_alternative<Path::Close>(e)) current = first;
  }
  Path out;
  out.move(current);
  const auto& elements = subpath.elements();
  for (std::size_t i = elements.size(); i-- > 0;) {
    if (std::holds_alternative<Path::LineTo>(elements[i])) out.addLine(starts[i]);
    if (auto* c = std::get_if<Path::CurveTo>(&elements[i]))
      out.addCurve(c->control2, c->control1, starts[i]);
  }
  out.closeSubpath();
  return out;
}

// A rounded rectangle as a clockwise polygon, its corners quarter circles.
std::vector<Point> roundedBoxPolygon(Rect r, double radius) {
  radius = std::clamp(radius, 0.0, std::min(r.size.width, r.size.height) / 2);
  const Point centres[] = {{r.maxX() - radius, r.minY() + radius},
                           {r.maxX() - radius, r.maxY() - radius},
                           {r.minX() + radius, r.maxY() - radius},
                           {r.minX() + radius, r.minY() + radius}};
  std::vector<Point> out;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kCapSegments / 2; ++i) {
      const double a = kPi * (-0.5 + 0.5 * corner) + kPi / 2 * i / (kCapSegments / 2);
      out.push_back(
          {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return out;
}

bool insidePolygon(const std::vector<Point>& polygon, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Where the segment from `a` (outside the circle) to `b` (inside) or back crosses it.
Point crossing(Point a, Point b, Point c, double r) {
  const Point d = sub(b, a), f = sub(a, c);
  const double qa = d.x * d.x + d.y * d.y, qb = 2 * (f.x * d.x + f.y * d.y),
               qc = f.x * f.x + f.y * f.y - r * r;
  const double root = std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc));
  double t = (-qb - root) / (2 * qa);
  if (t < 0 || t > 1) t = (-qb + root) / (2 * qa);
  return add(a, mul(d, std::clamp(t, 0.0, 1.0)));
}

// `polygon` (clockwise) less the disc, where the disc covers one run of its corners.
std::vector<Point> withoutDisc(const std::vector<Point>& polygon, Point c, double r) {
  auto inDisc = [&](Point p) { return std::hypot(p.x - c.x, p.y - c.y) < r; };
  const std::size_t n = polygon.size();
  std::size_t firstOut = 0;
  while (firstOut < n && inDisc(polygon[firstOut])) ++firstOut;
  if (firstOut == n) return {};
  std::vector<Point> out;
  for (std::size_t k = 0; k < n; ++k) {
    const Point a = polygon[(firstOut + k) % n], b = polygon[(firstOut + k + 1) % n];
    if (!inDisc(a)) out.push_back(a);
    if (!inDisc(a) && inDisc(b)) out.push_back(crossing(a, b, c, r));
    if (inDisc(a) && !inDisc(b)) {
      // Around the disc from where the outline entered it to where it leaves, on the side
      // that lies within the polygon.
      const Point enter = out.back(), leave = crossing(b, a, c, r);
      const double a0 = std::atan2(enter.y - c.y, enter.x - c.x);
      double sweep = std::atan2(leave.y - c.y, leave.x - c.x) - a0;
      if (sweep < 0) sweep += 2 * kPi;
      const double mid = a0 + sweep / 2;
      if (!insidePolygon(polygon, {c.x + r * std::cos(mid), c.y + r * std::sin(mid)}))
        sweep -= 2 * kPi;
      for (int i = 1; i < kCapSegments; ++i) {
        const double t = a0 + sweep * i / kCapSegments;
        out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
      }
      out.push_back(leave);
    }
  }
  return out;
}

}  // namespace

void addNotchedBox(Path& path, Rect rect, double cornerRadius, Point centre, double radius,
                   bool hole) {
  addPolygon(path, withoutDisc(roundedBoxPolygon(rect, cornerRadius), centre, radius), hole);
}

void addStrokedPolyline(Path& path, const std::vector<Point>& points, double width, bool hole) {
  if (points.size() < 2) return;
  const double h = width / 2;
  const std::vector<Point> left = offsetSide(points, h);
  std::vector<Point> reversedPoints(points.rbegin(), points.rend());
  const std::vector<Point> right = offsetSide(reversedPoints, h);

  std::vector<Point> outline(left.begin(), left.end());
  appendCap(outline, points.back(), left.back());
  outline.insert(outline.end(), right.begin(), right.end());
  appendCap(outline, points.front(), right.back());
  addPolygon(path, std::move(outline), hole);
}

void addCircle(Path& path, Point center, double radius, bool hole) {
  Path circle;
  circle.addEllipse({{center.x - radius, center.y - radius}, {2 * radius, 2 * radius}});
  path.addPath(hole ? reversed(circle) : circle);
}

void addRing(Path& path, Point center, double radius, double width) {
  addCircle(path, center, radius);
  if (width < radius) addCircle(path, center, radius - width, true);
}

void addRoundedBox(Path& path, Rect rect, double cornerRadius, bool hole) {
  Path box;
  box.addRoundedRect(rect, cornerRadius, RoundedCornerStyle::continuous);
  path.addPath(hole ? reversed(box) : box);
}

}  // namespace ui::symbols
