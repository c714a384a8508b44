/*
 * Lays out a widget's content and records the whole widget as a list of display commands. The
 * content is laid out first, because its container background is found in the resulting tree. The
 * commands then go in painting order: save with the clip, background, content, restore. The
 * background gets a layout of its own against the full surface, whereas the content is confined to
 * the content rectangle.
 */
#include "widgetkit/surface/WidgetDrawing.h"

#include <optional>

#include "layout/Layout.h"
#include "render/DisplayListBuilder.h"

namespace widgetkit {

namespace {

// The share of the free room that goes before the view; a baseline alignment has no text to
// line up with here, so it centres.
double leadingShare(ui::HorizontalAlignment alignment) {
  switch (alignment) {
    case ui::HorizontalAlignment::leading:
      return 0;
    case ui::HorizontalAlignment::trailing:
      return 1;
    case ui::HorizontalAlignment::center:
      break;
  }
  return 0.5;
}

double topShare(ui::VerticalAlignment alignment) {
  switch (alignment) {
    case ui::VerticalAlignment::top:
      return 0;
    case ui::VerticalAlignment::bottom:
      return 1;
    default:
      return 0.5;
  }
}

// Where a view of `size` goes inside `bounds` for `alignment`.
ui::Point alignedOrigin(ui::Size size, ui::Rect bounds, ui::Alignment alignment) {
  // A 100 by 40 view in 158 by 158 bounds lands at (58, 118) for bottom trailing and at (29, 59)
  // when centred. A view larger than the bounds has negative free room, so centring lets it
  // overhang both sides equally.
  return {bounds.minX() + (bounds.size.width - size.width) * leadingShare(alignment.horizontal),
          bounds.minY() + (bounds.size.height - size.height) * topShare(alignment.vertical)};
}

void appendContainerBackground(const ui::ContainerBackground& background,
                               const WidgetSurface& surface, const ui::TextMeasurer& measurer,
                               const ui::LocalizeFunction& localize,
                               std::vector<ui::DisplayCommand>& commands) {
  // The background is laid out in the environment it carries, not in the one passed to drawWidget.
  const ui::LayoutContext context{background.environment, measurer, localize};
  const ui::LayoutTree tree =
      ui::layout(background.content, ui::ProposedSize::of(surface.size), context);
  const ui::Point origin =
      alignedOrigin(tree.root.frame.size, surface.bounds(), background.alignment);
  // Subtracting the root frame's own minimum makes the shift right even when the layout did not
  // place the root at zero.
  commands.push_back(ui::Save{ui::AffineTransform::translation(origin.x - tree.root.frame.minX(),
                                                               origin.y - tree.root.frame.minY())});
  ui::appendDisplayCommands(tree, commands);
  commands.push_back(ui::Restore{});
}

}  // namespace

ui::EnvironmentValues widgetEnvironment(WidgetFamily family, ui::ColorScheme scheme) {
  ui::EnvironmentValues environment;
  environment.colorScheme = scheme;
  environment.set<WidgetFamilyKey>(family);
  return environment;
}

DrawnWidget drawWidget(const ui::View& content, const WidgetSurface& surface,
                       const ui::EnvironmentValues& environment, const ui::TextMeasurer& measurer,
                       const ui::LocalizeFunction& localize) {
  const ui::LayoutContext context{environment, measurer, localize};
  DrawnWidget drawn{ui::layout(content, surface.contentRect(), context), {}};
  drawn.picture.size = surface.size;
  // A reference into the result, so each command appended below goes straight into the returned
  // picture.
  std::vector<ui::DisplayCommand>& commands = drawn.picture.commands;
  // The clip applies to everything up to the matching Restore at the end, background included.
  commands.push_back(ui::Save{{}, 1, surface.clipPath()});
  if (surface.drawsContainerBackground)
    if (std::optional<ui::ContainerBackground> background = ui::containerBackground(drawn.content);
        background && background->placement == ContainerBackgroundPlacement::widget())
      appendContainerBackground(*background, surface, measurer, localize, commands);
  // Appended after the background so that the content paints over it.
  ui::appendDisplayCommands(drawn.content, commands);
  commands.push_back(ui::Restore{});
  return drawn;
}

}  // namespace widgetkit
