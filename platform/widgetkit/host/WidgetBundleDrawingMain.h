#pragma once

#include <iostream>

#include "widgetkit/Widget.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/host/RunHost.h"

namespace widgetkit {

// The drawing module's side of WidgetBundleMain: the host with every request, drawing ones
// included, for the widgets of `Bundle`. An extension's module defines
// `widgetkitDrawingMain` (DrawingModule.h) as a call of this.
template <WidgetBundle Bundle>
int WidgetBundleDrawingMain(int argc, char** argv) {
  return host::runHost(host::hostedWidgets(Bundle()), argc, argv, std::cout, std::cerr);
}

}  // namespace widgetkit
