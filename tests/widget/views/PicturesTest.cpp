#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LaidOut.h"
#include "render/cairo/RasterImage.h"
#include "support/ScopedEnvironment.h"
#include "text/PangoTextMeasurer.h"
#include "views/VelchoresWidgetRootView.h"
#include "widgetkit/host/WidgetRendering.h"
#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetSurface.h"

using ui::ColorScheme;
using widgetkit::WidgetFamily;

namespace {

constexpr double kScale = 2;

struct Colour {
  double red, green, blue, alpha;
};

// The widget drawn as the home screen of the default phone shows it, with real text.
struct Picture {
  widgetkit::DrawnWidget drawn;
  ui::RasterImage image;

  // The pixel under a point of the widget, not premultiplied.
  Colour at(double x, double y) const {
    const std::uint32_t argb = image.at(static_cast<int>(x * kScale), static_cast<int>(y * kScale));
    const double a = ((argb >> 24) & 0xff) / 255.0;
    auto channel = [&](int shift) { return a > 0 ? ((argb >> shift) & 0xff) / 255.0 / a : 0.0; };
    return {channel(16), channel(8), channel(0), a};
  }
};

Picture picture(const VelchoresEntry& entry, WidgetFamily family, ColorScheme scheme,
                const std::string& os) {
  static const ui::PangoTextMeasurer measurer;
  widgetkit::OperatingSystemVersion version;
  EXPECT_TRUE(widgetkit::parseOperatingSystemVersion(os, version));
  testsupport::ScopedEnvironment announced("PALLOWYN_OS_VERSION", os);
  const widgetkit::WidgetSurface surface =
      widgetkit::homeScreenSurface(*widgetkit::defaultDevice().widgetSize(family), version);
  Picture p{widgetkit::drawWidget(ui::View(VelchoresWidgetRootView{entry}), surface,
                                  widgetkit::widgetEnvironment(family, scheme), measurer,
                                  ui::localizeWithoutTable),
            {}};
  p.image = ui::rasterize(p.drawn.picture, kScale, measurer.fonts());
  EXPECT_GT(p.image.width, 0);
  return p;
}

void expectColour(const Colour& actual, const Colour& expected, double tolerance,
                  const std::string& where) {
  EXPECT_NEAR(actual.red, expected.red, tolerance) << where;
  EXPECT_NEAR(actual.green, expected.green, tolerance) << where;
  EXPECT_NEAR(actual.blue, expected.blue, tolerance) << where;
  EXPECT_NEAR(actual.alpha, expected.alpha, tolerance) << where;
}

Colour mix(const Colour& a, const Colour& b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
          a.blue + (b.blue - a.blue) * t, a.alpha + (b.alpha - a.alpha) * t};
}

const Colour teal{0.10, 0.73, 0.61, 1};

bool isTeal(const Colour& c) {
  return std::abs(c.red - teal.red) < 0.05 && std::abs(c.green - teal.green) < 0.05 &&
         std::abs(c.blue - teal.blue) < 0.05 && c.alpha > 0.95;
}

// The diagonal runs from the top-leading corner (first stop) to the bottom-trailing one
// (third stop), under the whole widget in both root branches: drawn by the host from 17.0
// on, by the widget's own stack before.
TEST(Pictures, backgroundGradientCorners) {
  struct Case {
    ColorScheme scheme;
    const char* os;
    Colour first, second, third;
  } cases[] = {
      {ColorScheme::light,
       "17.0",
       {0.99, 0.93, 0.94, 1},
       {0.98, 0.88, 0.90, 1},
       {0.94, 0.84, 0.92, 0.45}},
      {ColorScheme::light,
       "16.4",
       {0.99, 0.93, 0.94, 1},
       {0.98, 0.88, 0.90, 1},
       {0.94, 0.84, 0.92, 0.45}},
      {ColorScheme::dark,
       "17.0",
       {0.13, 0.11, 0.15, 1},
       {0.09, 0.08, 0.11, 1},
       {0.16, 0.10, 0.14, 0.92}},
      {ColorScheme::dark,
       "15.6",
       {0.13, 0.11, 0.15, 1},
       {0.09, 0.08, 0.11, 1},
       {0.16, 0.10, 0.14, 0.92}},
  };
  for (const Case& c : cases) {
    const std::string where =
        std::string(c.os) + (c.scheme == ColorScheme::dark ? " dark" : " light");
    // The large no-data panel leaves the corners and the centre line's far end empty.
    const Picture p = picture(fixtures::noData(), WidgetFamily::systemLarge, c.scheme, c.os);
    const ui::Size size = p.drawn.picture.size;
    // Where a point falls along the diagonal: 0 at the top-leading corner, 1 at the other.
    auto along = [&](double x, double y) {
      return (x * size.width + y * size.height) /
             (size.width * size.width + size.height * size.height);
    };
    const double near = 12;
    const double t0 = along(near, near);
    expectColour(p.at(near, near), mix(c.first, c.second, t0 / 0.5), 0.02, where + " top-leading");
    const double t1 = along(size.width - near, size.height - near);
    const Colour farEnd = p.at(size.width - near, size.height - near);
    EXPECT_NEAR(farEnd.alpha, c.second.alpha + (c.third.alpha - c.second.alpha) * (t1 - 0.5) / 0.5,
                0.03)
        << where << " bottom-trailing";
    // The other two corners are halfway along: the second stop.
    expectColour(p.at(size.width - near, near),
                 mix(c.first, c.second, along(size.width - near, near) / 0.5), 0.02,
                 where + " top-trailing");
    // Outside the rounded outline nothing is drawn.
    EXPECT_EQ(p.at(0.5, 0.5).alpha, 0) << where;
  }
}

