/*
 * Checks the symbol outlines by their geometry instead of comparing stored pictures. The helpers
 * flatten a path into polygons and derive from them a signed area, for how much ink there is, and
 * a winding number, for whether a given point is inked. The tests run these over a list of symbol
 * names and all listed weights, and also check sizes, baselines, layers and lookups that must
 * fail. Coordinates start at the image's top left corner, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "symbols/SymbolCatalog.h"

namespace ui {
namespace {

const std::vector<std::string> kNames{"sun.horizon.fill",
                                      "beach.umbrella.fill",
                                      "calendar.badge.minus",
                                      "calendar",
                                      "checkmark.circle.fill",
                                      "circle",
                                      "clock",
                                      "checkmark"};

// Ordered from lightest to heaviest; the test on line thickness compares each weight with the one
// before it and depends on this order.
const std::vector<Font::Weight> kWeights{
    Font::Weight::ultraLight, Font::Weight::thin,   Font::Weight::light,
    Font::Weight::regular,    Font::Weight::medium, Font::Weight::semibold,
    Font::Weight::bold,       Font::Weight::heavy,  Font::Weight::black};

// The outline as polygons: curves flattened finely enough for areas and winding numbers.
std::vector<std::vector<Point>> polygons(const Path& path) {
  std::vector<std::vector<Point>> out;
  Point current;
  for (const Path::Element& e : path.elements()) {
    if (auto* m = std::get_if<Path::MoveTo>(&e)) {
      out.push_back({m->to});
      current = m->to;
    } else if (auto* l = std::get_if<Path::LineTo>(&e)) {
      out.back().push_back(l->to);
      current = l->to;
    } else if (auto* c = std::get_if<Path::CurveTo>(&e)) {
      // Samples the cubic at t = 1/32 up to 1. It starts at 1 because the point for t = 0 is
      // already in the polygon, and current must keep the curve's start until all samples are
      // taken.
      for (int i = 1; i <= 32; ++i) {
        const double t = i / 32.0, u = 1 - t;
        out.back().push_back({u * u * u * current.x + 3 * u * u * t * c->control1.x +
                                  3 * u * t * t * c->control2.x + t * t * t * c->to.x,
                              u * u * u * current.y + 3 * u * u * t * c->control1.y +
                                  3 * u * t * t * c->control2.y + t * t * t * c->to.y});
      }
      current = c->to;
    }
  }
  return out;
}

// Ink of a layer whose inked parts do not overlap: holes count negative.
double inkArea(const Path& path) {
  double sum = 0;
  for (const auto& polygon : polygons(path))
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      sum += a.x * b.y - b.x * a.y;
    }
  return sum / 2;
}

// Counts the edges that cross the horizontal ray from p towards larger x, adding those that go
// down the screen and subtracting those that go up. For the unit square and p = (0.5, 0.5) just
// the right-hand edge counts, giving 1.
int winding(const Path& path, Point p) {
  int w = 0;
  for (const auto& polygon : polygons(path))
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
      // One end is compared inclusively and the other strictly, so a vertex exactly level with p
      // counts for one of its two edges, not both, and horizontal edges count for neither.
      if (a.y <= p.y && b.y > p.y && cross > 0) ++w;
      if (a.y > p.y && b.y <= p.y && cross < 0) --w;
    }
  return w;
}

// Follows the non-zero rule within each layer. A hole in one layer still counts as inked when
// another layer covers the point.
bool inked(const SymbolImage& image, Point p) {
  for (const Path& layer : image.layers)
    if (winding(layer, p) != 0) return true;
  return false;
}

TEST(symbol_catalog, every_symbol_has_ink_inside_its_bounds_at_every_weight) {
  for (const std::string& name : kNames) {
    for (Font::Weight weight : kWeights) {
      SCOPED_TRACE(name + " weight " + std::to_string(static_cast<int>(weight)));
      const auto image = systemSymbol(name, 20, weight);
      ASSERT_TRUE(image);
      EXPECT_GT(image->size.width, 10);
      EXPECT_GT(image->size.height, 10);
      ASSERT_FALSE(image->layers.empty());
      for (const Path& layer : image->layers) {
        const Rect b = layer.boundingRect();
        // The small tolerance allows for rounding where an outline touches the edge of its image.
        EXPECT_GE(b.minX(), -1e-9);
        EXPECT_GE(b.minY(), -1e-9);
        EXPECT_LE(b.maxX(), image->size.width + 1e-9);
        EXPECT_LE(b.maxY(), image->size.height + 1e-9);
        // A positive sum also shows that the outer outlines run in the direction that counts as
        // ink and outweigh the holes.
        EXPECT_GT(inkArea(layer), 0);
      }
    }
  }
}

// Names must match exactly: case and trailing spaces count, and a shortened known name such as
// "sun.horizon" is not completed.
TEST(symbol_catalog, unknown_names_give_none) {
  for (const char* name : {"", "Circle", "circle ", "calendar.badge.plus", "sun.horizon",
                           "checkmark.circle", "circle.fill"})
    EXPECT_FALSE(systemSymbol(name, 17, Font::Weight::regular)) << '"' << name << '"';
}

// It stands on the baseline like a capital letter: mostly above it, a little below.
TEST(symbol_catalog, sits_on_the_text_baseline) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const auto image = systemSymbol(name, 20, Font::Weight::regular);
    ASSERT_TRUE(image);
    // The baseline is measured from the image's top. At 20 points it must lie between 11 and 21
    // below the top, with less than 4 left beneath it.
    const double above = image->baseline, below = image->size.height - image->baseline;
    EXPECT_GT(above, 0.55 * 20);  // reaches above the lower-case letters
    EXPECT_LT(above, 1.05 * 20);
    EXPECT_GE(below, 0);
    EXPECT_LT(below, 0.2 * 20);
  }
}

// From 12 to 36 points is a factor of 3, and all three measures must grow by just that, so no
// fixed padding or rounding to whole points may enter.
TEST(symbol_catalog, size_follows_the_point_size) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    const auto small = systemSymbol(name, 12, Font::Weight::semibold);
    const auto large = systemSymbol(name, 36, Font::Weight::semibold);
    ASSERT_TRUE(small && large);
    EXPECT_NEAR(large->size.width, 3 * small->size.width, 1e-9);
    EXPECT_NEAR(large->size.height, 3 * small->size.height, 1e-9);
    EXPECT_NEAR(large->baseline, 3 * small->baseline, 1e-9);
  }
}

TEST(symbol_catalog, heavier_weights_draw_thicker_lines) {
  for (const char* name : {"circle", "checkmark", "clock", "calendar"}) {
    SCOPED_TRACE(name);
    // Starting at zero makes the lightest weight prove that it has ink at all.
    double previous = 0;
    for (Font::Weight weight : kWeights) {
      const double area = inkArea(systemSymbol(name, 20, weight)->layers.front());
      EXPECT_GT(area, previous) << "weight " << static_cast<int>(weight);
      previous = area;
    }
  }
}

TEST(symbol_catalog, outlines_leave_their_middle_open_and_cut_holes_where_drawn_so) {
  const auto circle = systemSymbol("circle", 40, Font::Weight::regular);
  // For an outline symbol the centre must be empty, while a point 1 in from the left edge, at mid
  // height, lies on the line.
  const Point middle{circle->size.width / 2, circle->size.height / 2};
  EXPECT_FALSE(inked(*circle, middle));
  EXPECT_TRUE(inked(*circle, {1, middle.y}));

  // The check of the filled symbol is cut out of the disc, so a single style still shows it.
  const auto filled = systemSymbol("checkmark.circle.fill", 40, Font::Weight::regular);
  ASSERT_EQ(filled->layers.size(), 1u);
  // Recovers the length of one em from the width, so the two points below can be given in em: a
  // disc 36 wide gives s = 40.
  const double s = filled->size.width / 0.9;  // the disc's design box is 0.9 em wide
  EXPECT_FALSE(inked(*filled, {0.39 * s, 0.6 * s}));
  EXPECT_TRUE(inked(*filled, {0.45 * s, 0.2 * s}));

  // The calendar leaves a gap around its badge, and the badge's bar is cut out of it.
  const auto badged = systemSymbol("calendar.badge.minus", 40, Font::Weight::regular);
  // This point and the next have the same height, so the difference between them comes from the
  // gap and not from the band's position.
  EXPECT_FALSE(inked(*badged, {0.65 * 40, 0.25 * 40}));  // in the gap, on the header band
  EXPECT_TRUE(inked(*badged, {0.4 * 40, 0.25 * 40}));    // the header band
  EXPECT_FALSE(inked(*badged, {0.9 * 40, 0.22 * 40}));   // the bar
  EXPECT_TRUE(inked(*badged, {0.9 * 40, 0.06 * 40}));    // the badge above it

  const auto clock = systemSymbol("clock", 40, Font::Weight::regular);
  EXPECT_TRUE(inked(*clock, {clock->size.width / 2, clock->size.height / 2}));  // the hands
  // Down and to the left of the centre, away from both hands, so the face itself must be open.
  EXPECT_FALSE(inked(*clock, {clock->size.width * 0.3, clock->size.height * 0.7}));
}

// Palette rendering gives the sun and the horizon one style each.
TEST(symbol_catalog, sun_over_the_horizon_has_two_layers_sun_above) {
  const auto image = systemSymbol("sun.horizon.fill", 30, Font::Weight::regular);
  ASSERT_EQ(image->layers.size(), 2u);
  // The order of layers matters as well as their position: the first style of a palette goes to
  // the sun, the second to the horizon.
  const Rect sun = image->layers[0].boundingRect(), horizon = image->layers[1].boundingRect();
  EXPECT_LT(sun.maxY(), horizon.minY());
  EXPECT_GT(horizon.size.width, 0.9 * image->size.width);
  for (const std::string& name : kNames) {
    if (name != "sun.horizon.fill") {
      EXPECT_EQ(systemSymbol(name, 30, Font::Weight::regular)->layers.size(), 1u) << name;
    }
  }
}

// The name is known, so the result holds an image, but one of zero size without layers; that keeps
// it distinct from an unknown name, which gives none. NaN is included because it fails every
// ordered comparison, so a test for size <= 0 would let it through.
TEST(symbol_catalog, a_size_that_is_not_positive_gives_an_empty_image) {
  for (double size : {0.0, -4.0, std::nan("")}) {
    const auto image = systemSymbol("circle", size, Font::Weight::regular);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, Size{});
    EXPECT_TRUE(image->layers.empty());
  }
}

}  // namespace
}  // namespace ui
