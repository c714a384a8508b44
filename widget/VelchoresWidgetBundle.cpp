/*
 * Builds the widget list from one default-constructed VelchoresWidget, keeping its default kind.
 */
#include "VelchoresWidgetBundle.h"

widgetkit::WidgetList<VelchoresWidget> VelchoresWidgetBundle::body() const {
  return widgetkit::WidgetBundleBuilder::buildBlock(VelchoresWidget());
}
