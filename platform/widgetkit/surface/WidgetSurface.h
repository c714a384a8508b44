#pragma once

#include "geometry/Geometry.h"
#include "geometry/Path.h"
#include "widgetkit/WidgetEnvironment.h"

namespace widgetkit {

// The place on the home screen where the host draws one widget, in points with the origin at
// its top-left corner.
struct WidgetSurface {
  ui::Size size;
  // Everything the widget draws is clipped to a continuous rounded rectangle of this radius.
  double cornerRadius = 22;
  // Where the content sits inside the widget: the platform's default content margins.
  ui::EdgeInsets contentMargins;
  // Whether the host draws a container background behind the content (a system from 17.0 on).
  bool drawsContainerBackground = false;

  ui::Rect bounds() const { return {{0, 0}, size}; }
  ui::Rect contentRect() const;
  ui::Path clipPath() const;
};

// The first system whose host draws container backgrounds and insets content by the margins.
inline constexpr OperatingSystemVersion containerBackgroundVersion{17, 0, 0};
// The home screen's default content margin on each edge, from that system on.
inline constexpr double homeScreenContentMargin = 16;

// A widget of `size` on the home screen of `version`. From 17.0 on the container background
// fills the whole widget and the content is inset by the default margins (the widget does not
// disable them); before, there are no margins and the content fills the widget.
WidgetSurface homeScreenSurface(ui::Size size, OperatingSystemVersion version);

}  // namespace widgetkit
