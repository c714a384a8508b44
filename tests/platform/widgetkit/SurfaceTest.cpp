/*
 * Pins down the geometry a widget gets on a home screen: the size each known device gives a
 * family, and how margins, background and clip follow from that size and the system version.
 * Device and size lookups return optionals, so a name or family without a match shows as an empty
 * value. The later tests skip the device table and build a surface straight from a size and a
 * version.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "widgetkit/surface/Device.h"
#include "widgetkit/surface/WidgetSurface.h"

namespace {

using widgetkit::WidgetFamily;

TEST(Surface, WidgetSizesByDeviceAndFamily) {
  struct Case {
    const char* device;
    WidgetFamily family;
    ui::Size size;
  };
  const Case cases[] = {
      {"393x852", WidgetFamily::systemSmall, {158, 158}},
      {"393x852", WidgetFamily::systemMedium, {338, 158}},
      {"393x852", WidgetFamily::systemLarge, {338, 354}},
      {"430x932", WidgetFamily::systemSmall, {170, 170}},
      {"430x932", WidgetFamily::systemMedium, {364, 170}},
      {"430x932", WidgetFamily::systemLarge, {364, 382}},
      {"375x667", WidgetFamily::systemSmall, {148, 148}},
      {"375x667", WidgetFamily::systemMedium, {321, 148}},
      {"375x667", WidgetFamily::systemLarge, {321, 324}},
  };
  for (const Case& c : cases) {
    const std::optional<widgetkit::Device> device = widgetkit::deviceNamed(c.device);
    // Stops the test on a name that is not found, since the next check dereferences the optional.
    ASSERT_TRUE(device) << c.device;
    EXPECT_EQ(device->widgetSize(c.family), c.size)
        << c.device << " " << static_cast<int>(c.family);
  }
}

TEST(Surface, TheDefaultDeviceIsTheFirstKnownAndUnknownNamesFindNone) {
  EXPECT_EQ(widgetkit::defaultDevice().name, "393x852");
  EXPECT_EQ(widgetkit::knownDevices().front().name, "393x852");
  EXPECT_EQ(widgetkit::knownDevices().size(), 3u);
  EXPECT_EQ(widgetkit::knownDeviceNames(), "393x852, 430x932, 375x667");
  // Names match exactly: a digit off, a capital X or a leading space already finds nothing.
  for (const char* name : {"", "393x853", "393X852", " 393x852", "iPhone"})
    EXPECT_FALSE(widgetkit::deviceNamed(name)) << name;
}

TEST(Surface, HomeScreensHaveNoExtraLargeOrAccessoryFamilies) {
  for (WidgetFamily family : {WidgetFamily::systemExtraLarge, WidgetFamily::accessoryCircular,
                              WidgetFamily::accessoryRectangular, WidgetFamily::accessoryInline})
    EXPECT_FALSE(widgetkit::defaultDevice().widgetSize(family)) << static_cast<int>(family);
}

TEST(Surface, MarginsAndContainerBackgroundFollowTheSystemVersion) {
  struct Case {
    widgetkit::OperatingSystemVersion os;
    bool containerBackground;
    ui::Rect content;
  };
  const ui::Size size{338, 158};
  // From 17 on, 16 comes off every side: 338 - 2 * 16 = 306 and 158 - 2 * 16 = 126. 16.7.9 sits
  // just below the change, so high minor and patch numbers must not tip it over.
  const Case cases[] = {
      {{15, 6, 0}, false, {{0, 0}, size}},
      {{16, 7, 9}, false, {{0, 0}, size}},
      {{17, 0, 0}, true, {{16, 16}, {306, 126}}},
      {{18, 0, 0}, true, {{16, 16}, {306, 126}}},
  };
  for (const Case& c : cases) {
    const widgetkit::WidgetSurface surface = widgetkit::homeScreenSurface(size, c.os);
    EXPECT_EQ(surface.size, size);
    EXPECT_EQ(surface.bounds(), (ui::Rect{{0, 0}, size}));
    EXPECT_EQ(surface.drawsContainerBackground, c.containerBackground) << c.os.majorVersion;
    EXPECT_EQ(surface.contentRect(), c.content) << c.os.majorVersion;
  }
}

TEST(Surface, ClipIsARoundedOutlineOfTheWholeWidget) {
  const widgetkit::WidgetSurface surface = widgetkit::homeScreenSurface({158, 158}, {17, 0, 0});
  EXPECT_EQ(surface.cornerRadius, 22);
  const ui::Path clip = surface.clipPath();
  EXPECT_EQ(clip.boundingRect(), surface.bounds());
  // Curved corners: the outline never passes through the widget's corner points.
  for (const ui::Path::Element& element : clip.elements()) {
    // A corner needs both coordinates at 0 or 158; a line ending at (22, 0) has only one there and
    // passes.
    if (const auto* line = std::get_if<ui::Path::LineTo>(&element)) {
      EXPECT_FALSE((line->to.x == 0 || line->to.x == 158) &&
                   (line->to.y == 0 || line->to.y == 158));
    }
  }
  // At least one curve for each corner; more are accepted, so a corner may consist of several.
  EXPECT_GE(
      std::count_if(clip.elements().begin(), clip.elements().end(),
                    [](const auto& e) { return std::holds_alternative<ui::Path::CurveTo>(e); }),
      4);
}

}  // namespace
