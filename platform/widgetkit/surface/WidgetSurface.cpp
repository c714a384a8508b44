/*
 * Derives a widget's content rectangle and clip outline from its size, and sets up the home-screen
 * surface according to the system version.
 */
#include "widgetkit/surface/WidgetSurface.h"

namespace widgetkit {

ui::Rect WidgetSurface::contentRect() const {
  const ui::EdgeInsets& m = contentMargins;
  // With margins of 16, a 158 by 158 widget leaves 126 by 126 at (16, 16).
  return {{m.leading, m.top},
          {size.width - m.leading - m.trailing, size.height - m.top - m.bottom}};
}

ui::Path WidgetSurface::clipPath() const {
  ui::Path path;
  path.addRoundedRect(bounds(), cornerRadius, ui::RoundedCornerStyle::continuous);
  return path;
}

WidgetSurface homeScreenSurface(ui::Size size, OperatingSystemVersion version) {
  WidgetSurface surface;
  surface.size = size;
  if (version >= containerBackgroundVersion) {
    const double m = homeScreenContentMargin;
    surface.contentMargins = {m, m, m, m};
    surface.drawsContainerBackground = true;
  }
  return surface;
}

}  // namespace widgetkit
