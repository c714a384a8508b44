#pragma once

#include <iostream>

#include "widgetkit/Widget.h"
#include "widgetkit/host/DrawingModule.h"
#include "widgetkit/host/HostedWidgets.h"
#include "widgetkit/host/ProcessMemory.h"
#include "widgetkit/host/Requests.h"
#include "widgetkit/host/RunHost.h"

namespace widgetkit {

// The extension's entry: hands the process to the framework, which answers the host's request
// given on the command line for the widgets of `Bundle`, and returns the exit status. The
// requests that print JSON are answered here; the others by the extension's drawing module
// (see DrawingModule.h), whose entry is WidgetBundleDrawingMain for the same bundle.
template <WidgetBundle Bundle>
int WidgetBundleMain(int argc, char** argv) {
  host::keepFreedMemoryForReuse();
  if (host::namesTimelineRequest(argc, argv))
    return host::runHost(host::hostedWidgets(Bundle()), host::timelineRequestInstallers(), argc,
                         argv, std::cout, std::cerr);
  return host::runDrawingModule(argc, argv, std::cerr);
}

}  // namespace widgetkit
