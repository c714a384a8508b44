#include "VelchoresWidgetBundle.h"
#include "model/VelchoresEntry+Description.h"
#include "widgetkit/host/WidgetBundleMain.h"

// The platform's extension entry starts the process here, with the host's request on the
// command line; from now on the widget framework drives the extension.
int main(int argc, char** argv) {
  return widgetkit::WidgetBundleMain<VelchoresWidgetBundle>(argc, argv);
}
