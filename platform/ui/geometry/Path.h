#pragma once

#include <variant>
#include <vector>

#include "geometry/Geometry.h"

namespace ui {

enum class RoundedCornerStyle { circular, continuous };

// A vector outline in points: subpaths of lines and cubic curves. Drawing backends replay it.
class Path {
 public:
  struct MoveTo {
    Point to;
  };
  struct LineTo {
    Point to;
  };
  struct CurveTo {
    Point control1, control2, to;
  };
  struct Close {};
  using Element = std::variant<MoveTo, LineTo, CurveTo, Close>;

  void move(Point to) { elements_.push_back(MoveTo{to}); }
  void addLine(Point to) { elements_.push_back(LineTo{to}); }
  void addCurve(Point control1, Point control2, Point to) {
    elements_.push_back(CurveTo{control1, control2, to});
  }
  void closeSubpath() { elements_.push_back(Close{}); }

  void addRect(Rect rect);
  void addEllipse(Rect rect);
  // An arc of the circle around `center`, from `start` to `end`; angles grow clockwise on
  // screen (y points down), so 0 is the rightmost point and pi/2 the bottom.
  void addArc(Point center, double radius, Angle start, Angle end, bool clockwise = true);
  void addRoundedRect(Rect rect, double cornerRadius, RoundedCornerStyle style);
  void addPath(const Path& other, const AffineTransform& transform = {});

  const std::vector<Element>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }
  Rect boundingRect() const;  // of all points, control points included

  // The path mapped through `transform`.
  Path applying(const AffineTransform& transform) const;

 private:
  std::vector<Element> elements_;
};

}  // namespace ui
