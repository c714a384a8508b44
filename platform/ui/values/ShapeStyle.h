#pragma once

#include <variant>

#include "values/Color.h"

namespace ui {

// The hierarchical foreground levels; they follow the colour scheme.
enum class HierarchicalShapeStyle { primary, secondary, tertiary, quaternary };

// What a foreground style, fill or stroke paints with: a colour or a hierarchical level,
// with an opacity applied where the style is used.
class ShapeStyle {
 public:
  ShapeStyle(Color color) : style_(color) {}                   // NOLINT: a colour is a style
  ShapeStyle(HierarchicalShapeStyle level) : style_(level) {}  // NOLINT

  static const ShapeStyle primary, secondary, tertiary;

  ShapeStyle opacity(double factor) const {
    ShapeStyle copy = *this;
    copy.opacity_ *= factor;
    return copy;
  }

  const std::variant<Color, HierarchicalShapeStyle>& style() const { return style_; }
  double opacity() const { return opacity_; }

  friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;

 private:
  std::variant<Color, HierarchicalShapeStyle> style_;
  double opacity_ = 1;
};

inline const ShapeStyle ShapeStyle::primary{HierarchicalShapeStyle::primary};
inline const ShapeStyle ShapeStyle::secondary{HierarchicalShapeStyle::secondary};
inline const ShapeStyle ShapeStyle::tertiary{HierarchicalShapeStyle::tertiary};

}  // namespace ui
