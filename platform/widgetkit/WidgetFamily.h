#pragma once

namespace widgetkit {

// The size classes a host can draw a widget in. A widget lists the ones it supports.
enum class WidgetFamily {
  systemSmall,
  systemMedium,
  systemLarge,
  systemExtraLarge,
  accessoryCircular,
  accessoryRectangular,
  accessoryInline,
};

}  // namespace widgetkit
