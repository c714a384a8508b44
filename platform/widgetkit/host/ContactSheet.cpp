/*
 * Composes the page in two passes. The header and the contents of both panels are first laid out
 * into command lists of their own, since their measured heights decide where the panels start and
 * how tall the sheet is. Then the backdrop, the header and each panel with its contents are joined
 * in painting order, later commands covering earlier ones. Texts go through layout at their final
 * place, while the widget pictures are copied in as finished commands and only moved.
 */
#include "widgetkit/host/ContactSheet.h"

#include <algorithm>

#include "layout/Layout.h"
#include "render/DisplayListBuilder.h"
#include "view/View.h"

namespace widgetkit::host {

namespace {

constexpr double sheetMargin = 32;
constexpr double panelPadding = 24;
constexpr double panelGap = 16;
constexpr double panelCornerRadius = 28;
constexpr double captionSpacing = 8;
constexpr double rowSpacing = 28;
constexpr double headerSpacing = 24;

// The gallery's backdrop and the two panels the widgets sit on, as a home screen would show
// them in each scheme.
constexpr ui::RGBA sheetColor{0.90, 0.90, 0.92, 1};
constexpr ui::RGBA lightPanelColor{0.97, 0.97, 0.98, 1};
constexpr ui::RGBA darkPanelColor{0.07, 0.07, 0.08, 1};

// Grows `a` to cover `b` in each dimension and keeps `a`'s origin: 158 x 158 joined with 338 x 150
// gives 338 x 158.
ui::Rect unionRect(ui::Rect a, ui::Size b) {
  return {a.origin, {std::max(a.size.width, b.width), std::max(a.size.height, b.height)}};
}

// Lays a view out for the width and appends its commands at `origin`; returns its height.
double appendView(const ui::View& view, ui::Point origin, double width, ui::ColorScheme scheme,
                  const ui::TextMeasurer& measurer, const ui::LocalizeFunction& localize,
                  std::vector<ui::DisplayCommand>& commands) {
  ui::EnvironmentValues environment;
  environment.colorScheme = scheme;
  const ui::LayoutContext context{environment, measurer, localize};
  // The height is left open, so the text takes what it needs at this width; the caller moves on by
  // the height returned.
  const ui::LayoutTree tree = ui::layout(view, ui::ProposedSize{width, std::nullopt}, context);
  // Layout places the tree from its own origin, so the translation moves it into place; the
  // matching Restore keeps it from shifting the commands that follow.
  commands.push_back(ui::Save{ui::AffineTransform::translation(origin.x, origin.y)});
  ui::appendDisplayCommands(tree, commands);
  commands.push_back(ui::Restore{});
  return tree.root.frame.size.height;
}

// The picture is neither scaled nor clipped, so the caller must leave room for its full size.
void appendPicture(const ui::DisplayList& picture, ui::Point origin,
                   std::vector<ui::DisplayCommand>& commands) {
  commands.push_back(ui::Save{ui::AffineTransform::translation(origin.x, origin.y)});
  commands.insert(commands.end(), picture.commands.begin(), picture.commands.end());
  commands.push_back(ui::Restore{});
}

void appendRoundedRect(ui::Rect rect, double radius, ui::RGBA color,
                       std::vector<ui::DisplayCommand>& commands) {
  ui::Path path;
  path.addRoundedRect(rect, radius, ui::RoundedCornerStyle::continuous);
  commands.push_back(ui::FillPath{std::move(path), color});
}

ui::View headerView(const std::optional<ui::Text>& title,
                    const std::optional<ui::Text>& description) {
  std::vector<ui::View> lines;
  if (title) lines.push_back(title->font(ui::Font::title2.weight(ui::Font::Weight::bold)));
  if (description)
    lines.push_back(
        description->font(ui::Font::subheadline).foregroundStyle(ui::ShapeStyle::secondary));
  // The unbounded maximum width lets the frame fill the sheet's content width, which keeps short
  // lines at the left edge instead of centered.
  return ui::VStack(ui::HorizontalAlignment::leading, 4, std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
}

ui::View captionView(const std::string& caption) {
  // One line keeps a long caption from wrapping and pushing its picture down.
  return ui::View(ui::Text(caption).font(ui::Font::caption.weight(ui::Font::Weight::semibold)))
      .foregroundStyle(ui::ShapeStyle::secondary)
      .lineLimit(1);
}

}  // namespace

ui::DisplayList contactSheet(const std::optional<ui::Text>& title,
                             const std::optional<ui::Text>& description,
                             const std::vector<SheetRow>& rows, const ui::TextMeasurer& measurer,
                             const ui::LocalizeFunction& localize) {
  ui::Rect widest{};
  for (const SheetRow& row : rows)
    widest = unionRect(unionRect(widest, row.light.size), row.dark.size);
  // One width serves both panels, so the widest picture of either scheme fits. With a widest
  // picture of 338 the panel is 386, the sheet 852 and the content 788.
  const double panelWidth = widest.size.width + 2 * panelPadding;
  const double sheetWidth = 2 * sheetMargin + 2 * panelWidth + panelGap;
  const double contentWidth = sheetWidth - 2 * sheetMargin;

  ui::DisplayList sheet;
  std::vector<ui::DisplayCommand> header;
  const double headerHeight =
      appendView(headerView(title, description), {sheetMargin, sheetMargin}, contentWidth,
                 ui::ColorScheme::light, measurer, localize, header);

  // Both panels hold the same rows; the captions' heights decide where each picture goes.
  const double panelsTop = sheetMargin + headerHeight + headerSpacing;
  // Kept apart from the sheet because the panel backgrounds must be painted first, and their
  // height is known only after both sides are laid out.
  std::vector<ui::DisplayCommand> panels[2];
  const ui::ColorScheme schemes[2] = {ui::ColorScheme::light, ui::ColorScheme::dark};
  double panelHeight = 0;
  for (int side = 0; side < 2; ++side) {
    // With panels 386 wide, the contents start at 56 on the light side and at 458 on the dark
    // side.
    const double x = sheetMargin + side * (panelWidth + panelGap) + panelPadding;
    double y = panelsTop + panelPadding;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      const SheetRow& row = rows[index];
      if (index > 0) y += rowSpacing;
      y += appendView(captionView(row.caption), {x, y}, widest.size.width, schemes[side], measurer,
                      localize, panels[side]);
      y += captionSpacing;
      const ui::DisplayList& picture = side == 0 ? row.light : row.dark;
      appendPicture(picture, {x, y}, panels[side]);
      y += picture.size.height;
    }
    // The taller side sets the height of both panels. Without rows only the two paddings remain,
    // 48 in all.
    panelHeight = std::max(panelHeight, y + panelPadding - panelsTop);
  }

  sheet.size = {sheetWidth, panelsTop + panelHeight + sheetMargin};
  ui::Path backdrop;
  backdrop.addRect({{0, 0}, sheet.size});
  sheet.commands.push_back(ui::FillPath{std::move(backdrop), sheetColor});
  sheet.commands.insert(sheet.commands.end(), header.begin(), header.end());
  for (int side = 0; side < 2; ++side) {
    const ui::Rect panel{{sheetMargin + side * (panelWidth + panelGap), panelsTop},
                         {panelWidth, panelHeight}};
    appendRoundedRect(panel, panelCornerRadius, side == 0 ? lightPanelColor : darkPanelColor,
                      sheet.commands);
    sheet.commands.insert(sheet.commands.end(), panels[side].begin(), panels[side].end());
  }
  return sheet;
}

}  // namespace widgetkit::host
