/*
 * Draws widgets into display lists and checks the recorded commands, so no pixels are needed.
 * draw() builds a 158 by 158 surface for a system version and passes it to drawWidget with the
 * content and an environment; solidFills() then turns the picture into rectangles and colours in
 * widget coordinates. From these the tests tell whether the background was painted and where the
 * content landed.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "text/FixedWidthTextMeasurer.h"
#include "view/View.h"
#include "widgetkit/surface/WidgetDrawing.h"

namespace {

using widgetkit::WidgetFamily;

const ui::Color contentColor = ui::Color::sRGB(1, 0, 0);
const ui::Color backgroundColor = ui::Color::sRGB(0, 0, 1);

// A widget whose content fills what it is offered and hands the host a container background.
ui::View fillingWidget() {
  return ui::View(ui::Rectangle().fill(contentColor))
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .containerBackground(widgetkit::ContainerBackgroundPlacement::widget(), ui::Alignment::center,
                           ui::Rectangle().fill(backgroundColor));
}

struct Fill {
  ui::Rect bounds;  // in widget coordinates
  ui::RGBA color;
};

// Every solid fill of the picture where it lands, with the transforms of the saves around it.
std::vector<Fill> solidFills(const ui::DisplayList& picture) {
  // Starts with one default transform for fills outside any save. Saves and restores must pair up,
  // because a surplus restore would pop it and leave back() nothing to return.
  std::vector<ui::AffineTransform> transforms{{}};
  std::vector<Fill> fills;
  // A save stacks its transform onto the one around it and a restore drops back to that. Fills
  // whose paint is not a single colour are passed over.
  for (const ui::DisplayCommand& command : picture.commands) {
    if (const auto* save = std::get_if<ui::Save>(&command))
      transforms.push_back(transforms.back().concatenating(save->transform));
    else if (std::holds_alternative<ui::Restore>(command))
      transforms.pop_back();
    else if (const auto* fill = std::get_if<ui::FillPath>(&command))
      if (const auto* color = std::get_if<ui::RGBA>(&fill->paint))
        fills.push_back({fill->path.applying(transforms.back()).boundingRect(), *color});
  }
  return fills;
}

widgetkit::DrawnWidget draw(const ui::View& content, widgetkit::OperatingSystemVersion os) {
  const ui::FixedWidthTextMeasurer measurer;
  const widgetkit::WidgetSurface surface = widgetkit::homeScreenSurface({158, 158}, os);
  return widgetkit::drawWidget(
      content, surface,
      widgetkit::widgetEnvironment(WidgetFamily::systemSmall, ui::ColorScheme::light), measurer,
      ui::localizeWithoutTable);
}

TEST(WidgetDrawing, FromSeventeenTheBackgroundFillsTheWidgetAndTheContentSitsInTheMargins) {
  const widgetkit::DrawnWidget drawn = draw(fillingWidget(), {17, 0, 0});
  EXPECT_EQ(drawn.picture.size, (ui::Size{158, 158}));
  // The margins take 16 from each side, so 158 - 2 * 16 = 126 is left for the content.
  EXPECT_EQ(drawn.content.root.frame, (ui::Rect{{16, 16}, {126, 126}}));
  const std::vector<Fill> fills = solidFills(drawn.picture);
  ASSERT_EQ(fills.size(), 2u);
  // Paint order matters: the background comes first and ignores the margins, and the content goes
  // over it.
  EXPECT_EQ(fills[0].bounds, (ui::Rect{{0, 0}, {158, 158}}));
  EXPECT_EQ(fills[0].color, (ui::RGBA{0, 0, 1, 1}));
  EXPECT_EQ(fills[1].bounds, (ui::Rect{{16, 16}, {126, 126}}));
  EXPECT_EQ(fills[1].color, (ui::RGBA{1, 0, 0, 1}));
}

TEST(WidgetDrawing, BeforeSeventeenNoMarginsAndNoContainerBackground) {
  const widgetkit::DrawnWidget drawn = draw(fillingWidget(), {16, 4, 0});
  EXPECT_EQ(drawn.content.root.frame, (ui::Rect{{0, 0}, {158, 158}}));
  // The view still carries its background, but on 16 it is not painted, so the content's fill is
  // the only one.
  const std::vector<Fill> fills = solidFills(drawn.picture);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].bounds, (ui::Rect{{0, 0}, {158, 158}}));
  EXPECT_EQ(fills[0].color, (ui::RGBA{1, 0, 0, 1}));
}

TEST(WidgetDrawing, EverythingIsDrawnInsideTheRoundedClip) {
  for (widgetkit::OperatingSystemVersion os :
       {widgetkit::OperatingSystemVersion{16, 0, 0}, widgetkit::OperatingSystemVersion{17, 0, 0}}) {
    const ui::DisplayList picture = draw(fillingWidget(), os).picture;
    // With at least two commands, front() and back() exist and are different commands.
    ASSERT_GE(picture.commands.size(), 2u);
    const auto* clip = std::get_if<ui::Save>(&picture.commands.front());
    ASSERT_TRUE(clip && clip->clip);
    // Compared by bounding box and number of elements, not point by point.
    const ui::Path expected = widgetkit::homeScreenSurface({158, 158}, os).clipPath();
    EXPECT_EQ(clip->clip->boundingRect(), expected.boundingRect());
    EXPECT_EQ(clip->clip->elements().size(), expected.elements().size());
    EXPECT_TRUE(std::holds_alternative<ui::Restore>(picture.commands.back()));
  }
}

TEST(WidgetDrawing, ABackgroundForAnotherPlacementIsNotTheWidgets) {
  const ui::View content = ui::View(ui::Rectangle().fill(contentColor))
                               .frame({.width = 20, .height = 20})
                               .containerBackground({"navigation"}, ui::Alignment::center,
                                                    ui::Rectangle().fill(backgroundColor));
  // Version 17 would paint a widget background, so the single fill comes from the placement not
  // matching.
  const std::vector<Fill> fills = solidFills(draw(content, {17, 0, 0}).picture);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].color, (ui::RGBA{1, 0, 0, 1}));
  // The 126 wide content rect starts at 16, so the 20 wide square begins at 16 + (126 - 20) / 2 =
  // 69.
  EXPECT_EQ(fills[0].bounds, (ui::Rect{{69, 69}, {20, 20}}));  // centred in the content rect
}

TEST(WidgetDrawing, TheEnvironmentCarriesTheFamilyAndTheScheme) {
  const ui::EnvironmentValues environment =
      widgetkit::widgetEnvironment(WidgetFamily::systemLarge, ui::ColorScheme::dark);
  EXPECT_EQ(environment.colorScheme, ui::ColorScheme::dark);
  EXPECT_EQ(environment.get<widgetkit::WidgetFamilyKey>(), WidgetFamily::systemLarge);
}

}  // namespace
