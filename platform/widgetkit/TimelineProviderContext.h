#pragma once

#include "ui/geometry/Geometry.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit {

// What the host tells a provider about the widget it is asking for.
struct TimelineProviderContext {
  WidgetFamily family = WidgetFamily::systemSmall;
  ui::Size displaySize;
  // True when the entry is for the widget gallery rather than the home screen.
  bool isPreview = false;
};

}  // namespace widgetkit
