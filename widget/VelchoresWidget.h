#pragma once

#include <string>

#include "Provider.h"
#include "model/VelchoresEntry.h"
#include "views/VelchoresWidgetRootView.h"
#include "widgetkit/StaticConfiguration.h"

// What the configuration draws for each entry the host shows: a root view holding a copy of it.
using VelchoresWidgetContent = VelchoresWidgetRootView (*)(const VelchoresEntry& entry);

// The extension's one widget, known to the host by its kind.
struct VelchoresWidget {
  std::string kind = "VelchoresWidget";

  widgetkit::StaticConfiguration<Provider, VelchoresWidgetContent> body() const;
};
