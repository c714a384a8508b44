/*
 * Turns laid-out views into display lists and checks which commands come out, in what order, and
 * with which colours, paths and transforms. The helper drawn runs both steps, layout under a given
 * colour scheme and then list building, and all picks the commands of one type out of the list.
 * Tests about order or about complete absence look at the command list directly instead.
 * Coordinates have y growing downwards, and colours are compared after they have been resolved to
 * RGBA.
 */
#include "render/DisplayListBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../layout/LayoutFixtures.h"
#include "values/ColorResolution.h"

using namespace layoutfixtures;
using ui::Color;
using ui::ColorScheme;
using ui::DisplayCommand;
using ui::FillPath;
using ui::Path;
using ui::Point;
using ui::RGBA;
using ui::StrokePath;

namespace {

// The scheme goes in through the environment at layout time; makeDisplayList receives just the
// tree. A scheme set on a view inside the tree can therefore replace this one.
ui::DisplayList drawn(const ui::View& view, ui::ProposedSize proposal,
                      ColorScheme scheme = ColorScheme::light) {
  ui::EnvironmentValues env;
  env.colorScheme = scheme;
  return ui::makeDisplayList(laidOut(view, proposal, env));
}

// Keeps the order of the list, which callers rely on when they take index 0 as the track or the
// bottom layer. Commands of other types are dropped, so the result says nothing about what stood
// between two matches.
template <class C>
std::vector<C> all(const ui::DisplayList& list) {
  std::vector<C> found;
  for (const DisplayCommand& c : list.commands)
    if (const auto* command = std::get_if<C>(&c)) found.push_back(*command);
  return found;
}

// For solid fills only: a gradient paint makes std::get throw.
RGBA colorOf(const FillPath& fill) {
  return std::get<RGBA>(fill.paint);
}

// The path must not be empty, and it must begin with a MoveTo.
Point firstPoint(const Path& path) {
  return std::get<Path::MoveTo>(path.elements().front()).to;
}

// Accepts a path that ends in a curve or a line. Any other final element makes std::get throw, so
// this suits open outlines such as a trimmed circle.
Point lastPoint(const Path& path) {
  const Path::Element& last = path.elements().back();
  if (const auto* curve = std::get_if<Path::CurveTo>(&last)) return curve->to;
  return std::get<Path::LineTo>(last).to;
}

void expectPoint(Point actual, Point expected, const std::string& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << name;
}

// What the colour red below resolves to, with full opacity, in light and dark alike.
constexpr RGBA kRed{1, 0, 0, 1};
const Color red = Color::sRGB(1, 0, 0);
const Color blue = Color::sRGB(0, 0, 1);

// The scheme and the styles in force where each leaf stands pick its colour.
TEST(DisplayListBuilder, resolvesColoursForTheSchemeInForce) {
  // Every view here yields exactly one fill. In the last case the list is drawn in light, but the
  // container sets dark for its child, so primary comes out white.
  struct Case {
    const char* name;
    ui::View view;
    ColorScheme scheme;
    RGBA expected;
  } cases[] = {
      {"a bare shape paints with primary", ui::Rectangle(), ColorScheme::dark, {1, 1, 1, 1}},
      {"the foreground style", ui::Rectangle().foregroundStyle(ui::ShapeStyle::secondary),
       ColorScheme::light, ui::resolve(ui::ShapeStyle::secondary, ColorScheme::light)},
      {"in the dark", ui::Rectangle().foregroundStyle(ui::ShapeStyle::tertiary), ColorScheme::dark,
       ui::resolve(ui::ShapeStyle::tertiary, ColorScheme::dark)},
      {"a fill's own style wins", ui::Circle().fill(Color::orange).foregroundStyle(blue),
       ColorScheme::dark, ui::resolve(Color::orange, ColorScheme::dark)},
      {"a scheme set inside the tree",
       ui::ZStack({ui::Rectangle().foregroundStyle(Color::primary)})
           .environment<ui::ColorSchemeKey>(ColorScheme::dark),
       ColorScheme::light,
       {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto fills = all<FillPath>(drawn(c.view, {20, 20}, c.scheme));
    // Stops the test before fills[0] is read from an empty vector.
    ASSERT_EQ(fills.size(), 1u) << c.name;
    EXPECT_EQ(colorOf(fills[0]), c.expected) << c.name;
  }
}

TEST(DisplayListBuilder, textIsDrawnInItsFrameWithItsColour) {
  // The second text carries both a colour and a foreground style, red and blue, so the test can
  // tell which of them wins. Its strike-through names no colour of its own.
  const ui::View view =
      ui::VStack({text("ab").foregroundStyle(ui::ShapeStyle::secondary),
                  ui::Text(ui::AttributedString("cd", {.strikethroughStyle = ui::TextLineStyle{}}))
                      .font(small())
                      .foregroundColor(red)
                      .foregroundStyle(blue)
                      .lineLimit(1)});
  const auto texts = all<ui::DrawText>(drawn(view, {100, 100}, ColorScheme::dark));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "ab");
  EXPECT_EQ(texts[0].frame, rect(0, 0, 10, 12));
  EXPECT_EQ(texts[0].color, ui::resolve(ui::ShapeStyle::secondary, ColorScheme::dark));
  EXPECT_EQ(texts[0].font.pointSize, 10);
  EXPECT_FALSE(texts[0].strikethrough);
  // A text's own colour wins over the foreground style, and its strike-through takes it.
  EXPECT_EQ(texts[1].frame, rect(0, 20, 10, 12));
  EXPECT_EQ(texts[1].color, kRed);
  EXPECT_EQ(texts[1].strikethrough, kRed);
  EXPECT_EQ(texts[1].lineLimit, 1);
}

// The outline of a circle starts at its rightmost point and runs clockwise on screen.
TEST(DisplayListBuilder, trimsACircleFromItsRightmostPointClockwise) {
  // In a 20 by 20 frame the circle has its centre at (10, 10) and radius 10. Going clockwise, the
  // fractions 0, 0.25, 0.5 and 0.75 fall on the right (20, 10), the bottom (10, 20), the left (0,
  // 10) and the top (10, 0).
  struct Case {
    const char* name;
    double from, to;
    Point start, end;
  } cases[] = {
      {"the first quarter", 0, 0.25, {20, 10}, {10, 20}},
      {"the second quarter", 0.25, 0.5, {10, 20}, {0, 10}},
      {"three quarters", 0, 0.75, {20, 10}, {10, 0}},
  };
  for (const Case& c : cases) {
    const auto strokes =
        all<StrokePath>(drawn(ui::Circle().trim(c.from, c.to).stroke(red, 2), {20, 20}));
    ASSERT_EQ(strokes.size(), 1u) << c.name;
    expectPoint(firstPoint(strokes[0].path), c.start, c.name);
    expectPoint(lastPoint(strokes[0].path), c.end, c.name);
    EXPECT_EQ(strokes[0].style.lineWidth, 2) << c.name;
    EXPECT_EQ(strokes[0].color, kRed) << c.name;
  }
  // An empty range and a reversed one both draw nothing; a reversed range neither swaps its ends
  // nor wraps past the starting point.
  EXPECT_TRUE(all<StrokePath>(drawn(ui::Circle().trim(0.5, 0.5).stroke(red), {20, 20})).empty());
  EXPECT_TRUE(all<StrokePath>(drawn(ui::Circle().trim(0.6, 0.2).stroke(red), {20, 20})).empty());
}

// The bounds are those of the path, without the line's thickness. A line of 4 reaches 2 to each
// side, so a border inset by 2 paints up to the frame's edge, from 0 to 20, while a plain stroke
// reaches 2 beyond it.
TEST(DisplayListBuilder, strokeBorderIsInsetByHalfTheLineWidth) {
  struct Case {
    const char* name;
    ui::View view;
    ui::Rect bounds;
  } cases[] = {
      {"a rectangle's border", ui::Rectangle().strokeBorder(red, 4), rect(2, 2, 16, 16)},
      {"a circle's border", ui::Circle().strokeBorder(red, 4), rect(2, 2, 16, 16)},
      {"a stroke is centred on the outline", ui::Circle().stroke(red, 4), rect(0, 0, 20, 20)},
  };
  for (const Case& c : cases) {
    const auto strokes = all<StrokePath>(drawn(c.view, {20, 20}));
    ASSERT_EQ(strokes.size(), 1u) << c.name;
    const ui::Rect box = strokes[0].path.boundingRect();
    EXPECT_NEAR(box.minX(), c.bounds.minX(), 1e-9) << c.name;
    EXPECT_NEAR(box.minY(), c.bounds.minY(), 1e-9) << c.name;
    EXPECT_NEAR(box.maxX(), c.bounds.maxX(), 1e-9) << c.name;
    EXPECT_NEAR(box.maxY(), c.bounds.maxY(), 1e-9) << c.name;
  }
}

// With three colours the locations are 0/2, 1/2 and 2/2. The unit points are scaled to the 10 by
// 30 frame, so top becomes (5, 0) and bottom (5, 30).
TEST(DisplayListBuilder, linearGradientsSpreadTheirStopsEvenly) {
  const ui::View view =
      ui::LinearGradient({{red, Color::orange, blue}}, ui::UnitPoint::top, ui::UnitPoint::bottom);
  const auto fills = all<FillPath>(drawn(view, {10, 30}, ColorScheme::dark));
  ASSERT_EQ(fills.size(), 1u);
  const auto& gradient = std::get<ui::LinearGradientPaint>(fills[0].paint);
  expectPoint(gradient.start, {5, 0}, "start");
  expectPoint(gradient.end, {5, 30}, "end");
  ASSERT_EQ(gradient.stops.size(), 3u);
  EXPECT_EQ(gradient.stops[0].location, 0);
  EXPECT_EQ(gradient.stops[1].location, 0.5);
  EXPECT_EQ(gradient.stops[2].location, 1);
  EXPECT_EQ(gradient.stops[1].color, ui::resolve(Color::orange, ColorScheme::dark));
}

TEST(DisplayListBuilder, progressViewsDrawATrackAndATintedBar) {
  // The bar's width is the clamped fraction of the 80-point track: 0.25 gives 20, 3 of 4 gives 60,
  // and 5 of 4 is held at 80. A total of zero or a NaN value gives no usable fraction, and then
  // the bar is left out rather than drawn with zero width.
  struct Case {
    const char* name;
    ui::View view;
    double barWidth;  // 0: no bar
    RGBA barColor;
  } cases[] = {
      {"a quarter in the default tint", ui::ProgressView(0.25), 20,
       ui::resolveTint(std::nullopt, ColorScheme::light)},
      {"tinted", ui::ProgressView(3, 4).tint(Color::orange), 60,
       ui::resolve(Color::orange, ColorScheme::light)},
      {"more than the total is full", ui::ProgressView(5, 4), 80,
       ui::resolveTint(std::nullopt, ColorScheme::light)},
      {"a total of zero shows no bar", ui::ProgressView(1, 0), 0, {}},
      {"a value that is not a number shows no bar", ui::ProgressView(std::nan(""), 1), 0, {}},
  };
  for (const Case& c : cases) {
    const auto fills = all<FillPath>(drawn(c.view, {80, 50}));
    // The track is drawn first, so it is at index 0 whether or not there is a bar.
    ASSERT_EQ(fills.size(), c.barWidth > 0 ? 2u : 1u) << c.name;
    const ui::Rect track = fills[0].path.boundingRect();
    EXPECT_NEAR(track.size.width, 80, 1e-9) << c.name;
    EXPECT_NEAR(track.size.height, 4, 1e-9) << c.name;
    // Without a bar there is no fills[1] to look at.
    if (c.barWidth == 0) continue;
    EXPECT_NEAR(fills[1].path.boundingRect().size.width, c.barWidth, 1e-9) << c.name;
    EXPECT_EQ(colorOf(fills[1]), c.barColor) << c.name;
  }
}

// A quarter turn about the centre (10, 5) takes the corner's offset (-10, -5) to (5, -10), hence
// (15, -5). Scaling by 2 and 3 about (20, 10) takes the offset (-10, -5) to (-20, -15), hence (0,
// -5).
TEST(DisplayListBuilder, rotationAndScaleTurnAboutTheirAnchor) {
  const auto rotated = drawn(box(20, 10).rotationEffect(ui::Angle::degrees(90)), {100, 100});
  ASSERT_EQ(rotated.commands.size(), 3u);
  // The transform travels with the Save, and the matching Restore ends it, so what is drawn later
  // is not affected. The fill between them stays in untransformed coordinates.
  const auto& save = std::get<ui::Save>(rotated.commands[0]);
  expectPoint(save.transform.apply({10, 5}), {10, 5}, "the centre stays");
  expectPoint(save.transform.apply({0, 0}), {15, -5}, "a corner turns about it");
  EXPECT_TRUE(std::holds_alternative<FillPath>(rotated.commands[1]));
  EXPECT_TRUE(std::holds_alternative<ui::Restore>(rotated.commands[2]));

  const auto scaled =
      drawn(box(20, 10).scaleEffect(2, 3, ui::UnitPoint::bottomTrailing), {100, 100});
  const auto& scale = std::get<ui::Save>(scaled.commands[0]);
  expectPoint(scale.transform.apply({20, 10}), {20, 10}, "the anchor stays");
  expectPoint(scale.transform.apply({10, 5}), {0, -5}, "the rest grows from it");
}

// Covers a zero factor, a NaN factor and an infinite angle. The list must be completely empty,
// without even a Save and Restore pair around nothing.
TEST(DisplayListBuilder, aViewScaledToNothingIsNotDrawn) {
  for (const ui::View& view :
       {box(20, 10).scaleEffect(0, 1), box(20, 10).scaleEffect(std::nan(""), 1),
        box(20, 10).rotationEffect(ui::Angle{ui::infinity})})
    EXPECT_TRUE(drawn(view, {100, 100}).commands.empty());
}

TEST(DisplayListBuilder, backgroundsGoBehindAndOverlaysInFront) {
  const ui::View view = text("a")
                            .background(ui::Alignment::center, ui::Rectangle().fill(red))
                            .overlay(ui::Alignment::center, ui::Circle().fill(blue));
  // Later commands paint over earlier ones, so the order in the list is the stacking order.
  const ui::DisplayList list = drawn(view, {100, 100});
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_EQ(colorOf(std::get<FillPath>(list.commands[0])), kRed);
  EXPECT_TRUE(std::holds_alternative<ui::DrawText>(list.commands[1]));
  EXPECT_EQ(colorOf(std::get<FillPath>(list.commands[2])), (RGBA{0, 0, 1, 1}));
}

TEST(DisplayListBuilder, containerBackgroundsAreLeftToTheHost) {
  const ui::View view =
      text("a").containerBackground({"widget"}, ui::Alignment::center, ui::Rectangle().fill(red));
  // One tree serves both calls: the list leaves the background out, and containerBackground finds
  // it in the same tree.
  const ui::LayoutTree tree = laidOut(view, {100, 100});
  const ui::DisplayList list = ui::makeDisplayList(tree);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<ui::DrawText>(list.commands[0]));
  // The picture reaches to the bottom-right corner of the tree's bounds.
  EXPECT_EQ(list.size, (ui::Size{5, 12}));
  const auto background = ui::containerBackground(tree);
  ASSERT_TRUE(background);
  EXPECT_EQ(background->placement.name, "widget");
}

// Shapes take the size proposed to them, so an infinite proposal gives frames from which no finite
// path can be made. The progress view must leave out its track as well.
TEST(DisplayListBuilder, drawsNoPathForAnUnboundedView) {
  const ui::View view =
      ui::ZStack({ui::Rectangle(), ui::ProgressView(0.5),
                  ui::LinearGradient({{red, blue}}, ui::UnitPoint::top, ui::UnitPoint::bottom)});
  EXPECT_TRUE(drawn(view, ui::ProposedSize::infinite()).commands.empty());
}

// In palette rendering each layer of a symbol takes its own style; otherwise all the first.
TEST(DisplayListBuilder, symbolLayersTakeTheirStyles) {
  // Asks the catalogue how many layers to expect; the drawn fills must match that number, one per
  // layer.
  const auto probe = ui::systemSymbol("sun.horizon.fill", 17, ui::Font::Weight::regular);
  if (!probe || probe->layers.size() < 2) GTEST_SKIP() << "no two-layer symbol in the catalogue";
  const ui::View sun = ui::Image::systemName("sun.horizon.fill");
  const auto palette = all<FillPath>(drawn(
      sun.symbolRenderingMode(ui::SymbolRenderingMode::palette).foregroundStyle(red, blue), {}));
  ASSERT_EQ(palette.size(), probe->layers.size());
  EXPECT_EQ(colorOf(palette[0]), kRed);
  EXPECT_EQ(colorOf(palette[1]), (RGBA{0, 0, 1, 1}));
  // Two styles are given here too, but without palette mode the second one is ignored and layer 1
  // is red as well.
  const auto monochrome = all<FillPath>(drawn(sun.foregroundStyle(red, blue), {}));
  ASSERT_EQ(monochrome.size(), probe->layers.size());
  EXPECT_EQ(colorOf(monochrome[1]), kRed);
}

}  // namespace
