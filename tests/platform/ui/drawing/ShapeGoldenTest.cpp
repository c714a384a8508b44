/*
 * Builds two sheets, one of plain shapes and one of symbols beside text, as lists of drawing
 * commands written by hand, then rasterizes each list and matches the image against a named
 * golden. No view or layout takes part, so coordinates are given directly in points with y growing
 * downwards. Commands paint in list order, which is why the white background goes in first and a
 * Save must come before what it affects, with a Restore after it. The helpers at the top make the
 * stroke styles, paths and transforms that the sheets share.
 */
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "GoldenImage.h"
#include "symbols/SymbolCatalog.h"
#include "text/PangoTextMeasurer.h"

namespace ui {
namespace {

using namespace ui::testing;

constexpr double kScale = 3;
const RGBA kRose{0.86, 0.35, 0.42, 1};
const RGBA kTeal{0.10, 0.73, 0.61, 1};
const RGBA kSky{0.20, 0.65, 0.85, 1};
const RGBA kOrange{1, 0.58, 0, 0.95};
const RGBA kInk{0.1, 0.1, 0.12, 1};

StrokeStyle line(double width, LineCap cap = LineCap::butt, LineJoin join = LineJoin::miter) {
  StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = cap;
  s.lineJoin = join;
  return s;
}

// Three segments, 36 points wide and 16 high, left open so that the two inner corners show the
// join and the two ends show the cap.
Path zigzag(Point at) {
  Path p;
  p.move({at.x, at.y + 16});
  p.addLine({at.x + 12, at.y});
  p.addLine({at.x + 24, at.y + 16});
  p.addLine({at.x + 36, at.y + 2});
  return p;
}

// Rotation or scale about an anchor, as effects apply them.
AffineTransform about(Point anchor, const AffineTransform& t) {
  // The anchor stays put because the last factor acts first: it moves the anchor to the origin, t
  // acts there, and the first factor moves it back. Swapping the two translations would shift the
  // shape instead.
  return AffineTransform::translation(anchor.x, anchor.y)
      .concatenating(t)
      .concatenating(AffineTransform::translation(-anchor.x, -anchor.y));
}

// The start point lies on the baseline, so the symbol's own baseline is subtracted to find its
// top. Layer i takes style i, and layers past the end share the last style: with one style the
// whole symbol has one colour. At least one style is needed, since size() - 1 wraps round on an
// empty vector, and the name must be one the catalog knows, since the result is dereferenced at
// once.
void addSymbol(DisplayList& list, std::string_view name, double size, Font::Weight weight,
               Point baselineStart, const std::vector<RGBA>& styles) {
  const auto symbol = systemSymbol(name, size, weight);
  const AffineTransform at =
      AffineTransform::translation(baselineStart.x, baselineStart.y - symbol->baseline);
  for (std::size_t i = 0; i < symbol->layers.size(); ++i)
    list.commands.push_back(
        FillPath{symbol->layers[i].applying(at), styles[std::min(i, styles.size() - 1)]});
}

TEST(shape_goldens, fills_strokes_gradients_transforms_and_trims) {
  DisplayList list{{240, 200}, {}};
  auto& c = list.commands;
  c.push_back(fillRect({{0, 0}, {240, 200}}, {1, 1, 1, 1}));

  // Fills: rectangle, continuous rounded rectangle, circle, capsule.
  Path rounded, capsule;
  rounded.addRoundedRect({{50, 10}, {40, 30}}, 10, RoundedCornerStyle::continuous);
  // A radius of 9 is half the height of 18, which turns the short sides into half circles.
  capsule.addRoundedRect({{150, 16}, {80, 18}}, 9, RoundedCornerStyle::continuous);
  c.push_back(fillRect({{10, 10}, {30, 30}}, kRose));
  c.push_back(FillPath{rounded, kTeal});
  c.push_back(FillPath{ellipsePath({{100, 10}, {30, 30}}), kSky});
  c.push_back(FillPath{
      capsule, LinearGradientPaint{{150, 0}, {230, 0}, {{0, kRose}, {0.5, kOrange}, {1, kTeal}}}});

  // Strokes: the three caps, the three joins, a dash.
  const LineCap caps[] = {LineCap::butt, LineCap::round, LineCap::square};
  const LineJoin joins[] = {LineJoin::miter, LineJoin::round, LineJoin::bevel};
  // Row i has its line at y = 56, 66 or 76 and its zigzag starting at x = 76, 126 or 176. The
  // lines share their end points, so the caps differ visibly: at width 6 a butt cap stops at x =
  // 60 while round and square ones reach 63.
  for (int i = 0; i < 3; ++i) {
    Path p;
    p.move({14, 56.0 + 10 * i});
    p.addLine({60, 56.0 + 10 * i});
    c.push_back(StrokePath{p, kInk, line(6, caps[i])});
    c.push_back(StrokePath{zigzag({76.0 + 50 * i, 52}), kRose, line(5, LineCap::butt, joins[i])});
  }
  StrokeStyle dashed = line(2, LineCap::round);
  // Round caps add half the line width, 1 point, to both ends of a dash, so 6 on and 4 off looks
  // like 8 on and 2 off.
  dashed.dash = {6, 4};
  Path dashedCircle = ellipsePath({{200, 50}, {30, 30}});
  c.push_back(StrokePath{dashedCircle, kSky, dashed});

  // A ring with its arc trimmed to 70 percent, from the top, round capped; and an inset
  // border drawn inside its outline.
  Path track = ellipsePath({{14, 100}, {44, 44}});
  Path arc;
  // The centre and radius are those of the track, a 44 point circle at {14, 100}, so the arc lies
  // exactly on it. It starts at the top, -90 degrees, and sweeps 0.7 * 360 = 252 degrees to end at
  // 162.
  arc.addArc({36, 122}, 22, Angle::degrees(-90), Angle::degrees(-90 + 0.7 * 360));
  c.push_back(StrokePath{track, {0.1, 0.73, 0.61, 0.2}, line(6)});
  c.push_back(StrokePath{arc, kTeal, line(6, LineCap::round)});
  Path inset;
  // A stroke straddles its path, so the path is moved in by half the line width of 3: 70 + 1.5 =
  // 71.5, and 50 - 3 = 47 wide. The outer edge of the border then meets the edge of the filled
  // rectangle.
  inset.addRoundedRect({{71.5, 101.5}, {47, 41}}, 9, RoundedCornerStyle::continuous);
  c.push_back(FillPath{rectPath({{70, 100}, {50, 44}}),
                       LinearGradientPaint{{70, 100}, {70, 144}, {{0, kSky}, {1, {1, 1, 1, 1}}}}});
  c.push_back(StrokePath{inset, {1, 1, 1, 0.82}, line(3)});

  // Rotation and scale about a view's centre; a translucent group over both.
  const Rect square{{140, 104}, {36, 36}};
  // The anchor {158, 122} is the middle of the square, 140 + 18 and 104 + 18; the ellipse below is
  // scaled about its own middle, {210, 122}, in the same way.
  c.push_back(Save{about({158, 122}, AffineTransform::rotation(Angle::degrees(30)))});
  c.push_back(fillRect(square, kOrange));
  c.push_back(Restore{});
  c.push_back(Save{about({210, 122}, AffineTransform::scale(0.6, 1.2))});
  c.push_back(FillPath{ellipsePath({{192, 104}, {36, 36}}), kRose});
  c.push_back(Restore{});
  // The two rectangles overlap from {170, 160} to {200, 170}. Faded as one group, the overlap has
  // the same tone as the rest; faded one by one, it would be darker.
  c.push_back(Save{{}, 0.5});
  c.push_back(fillRect({{140, 150}, {60, 20}}, kInk));
  c.push_back(fillRect({{170, 160}, {60, 30}}, kInk));
  c.push_back(Restore{});

  // A clip to a rounded rectangle, as the host clips the widget.
  Path clip;
  clip.addRoundedRect({{14, 156}, {110, 36}}, 12, RoundedCornerStyle::continuous);
  c.push_back(Save{{}, 1, clip});
  // The fill reaches past the clip on all four sides, so every edge seen in the image comes from
  // the clip.
  c.push_back(FillPath{rectPath({{0, 150}, {130, 50}}),
                       LinearGradientPaint{{0, 150}, {130, 200}, {{0, kTeal}, {1, kSky}}}});
  c.push_back(Restore{});

  EXPECT_TRUE(matchesGolden("shapes", rasterize(list, kScale, FontLibrary::standard())));
}

TEST(shape_goldens, symbols_on_the_baseline_of_their_text) {
  const PangoTextMeasurer measurer;
  DisplayList list{{300, 190}, {}};
  list.commands.push_back(fillRect({{0, 0}, {300, 190}}, {1, 1, 1, 1}));
  const char* names[] = {"sun.horizon.fill",
                         "beach.umbrella.fill",
                         "calendar.badge.minus",
                         "calendar",
                         "checkmark.circle.fill",
                         "circle",
                         "clock",
                         "checkmark"};
  // Every symbol at four weights, each row on a shared baseline with a capital beside it.
  const Font::Weight weights[] = {Font::Weight::ultraLight, Font::Weight::regular,
                                  Font::Weight::bold, Font::Weight::black};
  for (int row = 0; row < 4; ++row) {
    const double baseline = 30.0 + 30 * row;
    const ResolvedFont font{Font::Design::default_, weights[row], 20, 24};
    // At a scale of 3, a height of 0.34 comes to about one pixel.
    list.commands.push_back(fillRect({{4, baseline}, {292, 0.34}}, {0.9, 0.1, 0.1, 0.6}));
    const TextMeasurement m = measurer.measure({"H", font});
    // The frame's top is the baseline less the measured first baseline, which puts the letter's
    // foot on the red rule.
    list.commands.push_back(DrawText{"H", font, {{8, baseline - m.firstBaseline}, m.size}, kInk});
    double x = 8 + m.size.width + 6;
    for (const char* name : names) {
      addSymbol(list, name, 20, weights[row], {x, baseline}, {kInk});
      // The symbol is looked up again for its width, as addSymbol returns nothing; 8 points
      // separate neighbours.
      x += systemSymbol(name, 20, weights[row])->size.width + 8;
    }
  }
  // Palette rendering: the sun in orange, the horizon in translucent rose; and a label of a
  // symbol and a title sharing one font.
  addSymbol(list, "sun.horizon.fill", 44, Font::Weight::regular, {12, 172},
            {kOrange, {0.86, 0.35, 0.42, 0.35}});
  const ResolvedFont caption{Font::Design::default_, Font::Weight::semibold, 12, 16};
  addSymbol(list, "calendar", 12, Font::Weight::semibold, {90, 172}, {kRose});
  const TextMeasurement today = measurer.measure({"Today", caption});
  list.commands.push_back(
      DrawText{"Today", caption, {{106, 172 - today.firstBaseline}, today.size}, kRose});
  addSymbol(list, "checkmark.circle.fill", 12, Font::Weight::semibold, {160, 172}, {kTeal});
  addSymbol(list, "circle", 12, Font::Weight::semibold, {180, 172}, {{0.24, 0.24, 0.26, 0.5}});
  addSymbol(list, "clock", 12, Font::Weight::medium, {200, 172}, {kTeal});
  addSymbol(list, "beach.umbrella.fill", 22, Font::Weight::regular, {222, 172}, {kSky});
  addSymbol(list, "calendar.badge.minus", 22, Font::Weight::regular, {254, 172}, {kTeal});

  // The list holds text, so it is drawn with the fonts of the measurer that placed it.
  EXPECT_TRUE(matchesGolden("symbols", rasterize(list, kScale, measurer.fonts())));
}

}  // namespace
}  // namespace ui
