#pragma once

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "environment/EnvironmentValues.h"
#include "view/ViewModifiers.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit {

// The environment value `widgetFamily`: the family of the widget being drawn. The host sets
// it for every drawing; outside a host it reads as the small family.
struct WidgetFamilyKey {
  using Value = WidgetFamily;
  static Value defaultValue() { return WidgetFamily::systemSmall; }
};

// The placements of a container background that the widget framework knows.
struct ContainerBackgroundPlacement {
  // The widget's own background: the host draws it behind the widget, edge to edge.
  static ui::ContainerBackgroundPlacement widget() { return {"widget"}; }
};

struct OperatingSystemVersion {
  int majorVersion = 0;
  int minorVersion = 0;
  int patchVersion = 0;
  friend auto operator<=>(const OperatingSystemVersion&, const OperatingSystemVersion&) = default;
};

// The newest system the stand-in knows; a host that names no system runs on it.
inline constexpr OperatingSystemVersion newestOperatingSystemVersion{18, 0, 0};

// "major[.minor[.patch]]" in decimal digits; anything else is no version.
inline bool parseOperatingSystemVersion(std::string_view text, OperatingSystemVersion& version) {
  int parts[3] = {0, 0, 0};
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  for (int index = 0; index < 3; ++index) {
    auto [next, error] = std::from_chars(cursor, end, parts[index]);
    if (error != std::errc() || next == cursor || parts[index] < 0) return false;
    cursor = next;
    if (cursor == end) {
      version = {parts[0], parts[1], parts[2]};
      return true;
    }
    if (*cursor != '.') return false;
    ++cursor;
  }
  return false;
}

// The system the widget runs on. The host stand-in passes it in PALLOWYN_OS_VERSION (from
// its --os option, which it checks); unset, empty or unreadable means the newest system.
inline OperatingSystemVersion currentOperatingSystemVersion() {
  const char* text = std::getenv("PALLOWYN_OS_VERSION");
  OperatingSystemVersion version;
  if (text == nullptr || !parseOperatingSystemVersion(text, version))
    return newestOperatingSystemVersion;
  return version;
}

// The availability test: whether the system is this version or later. Read anew at each call.
inline bool isOperatingSystemAtLeast(int majorVersion, int minorVersion, int patchVersion = 0) {
  return currentOperatingSystemVersion() >=
         OperatingSystemVersion{majorVersion, minorVersion, patchVersion};
}

}  // namespace widgetkit
