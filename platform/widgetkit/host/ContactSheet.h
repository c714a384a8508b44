#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/LayoutContext.h"
#include "render/DisplayList.h"
#include "text/TextMeasurer.h"
#include "view/Text.h"

namespace widgetkit::host {

// One row of the sheet: a caption and the same widget drawn light and dark.
struct SheetRow {
  std::string caption;
  ui::DisplayList light;
  ui::DisplayList dark;
};

// The widget gallery's page as one picture: the title and description on top, then one row per
// family with the light picture on a light panel and the dark one on a dark panel, side by
// side. The texts are laid out and drawn by the UI framework like any view.
ui::DisplayList contactSheet(const std::optional<ui::Text>& title,
                             const std::optional<ui::Text>& description,
                             const std::vector<SheetRow>& rows, const ui::TextMeasurer& measurer,
                             const ui::LocalizeFunction& localize);

}  // namespace widgetkit::host
