#include "widgetkit/host/FamilyNames.h"

#include <array>
#include <cstddef>

namespace widgetkit::host {

namespace {

struct FamilyFacts {
  WidgetFamily family;
  std::string_view name;
  ui::Size size;
};

// Sizes of a 6.1-inch phone's home screen and lock screen.
constexpr std::array<FamilyFacts, 7> families{{
    {WidgetFamily::systemSmall, "small", {170, 170}},
    {WidgetFamily::systemMedium, "medium", {364, 170}},
    {WidgetFamily::systemLarge, "large", {364, 382}},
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

ui::Size displaySize(WidgetFamily family) {
  return factsOf(family).size;
}

}  // namespace widgetkit::host
