/*
 * Checks the symbols that stand for a state: the two-colour sun, the umbrella or calendar icon,
 * and the header's title and icon. The state icon is a nested optional around a conditional, and
 * the tests compare its printed form so that the level at which it is empty counts, not just that
 * nothing is drawn.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using viewtree::describe;

namespace {

// The first palette colour is a fixed orange and the second follows the colour scheme, so light
// and dark are both needed. The size passed in affects the font only.
TEST(StateArt, sunInPaletteLayersHiddenFromAccessibility) {
  struct Case {
    ColorScheme scheme;
    double size;
    const char* expected;
  } cases[] = {
      {ColorScheme::light, 26,
       "Image(\"sun.horizon.fill\").font(system(26, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.86,0.35,0.42)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true)"},
      {ColorScheme::dark, 44,
       "Image(\"sun.horizon.fill\").font(system(44, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.96,0.55,0.62)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(fixtures::entryView(fixtures::noData(), c.scheme).stateArt(c.size)),
              c.expected);
}

// The two kinds of nothing stay distinct: no fresh data is an absent outer optional, fresh
// data without vacation or an empty schedule an absent inner one.
TEST(StateArt, stateIconShapeFollowsTheDisplayStateTests) {
  // Conditional index 0 is the umbrella and index 1 the calendar, so swapping the branches fails
  // even if the same images are drawn.
  const char* umbrella =
      "Optional(Optional(Conditional[0](Image(\"beach.umbrella.fill\").font(title3)"
      ".foregroundStyle(rgb(0.2,0.65,0.85)).frame(maxWidth=inf, alignment=center))))";
  const char* calendar =
      "Optional(Optional(Conditional[1](Image(\"calendar.badge.minus\").font(title3)"
      ".foregroundStyle(rgb(0.1,0.73,0.61)).frame(maxWidth=inf, alignment=center))))";
  // A vacation entry with just hasData switched off. Total 0 and vacation would each give an icon,
  // so an empty outer optional shows that missing data is tested first.
  VelchoresEntry noDataOnVacation = fixtures::vacation(0, 0, 0);
  noDataOnVacation.hasData = false;
  // Vacation wins over a total of 0, giving the umbrella. The calendar needs a total of exactly 0:
  // 3 still to do does not prevent it, and a total of -3 does not bring it up.
  struct Case {
    const char* name;
    VelchoresEntry entry;
    const char* expected;
  } cases[] = {
      {"no data", fixtures::noData(), "Optional()"},
      {"no data, fresh, on vacation", noDataOnVacation, "Optional()"},
      {"stale on vacation",
       [] {
         VelchoresEntry e = fixtures::vacation();
         e.isFresh = false;
         return e;
       }(),
       "Optional()"},
      {"vacation with total 0", fixtures::vacation(0, 0, 0), umbrella},
      {"vacation with tasks", fixtures::vacation(), umbrella},
      {"nothing scheduled, todo 3", fixtures::fresh(3, 0, 2), calendar},
      {"negative total", fixtures::fresh(0, -3, 0), "Optional(Optional())"},
      {"all done", fixtures::fresh(0, 5, 5), "Optional(Optional())"},
      {"not started", fixtures::fresh(5, 5, 0), "Optional(Optional())"},
      {"in progress", fixtures::sample(), "Optional(Optional())"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(fixtures::entryView(c.entry).stateIcon(ui::Font::title3)), c.expected)
        << c.name;
}

TEST(StateArt, largeStateIconIsTheStateIconAtSystemSize44) {
  const char* expected =
      "Optional(Optional(Conditional[1](Image(\"calendar.badge.minus\")"
      ".font(system(44, regular, default)).foregroundStyle(rgb(0.1,0.73,0.61))"
      ".frame(maxWidth=inf, alignment=center))))";
  // The three entries cover the three shapes in turn: an icon, no fresh data, and fresh data
  // without an icon.
  EXPECT_EQ(describe(fixtures::entryView(fixtures::fresh(0, 0, 0)).largeStateIcon()), expected);
  EXPECT_EQ(describe(fixtures::entryView(fixtures::stale()).largeStateIcon()), "Optional()");
  EXPECT_EQ(describe(fixtures::entryView(fixtures::sample()).largeStateIcon()),
            "Optional(Optional())");
}

// Uses an empty string, one that looks like a table key and one with format characters, which
// would show up if the label were looked up or formatted.
TEST(StateArt, headerLabelShowsTheTodayLabelVerbatim) {
  for (const char* today : {"Today", "", "widget.gallery_name", "%@ %n 100%"}) {
    VelchoresEntry entry = fixtures::sample();
    entry.labels.today = today;
    const VelchoresWidgetEntryView view = fixtures::entryView(entry);
    // Compares whole Text values, since textString() returns the same characters for a key as for
    // verbatim text and would miss the difference.
    EXPECT_EQ(view.headerTitle(), ui::Text(std::string(today)));
    EXPECT_EQ(describe(view.headerIcon()), "Image(\"calendar\")");
  }
}

}  // namespace
