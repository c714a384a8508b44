#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/Geometry.h"
#include "widgetkit/WidgetFamily.h"

namespace widgetkit::host {

// The family's name on the command line: "small", "medium", "large", "extraLarge",
// "circular", "rectangular", "inline".
std::string_view commandLineName(WidgetFamily family);
std::optional<WidgetFamily> familyNamed(std::string_view name);
// The command-line names of the families, in their order.
std::vector<std::string> commandLineNames(const std::vector<WidgetFamily>& families);

// The size, in points, that the host gives a widget of the family: on the home screen of the
// default phone for the system families.
ui::Size displaySize(WidgetFamily family);

}  // namespace widgetkit::host
