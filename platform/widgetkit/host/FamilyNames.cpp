#include "widgetkit/host/FamilyNames.h"

#include <array>
#include <cstddef>

#include "widgetkit/surface/Device.h"

namespace widgetkit::host {

namespace {

struct FamilyFacts {
  WidgetFamily family;
  std::string_view name;
  ui::Size size;  // of the families that have no place on a phone's home screen
};

// The home-screen families take their sizes from the default phone (surface/Device.h), so a
// request asks the provider for the size that `render` draws; the others are a 6.1-inch
// phone's lock-screen and tablet sizes.
constexpr std::array<FamilyFacts, 7> families{{
    {WidgetFamily::systemSmall, "small", {}},
    {WidgetFamily::systemMedium, "medium", {}},
    {WidgetFamily::systemLarge, "large", {}},
    {WidgetFamily::systemExtraLarge, "extraLarge", {715, 338}},
    {WidgetFamily::accessoryCircular, "circular", {76, 76}},
    {WidgetFamily::accessoryRectangular, "rectangular", {172, 76}},
    {WidgetFamily::accessoryInline, "inline", {257, 26}},
}};

// The table is in declaration order, so a family's facts sit at its own index.
constexpr bool inDeclarationOrder() {
  for (std::size_t i = 0; i < families.size(); ++i)
    if (static_cast<std::size_t>(families[i].family) != i) return false;
  return true;
}
static_assert(inDeclarationOrder());

const FamilyFacts& factsOf(WidgetFamily family) {
  return families.at(static_cast<std::size_t>(family));
}

}  // namespace

std::string_view commandLineName(WidgetFamily family) {
  return factsOf(family).name;
}

std::optional<WidgetFamily> familyNamed(std::string_view name) {
  for (const FamilyFacts& facts : families)
    if (facts.name == name) return facts.family;
  return std::nullopt;
}

std::vector<std::string> commandLineNames(const std::vector<WidgetFamily>& families) {
  std::vector<std::string> names;
  for (WidgetFamily family : families) names.emplace_back(commandLineName(family));
  return names;
}

ui::Size displaySize(WidgetFamily family) {
  return defaultDevice().widgetSize(family).value_or(factsOf(family).size);
}

}  // namespace widgetkit::host
