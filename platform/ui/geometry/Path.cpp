/*
 * Builds outlines as a list of move, line, curve and close elements, and maps or measures that
 * list. Round shapes are approximated by cubic curves, so no element for arcs is needed. Each
 * shape is appended to what the path already holds; rectangles and ellipses form closed subpaths
 * of their own, while an arc may continue the open one.
 */
#include "geometry/Path.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kPi = 3.14159265358979323846;

Point onCircle(Point c, double r, double angle) {
  return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

}  // namespace

void Path::addRect(Rect r) {
  move(r.origin);
  addLine({r.maxX(), r.minY()});
  addLine({r.maxX(), r.maxY()});
  addLine({r.minX(), r.maxY()});
  closeSubpath();
}

void Path::addEllipse(Rect r) {
  // Starts at the rightmost point and runs clockwise on screen, as the platform's circle does.
  const Point c{r.midX(), r.midY()};
  const double rx = r.size.width / 2, ry = r.size.height / 2;
  const double k = 0.5522847498307936;  // cubic approximation of a quarter circle
  move({c.x + rx, c.y});
  addCurve({c.x + rx, c.y + k * ry}, {c.x + k * rx, c.y + ry}, {c.x, c.y + ry});
  addCurve({c.x - k * rx, c.y + ry}, {c.x - rx, c.y + k * ry}, {c.x - rx, c.y});
  addCurve({c.x - rx, c.y - k * ry}, {c.x - k * rx, c.y - ry}, {c.x, c.y - ry});
  addCurve({c.x + k * rx, c.y - ry}, {c.x + rx, c.y - k * ry}, {c.x + rx, c.y});
  closeSubpath();
}

// A sweep against the asked direction is shifted by whole turns: clockwise from 270 to 0 degrees,
// -270 becomes 90. One already in that direction is kept, even beyond a full turn.
void Path::addArc(Point center, double radius, Angle start, Angle end, bool clockwise) {
  double a0 = start.radians, a1 = end.radians;
  double sweep = a1 - a0;
  if (clockwise && sweep < 0) sweep += 2 * kPi * std::ceil(-sweep / (2 * kPi));
  if (!clockwise && sweep > 0) sweep -= 2 * kPi * std::ceil(sweep / (2 * kPi));
  const Point first = onCircle(center, radius, a0);
  // After a close or in an empty path the arc starts its own subpath; otherwise a line joins it to
  // the current point.
  if (elements_.empty() || std::holds_alternative<Close>(elements_.back()))
    move(first);
  else
    addLine(first);
  // Each piece spans at most a quarter turn, where one cubic stays close to the circle; 270
  // degrees takes three. At least one piece keeps the division below valid for a zero sweep.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2))));
  const double step = sweep / pieces;
  // Handle length as a fraction of the radius, about 0.5523 for a quarter turn. It is negative for
  // a negative step, which points the handles along the direction of travel.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double s = a0 + step * i, e = s + step;
    const Point p0 = onCircle(center, radius, s), p3 = onCircle(center, radius, e);
    const Point c1{p0.x - k * radius * std::sin(s), p0.y + k * radius * std::cos(s)};
    const Point c2{p3.x + k * radius * std::sin(e), p3.y - k * radius * std::cos(e)};
    addCurve(c1, c2, p3);
  }
}

void Path::addRoundedRect(Rect r, double radius, RoundedCornerStyle style) {
  // Neither side may be negative, since std::clamp needs an upper bound of at least 0.
  radius = std::clamp(radius, 0.0, std::min(r.size.width, r.size.height) / 2);
  if (radius <= 0) return addRect(r);
  // The continuous style eases into each corner over a longer run of the edge; a larger
  // control-point factor on a slightly larger radius gives that squircle-like look.
  const bool continuous = style == RoundedCornerStyle::continuous;
  // The cap at half the shorter side keeps neighbouring corners from overlapping: with a shorter
  // side of 40, a continuous radius of 18 would reach 23.04 and is held to 20.
  const double extent =
      continuous ? std::min(radius * 1.28, std::min(r.size.width, r.size.height) / 2) : radius;
  const double k = continuous ? 0.64 : 0.5522847498307936;
  const double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  move({x0 + extent, y0});
  addLine({x1 - extent, y0});
  addCurve({x1 - extent * (1 - k), y0}, {x1, y0 + extent * (1 - k)}, {x1, y0 + extent});
  addLine({x1, y1 - extent});
  addCurve({x1, y1 - extent * (1 - k)}, {x1 - extent * (1 - k), y1}, {x1 - extent, y1});
  addLine({x0 + extent, y1});
  addCurve({x0 + extent * (1 - k), y1}, {x0, y1 - extent * (1 - k)}, {x0, y1 - extent});
  addLine({x0, y0 + extent});
  addCurve({x0, y0 + extent * (1 - k)}, {x0 + extent * (1 - k), y0}, {x0 + extent, y0});
  closeSubpath();
}

void Path::addPath(const Path& other, const AffineTransform& transform) {
  // Mapping into a separate path first also lets a path be added to itself, as the insert never
  // reads from the vector it is growing.
  const Path mapped = other.applying(transform);
  elements_.insert(elements_.end(), mapped.elements_.begin(), mapped.elements_.end());
}

Path Path::applying(const AffineTransform& t) const {
  if (t.isIdentity()) return *this;
  Path result;
  result.elements_.reserve(elements_.size());
  for (const Element& e : elements_) {
    // Mapping the control points is enough, because an affine map of a cubic curve is the curve of
    // its mapped points. A new element type needs a branch here, or it is silently dropped.
    std::visit(
        [&](const auto& el) {
          using E = std::decay_t<decltype(el)>;
          if constexpr (std::is_same_v<E, MoveTo>) result.move(t.apply(el.to));
          if constexpr (std::is_same_v<E, LineTo>) result.addLine(t.apply(el.to));
          if constexpr (std::is_same_v<E, CurveTo>)
            result.addCurve(t.apply(el.control1), t.apply(el.control2), t.apply(el.to));
          if constexpr (std::is_same_v<E, Close>) result.closeSubpath();
        },
        e);
  }
  return result;
}

// Control points count too, so the box holds every curve but can exceed it: a curve from (0, 0) to
// (10, 0) with controls (0, 10) and (10, 10) reaches y = 7.5, yet the box is 10 high. An empty
// path gives a zero rectangle at the origin.
Rect Path::boundingRect() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto add = [&](Point p) {
    // The first point seeds both corners; starting from the zeros would stretch the box to the
    // origin.
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
      return;
    }
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  for (const Element& e : elements_) {
    if (auto* m = std::get_if<MoveTo>(&e)) add(m->to);
    if (auto* l = std::get_if<LineTo>(&e)) add(l->to);
    if (auto* c = std::get_if<CurveTo>(&e)) add(c->control1), add(c->control2), add(c->to);
  }
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace ui
