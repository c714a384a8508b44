#pragma once

#include <optional>
#include <string>

#include "environment/EnvironmentValues.h"
#include "geometry/Geometry.h"
#include "values/Alignment.h"
#include "values/Color.h"
#include "values/Font.h"
#include "values/ShapeStyle.h"
#include "values/StrokeStyle.h"

namespace ui {

class View;

// Frame options: either a fixed `width`/`height`, or flexible minimum/ideal/maximum sizes.
// Unset values stay unset; mixing fixed and flexible values in one frame is not allowed.
struct FrameOptions {
  std::optional<double> width, height;
  std::optional<double> minWidth, idealWidth, maxWidth;
  std::optional<double> minHeight, idealHeight, maxHeight;
  Alignment alignment = Alignment::center;

  bool isFlexible() const {
    return minWidth || idealWidth || maxWidth || minHeight || idealHeight || maxHeight;
  }
  friend bool operator==(const FrameOptions&, const FrameOptions&) = default;
};

enum class SafeAreaRegions { container, keyboard, all };

// Where a container background goes; frameworks built on top name their placements.
struct ContainerBackgroundPlacement {
  std::string name;
  friend bool operator==(const ContainerBackgroundPlacement&,
                         const ContainerBackgroundPlacement&) = default;
};

// The view modifiers, shared by every view type. Each wraps the view in one modifier node,
// so a chain keeps the order in which the modifiers were applied.
template <class Self>
class ViewModifiers {
 public:
  View font(Font font) const;
  View foregroundStyle(ShapeStyle style) const;
  View foregroundStyle(ShapeStyle primary, ShapeStyle secondary) const;
  View frame(FrameOptions options) const;
  View padding(EdgeSet edges, double length) const;
  View padding(double length = 16) const;
  View lineLimit(std::optional<int> limit) const;
  View minimumScaleFactor(double factor) const;
  View fixedSize(bool horizontal, bool vertical) const;
  View fixedSize() const;
  View multilineTextAlignment(TextAlignment alignment) const;
  View symbolRenderingMode(SymbolRenderingMode mode) const;
  View accessibilityHidden(bool hidden) const;
  View tint(Color color) const;
  View scaleEffect(double x, double y, UnitPoint anchor = UnitPoint::center) const;
  View rotationEffect(Angle angle, UnitPoint anchor = UnitPoint::center) const;
  View background(Alignment alignment, View content) const;
  View overlay(Alignment alignment, View content) const;
  View ignoresSafeArea(SafeAreaRegions regions = SafeAreaRegions::all,
                       EdgeSet edges = EdgeSet::all) const;
  View containerBackground(ContainerBackgroundPlacement placement, Alignment alignment,
                           View content) const;
  // Sets one environment value for this view and everything inside it.
  template <class Key>
  View environment(typename Key::Value value) const;

 protected:
  friend bool operator==(const ViewModifiers&, const ViewModifiers&) = default;

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace ui
