/*
 * Small value types for layout and drawing: points, sizes, rectangles, insets, unit points, angles
 * and affine maps. They are aggregates that check nothing, so negative and infinite values are
 * accepted as given. Equality compares the doubles exactly, without a tolerance. The y axis grows
 * downward, which is why the bottom unit points have y = 1.
 */
#pragma once

#include <cmath>
#include <limits>

namespace ui {

// Points are the unit of every length.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Point origin;
  Size size;

  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  // Negative amounts grow the rectangle. The size is not clamped: a width of 10 inset by 6 becomes
  // -2, with the origin moved by 6.
  Rect insetBy(double dx, double dy) const {
    return {{origin.x + dx, origin.y + dy}, {size.width - 2 * dx, size.height - 2 * dy}};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct EdgeInsets {
  double top = 0;
  double leading = 0;
  double bottom = 0;
  double trailing = 0;
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// A point in a view's own unit square: (0, 0) is the top-leading corner, (1, 1) bottom-trailing.
struct UnitPoint {
  double x = 0.5;
  double y = 0.5;

  // Only declared here because the class is still incomplete at this point; the constexpr
  // definitions follow it.
  static const UnitPoint zero, center, leading, trailing, top, bottom;
  static const UnitPoint topLeading, topTrailing, bottomLeading, bottomTrailing;
  friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

inline constexpr UnitPoint UnitPoint::zero{0, 0};
inline constexpr UnitPoint UnitPoint::center{0.5, 0.5};
inline constexpr UnitPoint UnitPoint::leading{0, 0.5};
inline constexpr UnitPoint UnitPoint::trailing{1, 0.5};
inline constexpr UnitPoint UnitPoint::top{0.5, 0};
inline constexpr UnitPoint UnitPoint::bottom{0.5, 1};
inline constexpr UnitPoint UnitPoint::topLeading{0, 0};
inline constexpr UnitPoint UnitPoint::topTrailing{1, 0};
inline constexpr UnitPoint UnitPoint::bottomLeading{0, 1};
inline constexpr UnitPoint UnitPoint::bottomTrailing{1, 1};

struct Angle {
  double radians = 0;

  // Brace initialization takes radians, so a right angle is Angle::degrees(90), not Angle{90}.
  static constexpr Angle degrees(double value) { return {value * 3.14159265358979323846 / 180.0}; }
  constexpr double degrees() const { return radians * 180.0 / 3.14159265358979323846; }
  friend bool operator==(const Angle&, const Angle&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // A positive angle turns x toward y, clockwise on screen: 90 degrees takes (1, 0) to (0, 1).
  static AffineTransform rotation(Angle angle) {
    const double c = std::cos(angle.radians), s = std::sin(angle.radians);
    return {c, s, -s, c, 0, 0};
  }
  // The transform that applies `first`, then `this`.
  AffineTransform concatenating(const AffineTransform& first) const {
    // Order matters: translation(10, 0).concatenating(scale(2, 2)) takes (1, 0) to (12, 0), while
    // the reverse nesting gives (22, 0).
    return {a * first.a + c * first.b,        b * first.a + d * first.b,
            a * first.c + c * first.d,        b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Exact comparison: a rotation by a full turn leaves a tiny sine and does not count as identity.
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace ui
