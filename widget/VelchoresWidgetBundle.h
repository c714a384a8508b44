#pragma once

#include "VelchoresWidget.h"
#include "widgetkit/Widget.h"

// The extension's widgets: exactly one.
struct VelchoresWidgetBundle {
  widgetkit::WidgetList<VelchoresWidget> body() const;
};
