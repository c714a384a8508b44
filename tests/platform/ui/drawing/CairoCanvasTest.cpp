/*
 * Draws short lists of display commands into a raster and checks single pixels or the bounds of
 * the ink. The fixture's draw() wraps the commands and a size into a display list and passes it to
 * rasterize() with the fixture's fonts. The pixel helpers take the same scale as the drawing, so
 * the expectations are written in points. The text test measures first and then draws with the
 * same font library, because a measured frame only fits the fonts it was measured with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawingFixtures.h"
#include "render/cairo/RasterImage.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

using namespace ui::testing;

// Two pixels a point, so that steps of half a point land on neighbouring pixels. Drawing and
// reading back must use the same value, or pixelAt() looks in the wrong place.
constexpr double kScale = 2;
const RGBA kRed{1, 0, 0, 1};
const RGBA kBlue{0, 0, 1, 1};

class cairo_canvas : public ::testing::Test {
 protected:
  // The default size of 40 by 40 points gives a picture of 80 by 80 pixels.
  RasterImage draw(std::vector<DisplayCommand> commands, Size size = {40, 40}) const {
    return rasterize({size, std::move(commands)}, kScale, fonts_);
  }
  FontLibrary fonts_ = FontLibrary::standard();
};

TEST_F(cairo_canvas, opacity_applies_to_the_group_as_a_whole) {
  // Two overlapping squares at half opacity: the overlap is no darker than either.
  const RasterImage image = draw({Save{{}, 0.5}, fillRect({{0, 0}, {20, 20}}, kRed),
                                  fillRect({{10, 10}, {20, 20}}, kRed), Restore{}});
  // The group is opaque red before it is halved, so both points come to 255 * 0.5, about 128.
  // Halving each square on its own would make the overlap 0.5 + 0.5 * 0.5 = 0.75, about 191.
  EXPECT_NEAR(alpha(pixelAt(image, 5, 5, kScale)), 128, 2);
  EXPECT_NEAR(alpha(pixelAt(image, 15, 15, kScale)), 128, 2);
  EXPECT_EQ(alpha(pixelAt(image, 35, 5, kScale)), 0);
}

TEST_F(cairo_canvas, transforms_apply_inside_their_save_only) {
  // The transform written last acts on a point first: (20, 3) in the bar becomes (0, -17), the
  // quarter turn makes it (17, 0), and moving back gives (37, 20), which is the red pixel expected
  // below.
  const AffineTransform aboutCentre =
      AffineTransform::translation(20, 20)
          .concatenating(AffineTransform::rotation(Angle::degrees(90)))
          .concatenating(AffineTransform::translation(-20, -20));
  // A bar along the top, turned a quarter about the centre, lies along the right side.
  const RasterImage image = draw({Save{aboutCentre}, fillRect({{0, 0}, {40, 6}}, kRed), Restore{},
                                  fillRect({{0, 34}, {6, 6}}, kBlue)});
  EXPECT_EQ(red(pixelAt(image, 37, 20, kScale)), 255);
  EXPECT_EQ(alpha(pixelAt(image, 20, 3, kScale)), 0);
  EXPECT_EQ(blue(pixelAt(image, 3, 37, kScale)), 255);  // after the restore: untransformed
}

TEST_F(cairo_canvas, what_cannot_be_drawn_is_skipped_and_the_rest_still_draws) {
  // A NaN coordinate in the middle of an otherwise usable path.
  Path broken;
  broken.move({0, 0});
  broken.addLine({std::nan(""), 10});
  broken.addLine({10, 10});
  StrokeStyle badDash;
  badDash.lineWidth = 4;
  // Cairo refuses a negative dash length with an error status.
  badDash.dash = {-1, 0};
  StrokeStyle noWidth;
  noWidth.lineWidth = 0;
  // An error in a cairo context sticks: after a singular matrix or a bad dash, later calls on it
  // draw nothing. The good blue square therefore comes last, where it shows only if none of the
  // commands before it left the context in error.
  const RasterImage image =
      draw({Save{AffineTransform::scale(0, 1)}, fillRect({{0, 0}, {40, 40}}, kRed), Restore{},
            Save{{}, 0}, fillRect({{0, 0}, {40, 40}}, kRed), Restore{}, FillPath{broken, kRed},
            StrokePath{rectPath({{0, 0}, {40, 40}}), kRed, noWidth},
            StrokePath{rectPath({{2, 2}, {36, 36}}), kBlue, badDash},  // drawn solid
            fillRect({{15, 15}, {10, 10}}, kBlue)});
  ASSERT_FALSE(image.pixels.empty());
  EXPECT_EQ(blue(pixelAt(image, 20, 20, kScale)), 255);
  // Both full-size red fills cover this point, while the blue square starts at 15 and the stroke
  // ends at 4. It stays clear only if the zero scale and the zero opacity each draw nothing.
  EXPECT_EQ(alpha(pixelAt(image, 10, 10, kScale)), 0);
  // The stroke is 4 wide around an outline at x = 2, so it covers 0 to 4 and this point is on its
  // centre line.
  EXPECT_EQ(blue(pixelAt(image, 2, 20, kScale)), 255);
  EXPECT_EQ(red(pixelAt(image, 20, 20, kScale)), 0);
}

TEST_F(cairo_canvas, unbalanced_saves_and_restores_do_not_leak_state) {
  // The Restore has no Save before it and the Save is never closed. The square is moved to (100,
  // 100), outside the 40 by 40 picture, so any ink would mean that the translation was lost.
  const RasterImage image = draw(
      {Restore{}, Save{AffineTransform::translation(100, 100)}, fillRect({{0, 0}, {5, 5}}, kRed)});
  // inkBounds() is also empty for a picture without pixels, so this check tells a blank picture
  // from none at all.
  ASSERT_FALSE(image.pixels.empty());
  EXPECT_EQ(inkBounds(image, kScale), Rect{});
}

TEST_F(cairo_canvas, clips_in_the_saved_coordinates) {
  // The fill covers x from 0 to 40 once translated, so the ink's bounds are those of the clip: the
  // ellipse's 0 to 20 moved by 10, which is 10 to 30.
  const RasterImage image =
      draw({Save{AffineTransform::translation(10, 0), 1, ellipsePath({{0, 0}, {20, 20}})},
            fillRect({{-10, 0}, {40, 40}}, kRed), Restore{}});
  const Rect ink = inkBounds(image, kScale);
  EXPECT_NEAR(ink.minX(), 10, 0.5);
  EXPECT_NEAR(ink.maxX(), 30, 0.5);
  EXPECT_NEAR(ink.maxY(), 20, 0.5);
  EXPECT_EQ(alpha(pixelAt(image, 10.5, 0.5, kScale)), 0);  // the clip's round corner
}

TEST_F(cairo_canvas, gradients_run_from_the_first_stop_to_the_last) {
  const LinearGradientPaint gradient{{0, 0}, {40, 0}, {{0, kRed}, {0.5, {0, 1, 0, 1}}, {1, kBlue}}};
  const RasterImage image = draw({FillPath{rectPath({{0, 0}, {40, 40}}), gradient}});
  EXPECT_GT(red(pixelAt(image, 0.2, 20, kScale)), 245);
  EXPECT_GT(green(pixelAt(image, 20, 20, kScale)), 245);
  EXPECT_GT(blue(pixelAt(image, 39.8, 20, kScale)), 245);
  // A quarter of the way along is halfway between the red stop at 0 and the green stop at 0.5, so
  // half the red is left.
  EXPECT_NEAR(red(pixelAt(image, 10, 20, kScale)), 128, 6);
}

TEST_F(cairo_canvas, text_is_drawn_inside_the_frame_it_was_measured_for) {
  const PangoTextMeasurer measurer(fonts_);
  const ResolvedFont font{Font::Design::default_, Font::Weight::semibold, 13, 17};
  struct Case {
    std::string text;
    TextAlignment alignment;
    bool inkAtRight;  // the short last line hugs the right edge
  };
  const std::vector<Case> cases{
      {"Water the plants on the balcony and fold laundry", TextAlignment::leading, false},
      {"Water the plants on the balcony and fold laundry", TextAlignment::trailing, true},
      {"سقي النباتات في الشرفة وطي الغسيل اليوم", TextAlignment::leading, true},
      // A line of Latin letters keeps the right-to-left paragraph's leading edge.
      {"سقي النباتات Pallowyn widget today", TextAlignment::leading, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // At most 120 points wide and three lines high; the same line limit and alignment must go into
    // DrawText, or the lines would break differently from those measured.
    const TextMeasurement m = measurer.measure({c.text, font, 120.0, 3, c.alignment});
    ASSERT_GE(m.lineCount, 2);
    // The frame is set in from the corner and the picture extends 10 points past it, so ink that
    // spills over any edge has pixels to land on and is seen.
    const Rect frame{{10, 6}, m.size};
    const RasterImage image =
        draw({DrawText{c.text, font, frame, {0, 0, 0, 1}, 3, c.alignment, std::nullopt}},
             {frame.maxX() + 10, frame.maxY() + 10});
    const Rect ink = inkBounds(image, kScale);
    EXPECT_GE(ink.minX(), frame.minX() - 1);
    EXPECT_LE(ink.maxX(), frame.maxX() + 1);
    EXPECT_GE(ink.minY(), frame.minY() - 1);
    EXPECT_LE(ink.maxY(), frame.maxY() + 1);

    // Along the last line's baseline band, find where ink starts and ends.
    const double y0 = frame.minY() + m.lastBaseline - 8, y1 = frame.minY() + m.lastBaseline;
    // Both start out of range, so a band without ink fails whichever branch is taken below.
    double left = 1e9, right = -1;
    for (double y = y0; y < y1; y += 0.5)
      for (double x = frame.minX(); x < frame.maxX(); x += 0.5)
        if (alpha(pixelAt(image, x, y, kScale)) > 64)
          left = std::min(left, x), right = std::max(right, x);
    // Ink must reach one edge and stay more than 5 points from the other. The second half needs a
    // last line shorter than the frame, which the texts are chosen to give.
    if (c.inkAtRight) {
      EXPECT_GT(right, frame.maxX() - 3);
      EXPECT_GT(left, frame.minX() + 5);
    } else {
      EXPECT_LT(left, frame.minX() + 3);
      EXPECT_LT(right, frame.maxX() - 5);
    }
  }
}

TEST_F(cairo_canvas, translucent_text_and_its_strikethrough_keep_their_own_alphas) {
  // The text is two full-block characters, which give large solid areas to sample, in black at
  // half opacity with an opaque red line through them.
  const ResolvedFont font{Font::Design::default_, Font::Weight::black, 30, 36};
  const RasterImage image = draw({DrawText{"\u2588\u2588",
                                           font,
                                           {{0, 0}, {60, 36}},
                                           {0, 0, 0, 0.5},
                                           std::nullopt,
                                           TextAlignment::leading,
                                           RGBA{1, 0, 0, 1}}},
                                 {60, 36});
  // Somewhere the solid red line lies over the glyphs and is fully opaque.
  int strongestRed = 0;
  // A column at a quarter of the width runs through the first block. Red is premultiplied, so a
  // line drawn at the text's half opacity would reach only about 128.
  for (int y = 0; y < image.height; ++y)
    strongestRed = std::max(strongestRed, red(image.at(image.width / 4, y)));
  EXPECT_EQ(strongestRed, 255);
  int halfInk = 0;
  // Black at half opacity has no red and an alpha near 128; the range leaves out the line and most
  // edge pixels.
  for (std::uint32_t p : image.pixels)
    if (red(p) == 0 && alpha(p) > 110 && alpha(p) < 145) ++halfInk;
  EXPECT_GT(halfInk, 100);

  // Colour glyphs are translucent too.
  const RasterImage emoji =
      draw({DrawText{"\U0001F44B", font, {{0, 0}, {60, 36}}, {0, 0, 0, 0.5}}}, {60, 36});
  // The strongest alpha should be near 128. A colour glyph that ignored the text colour's alpha
  // would reach 255.
  int strongest = 0;
  for (std::uint32_t p : emoji.pixels) strongest = std::max(strongest, alpha(p));
  EXPECT_GT(strongest, 100);
  EXPECT_LT(strongest, 140);
}

}  // namespace
}  // namespace ui
