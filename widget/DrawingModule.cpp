#include "widgetkit/host/DrawingModule.h"
#include "VelchoresWidgetBundle.h"
#include "model/VelchoresEntry+Description.h"
#include "widgetkit/host/WidgetBundleDrawingMain.h"

// The extension's drawing module, pallowyn-drawing.so beside the executable: the executable
// hands it every request but the three that print JSON, so only those that draw load Pango,
// Cairo and fontconfig.
extern "C" int widgetkitDrawingMain(int argc, char** argv) {
  return widgetkit::WidgetBundleDrawingMain<VelchoresWidgetBundle>(argc, argv);
}
