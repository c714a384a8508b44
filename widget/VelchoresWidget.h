#pragma once

#include <string>

#include "Provider.h"
#include "model/VelchoresEntry.h"
#include "widgetkit/StaticConfiguration.h"

// What the configuration draws for each entry the host shows. Until the views exist, the
// content is a copy of the entry itself.
using VelchoresWidgetContent = VelchoresEntry (*)(const VelchoresEntry& entry);

// The extension's one widget, known to the host by its kind.
struct VelchoresWidget {
  std::string kind = "VelchoresWidget";

  widgetkit::StaticConfiguration<Provider, VelchoresWidgetContent> body() const;
};
