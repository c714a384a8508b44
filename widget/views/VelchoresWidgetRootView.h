#pragma once

#include "UI.h"
#include "model/VelchoresEntry.h"

// What the configuration draws for each entry: the entry view on the widget's background.
// For the widget's own code; the content closure is its only maker.
struct VelchoresWidgetRootView {
  VelchoresEntry entry;

  ui::View body() const;
};
