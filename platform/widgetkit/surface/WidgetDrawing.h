#pragma once

#include "environment/EnvironmentValues.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutTree.h"
#include "render/DisplayList.h"
#include "text/TextMeasurer.h"
#include "view/View.h"
#include "widgetkit/WidgetFamily.h"
#include "widgetkit/surface/WidgetSurface.h"

namespace widgetkit {

// One widget as the host draws it: the content's laid-out tree in widget coordinates, and the
// picture of the whole widget.
struct DrawnWidget {
  ui::LayoutTree content;
  ui::DisplayList picture;
};

// What the host puts in the environment of every widget it draws.
ui::EnvironmentValues widgetEnvironment(WidgetFamily family, ui::ColorScheme scheme);

// Lays the content out in the surface's content rectangle and draws the widget: clipped to
// the surface's rounded outline, the content's container background (placement `widget`)
// first, filling the whole widget, when the surface draws one, then the content. A container
// background on a surface that draws none, or for another placement, is not drawn.
DrawnWidget drawWidget(const ui::View& content, const WidgetSurface& surface,
                       const ui::EnvironmentValues& environment, const ui::TextMeasurer& measurer,
                       const ui::LocalizeFunction& localize);

}  // namespace widgetkit
