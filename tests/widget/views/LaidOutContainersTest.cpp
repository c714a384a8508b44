#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "LaidOut.h"
#include "layout/LayoutTree.h"

using ui::ColorScheme;
using widgetkit::WidgetFamily;

namespace {

constexpr ui::Size roomy{420, 640};

// The container stack: the entry view's first stack, inside its paddings and frame.
const ui::LayoutNode& containerStack(const ui::LayoutTree& tree) {
  return laidout::first(tree.root, "VStack");
}

// Each family's stack is inset by its paddings from the space given to the entry view and
// lays its children out at its spacing; an unexpected family gets the small container. The
// medium container's 42 points above and below are three times its 14 at the sides.
TEST(LaidOutContainers, paddingsAndSpacing) {
  struct Case {
    const char* name;
    WidgetFamily family;
    VelchoresEntry entry;
    double top, side, spacing;
    bool fillsHeight;  // ends in something that takes the remaining height
  } cases[] = {
      {"small", WidgetFamily::systemSmall, fixtures::noData(), 12, 12, 15, true},
      {"small in progress", WidgetFamily::systemSmall,
       fixtures::withEstimate(fixtures::sample(), "25 min"), 12, 12, 15, true},
      {"extra large draws small", WidgetFamily::systemExtraLarge, fixtures::noData(), 12, 12, 15,
       true},
      {"accessory draws small", WidgetFamily::accessoryRectangular, fixtures::stale(), 12, 12, 15,
       true},
      {"medium", WidgetFamily::systemMedium, fixtures::noData(), 42, 14, 11, false},
      {"medium in progress", WidgetFamily::systemMedium, fixtures::sample(), 42, 14, 11, false},
      {"large", WidgetFamily::systemLarge, fixtures::noData(), 18, 18, 14, true},
      {"large in progress", WidgetFamily::systemLarge, fixtures::sample(), 18, 18, 14, true},
  };
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    for (const Case& c : cases) {
      const ui::LayoutTree tree = laidout::entryView(c.entry, c.family, roomy, scheme);
      EXPECT_EQ(tree.root.frame, (ui::Rect{{0, 0}, roomy})) << c.name;
      const ui::LayoutNode& stack = containerStack(tree);
      const ui::Rect inset = stack.contentFrame;
      EXPECT_EQ(inset.minX(), c.side) << c.name;
      EXPECT_EQ(inset.minY(), c.top) << c.name;
      EXPECT_EQ(inset.size.width, roomy.width - 2 * c.side) << c.name;
      if (c.fillsHeight) {
        EXPECT_EQ(inset.maxY(), roomy.height - c.top) << c.name;
      }
      const std::vector<const ui::LayoutNode*> items = laidout::stackItems(stack);
      ASSERT_GE(items.size(), 2u) << c.name;
      EXPECT_EQ(items.front()->frame.minY(), c.top) << c.name;
      for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_NEAR(items[i]->frame.minY() - items[i - 1]->frame.maxY(), c.spacing, 1e-9)
            << c.name << ", item " << i << " (" << items[i]->type << ")";
      for (const ui::LayoutNode* item : items) {
        if (item->frame.size.width < inset.size.width) {
          EXPECT_EQ(item->frame.minX(), inset.minX()) << c.name << ": leading alignment";
        }
      }
    }
  }
}