// The arc is teal from the top clockwise over three eighths of the circle (the placeholder's
// 3 of 8), and the track shows for the rest.
TEST(Pictures, ringArcStartsAtTheTop) {
  struct Case {
    WidgetFamily family;
    ColorScheme scheme;
    double diameter;
  } cases[] = {{WidgetFamily::systemSmall, ColorScheme::light, 68},
               {WidgetFamily::systemLarge, ColorScheme::dark, 64}};
  for (const Case& c : cases) {
    const Picture p = picture(fixtures::sample(), c.family, c.scheme, "17.0");
    const ui::Rect ring = laidout::first(p.drawn.content.root, "Circle").contentFrame;
    ASSERT_EQ(ring.size.width, c.diameter);
    const double radius = c.diameter / 2;
    auto atAngle = [&](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return p.at(ring.midX() + radius * std::sin(a), ring.midY() - radius * std::cos(a));
    };
    for (double degrees : {8.0, 45.0, 90.0, 125.0})
      EXPECT_TRUE(isTeal(atAngle(degrees))) << c.diameter << " at " << degrees;
    // Past the round caps at both ends the track shows.
    for (double degrees : {-20.0, 160.0, 200.0, 270.0})
      EXPECT_FALSE(isTeal(atAngle(degrees))) << c.diameter << " at " << degrees;
  }
}

// More done than scheduled reaches the ring unclamped; the drawing shows a full circle, also
// for a count at the edge of the integer range (whose text, like any count, is not shrunk).
TEST(Pictures, ringBeyondTheWholeCircle) {
  struct Case {
    VelchoresEntry entry;
    WidgetFamily family;
  } cases[] = {
      {fixtures::fresh(1, 4, 6), WidgetFamily::systemLarge},
      {fixtures::fresh(1, 4, 6), WidgetFamily::systemSmall},
      {fixtures::fresh(1, 1, std::numeric_limits<std::int64_t>::max()), WidgetFamily::systemLarge},
      {fixtures::fresh(1, -3, std::numeric_limits<std::int64_t>::max()), WidgetFamily::systemSmall},
  };
  for (const Case& c : cases) {
    const Picture p = picture(c.entry, c.family, ColorScheme::light, "17.0");
    const ui::Rect ring = laidout::first(p.drawn.content.root, "Circle").contentFrame;
    const double radius = ring.size.width / 2;
    // Away from the sides, where a count too wide for the ring crosses it.
    for (double degrees : {0.0, 30.0, 150.0, 180.0, 210.0, 335.0}) {
      const double a = degrees * std::numbers::pi / 180;
      EXPECT_TRUE(
          isTeal(p.at(ring.midX() + radius * std::sin(a), ring.midY() - radius * std::cos(a))))
          << c.entry.done << " at " << degrees;
    }
  }
}

// The badge is a teal disc under a white ring and a white check mark, in both schemes.
TEST(Pictures, checkBadgeDisc) {
  struct Case {
    WidgetFamily family;
    ColorScheme scheme;
    double size;
  } cases[] = {{WidgetFamily::systemMedium, ColorScheme::light, 52},
               {WidgetFamily::systemLarge, ColorScheme::dark, 72},
               {WidgetFamily::systemLarge, ColorScheme::light, 72}};
  for (const Case& c : cases) {
    const Picture p = picture(fixtures::fresh(0, 5, 5), c.family, c.scheme, "17.0");
    const ui::Rect disc = laidout::first(p.drawn.content.root, "Circle").contentFrame;
    ASSERT_EQ(disc.size.width, c.size);
    const double r = c.size / 2;
    for (auto [dx, dy] : {std::pair{-0.6, 0.0}, {0.0, 0.65}, {0.5, -0.5}})
      EXPECT_TRUE(isTeal(p.at(disc.midX() + dx * r, disc.midY() + dy * r)))
          << c.size << " at " << dx << "," << dy;
    // Just outside the disc, half of the ring's line lies over the background: not teal.
    EXPECT_FALSE(isTeal(p.at(disc.maxX() + 0.3, disc.midY()))) << c.size;
  }
}

}  // namespace
