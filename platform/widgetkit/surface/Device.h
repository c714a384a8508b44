#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/Geometry.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit {

// A phone the host can draw for, named by its screen size in points ("393x852"), with the
// sizes its home screen gives widgets of each family.
struct Device {
  std::string_view name;
  ui::Size small;
  ui::Size medium;
  ui::Size large;

  // The home-screen size of a family; nullopt for families a phone's home screen has not.
  std::optional<ui::Size> widgetSize(WidgetFamily family) const;
};

// Every device the host knows, the default first.
std::span<const Device> knownDevices();
const Device& defaultDevice();
std::optional<Device> deviceNamed(std::string_view name);
// "393x852, 430x932, 375x667": the known names, the default first, for messages and help.
std::string knownDeviceNames();

}  // namespace widgetkit