// The panels of no data and stale are the container's own children; the other small panels
// bring a stack of their own (8 apart; the in-progress one centred, 14 apart).
TEST(LaidOutContainers, smallPanelStacks) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::size_t containerItems;  // icon (when shown), header, panel items, spacer
    std::optional<double> panelSpacing;
  } cases[] = {
      {"no data", fixtures::noData(), 5, std::nullopt},
      {"stale", fixtures::stale(), 5, std::nullopt},
      {"vacation", fixtures::vacation(), 4, 8},
      {"all done", fixtures::fresh(0, 5, 5), 3, 8},
      {"not started", fixtures::fresh(5, 5, 0), 3, 8},
      {"in progress with chip", fixtures::withEstimate(fixtures::sample(), "25 min"), 3, 14},
  };
  for (const Case& c : cases) {
    const ui::LayoutTree tree = laidout::entryView(c.entry, WidgetFamily::systemSmall, roomy);
    const std::vector<const ui::LayoutNode*> items = laidout::stackItems(containerStack(tree));
    ASSERT_EQ(items.size(), c.containerItems) << c.name;
    if (!c.panelSpacing) continue;
    const ui::LayoutNode& panel = *items[items.size() - 2];
    ASSERT_EQ(panel.type, "VStack") << c.name;
    const std::vector<const ui::LayoutNode*> inner = laidout::stackItems(panel);
    ASSERT_EQ(inner.size(), c.name == std::string("not started") ? 3u : 2u) << c.name;
    for (std::size_t i = 1; i < inner.size(); ++i)
      EXPECT_NEAR(inner[i]->frame.minY() - inner[i - 1]->frame.maxY(), *c.panelSpacing, 1e-9)
          << c.name;
  }
  // In progress: the ring and the chip are centred in the full width.
  const ui::LayoutTree tree = laidout::entryView(
      fixtures::withEstimate(fixtures::sample(), "25 min"), WidgetFamily::systemSmall, roomy);
  const double centre = roomy.width / 2;
  EXPECT_NEAR(laidout::first(tree.root, "Circle").contentFrame.midX(), centre, 1e-9);
  EXPECT_NEAR(laidout::first(tree.root, "Capsule").frame.midX(), centre, 1e-9);
}

// From 17.0 on the background is the container background, drawn by the host under the whole
// widget, and the entry view fills the content rectangle; before, the root's own stack holds
// the background under the entry view, and both fill the widget.
TEST(LaidOutContainers, rootBranches) {
  struct Case {
    const char* os;
    WidgetFamily family;
    bool containerBackground;
  } cases[] = {
      {"17.0", WidgetFamily::systemSmall, true},
      {"18.0", WidgetFamily::systemLarge, true},
      {"16.4", WidgetFamily::systemLarge, false},
      {"15.6", WidgetFamily::systemSmall, false},
  };
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    for (const Case& c : cases) {
      const widgetkit::DrawnWidget drawn =
          laidout::drawn(fixtures::noData(), c.family, scheme, c.os);
      const ui::Rect content = drawn.content.bounds;
      const std::optional<ui::ContainerBackground> background =
          ui::containerBackground(drawn.content);
      const std::vector<const ui::LayoutNode*> gradients =
          laidout::ofType(drawn.content.root, "LinearGradient");
      const ui::LayoutNode& entryView =
          laidout::first(drawn.content.root, "VelchoresWidgetEntryView");
      // Framed to fill, anchored top-leading; content taller than the widget (the small
      // no-data panel on 17.0) stays centred on the content rectangle, as hosting does.
      EXPECT_EQ(entryView.frame.size.width, content.size.width) << c.os;
      EXPECT_GE(entryView.frame.size.height, content.size.height) << c.os;
      EXPECT_NEAR(entryView.frame.midY(), content.midY(), 1e-9) << c.os;
      if (c.family == WidgetFamily::systemLarge) {
        EXPECT_EQ(entryView.frame, content) << c.os;
      }
      if (c.containerBackground) {
        ASSERT_TRUE(background.has_value()) << c.os;
        EXPECT_EQ(background->alignment, ui::Alignment::center);
        EXPECT_EQ(background->environment.colorScheme, scheme);
        EXPECT_TRUE(gradients.empty()) << "the host draws it, not the content";
        EXPECT_EQ(
            content,
            (ui::Rect{{16, 16}, {drawn.picture.size.width - 32, drawn.picture.size.height - 32}}));
      } else {
        EXPECT_FALSE(background.has_value()) << c.os;
        ASSERT_EQ(gradients.size(), 1u) << c.os;
        EXPECT_EQ(gradients[0]->frame, (ui::Rect{{0, 0}, drawn.picture.size})) << c.os;
        EXPECT_EQ(content, (ui::Rect{{0, 0}, drawn.picture.size}));
        // The background is the bottom layer: drawn before any text.
        const std::vector<const ui::LayoutNode*> all = laidout::nodes(drawn.content.root);
        const auto at = [&](const ui::LayoutNode* n) {
          return std::find(all.begin(), all.end(), n) - all.begin();
        };
        EXPECT_LT(at(gradients[0]), at(&laidout::first(drawn.content.root, "Text")));
      }
    }
  }
}

}  // namespace
