/*
 * Looks up phones and their widget sizes in one constant table, whose order decides both the
 * default device and the order of the listed names.
 */
#include "widgetkit/surface/Device.h"

#include <array>

namespace widgetkit {

namespace {

// The sizes run small, medium, large, and the first row is the default device.
constexpr std::array<Device, 3> devices{{
    {"393x852", {158, 158}, {338, 158}, {338, 354}},
    {"430x932", {170, 170}, {364, 170}, {364, 382}},
    {"375x667", {148, 148}, {321, 148}, {321, 324}},
}};

}  // namespace

std::optional<ui::Size> Device::widgetSize(WidgetFamily family) const {
  switch (family) {
    case WidgetFamily::systemSmall:
      return small;
    case WidgetFamily::systemMedium:
      return medium;
    case WidgetFamily::systemLarge:
      return large;
    default:
      return std::nullopt;
  }
}

// The span views static storage, so it stays valid throughout the program.
std::span<const Device> knownDevices() {
  return devices;
}

const Device& defaultDevice() {
  return devices.front();
}

// Names must match exactly, including case.
std::optional<Device> deviceNamed(std::string_view name) {
  for (const Device& device : devices)
    if (device.name == name) return device;
  return std::nullopt;
}

std::string knownDeviceNames() {
  std::string names;
  for (const Device& device : devices)
    names += (names.empty() ? "" : ", ") + std::string(device.name);
  return names;
}

}  // namespace widgetkit
