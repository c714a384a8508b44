#pragma once

#include <iostream>

#include "widgetkit/Widget.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/host/RunHost.h"

namespace widgetkit {

// The extension's entry: hands the process to the framework, which answers the host's request
// given on the command line for the widgets of `Bundle`, and returns the exit status.
template <WidgetBundle Bundle>
int WidgetBundleMain(int argc, char** argv) {
  return host::runHost(host::hostedWidgets(Bundle()), argc, argv, std::cout, std::cerr);
}

}  // namespace widgetkit
