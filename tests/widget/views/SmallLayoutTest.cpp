/*
 * Checks which panel the small layout picks for an entry and what that panel draws. The layout is
 * a tuple of four elements, of which index 2 is the conditional holding the panel and index 3 a
 * spacer, and the tests reach into it by these positions. One test covers the choice of branch
 * with the drawn texts and symbols, another the exact tree of the simpler panels, and the last the
 * ring and chip shown while tasks are in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "ViewTree.h"

using ui::ColorScheme;
using viewtree::describe;
using Strings = std::vector<std::string>;

namespace {

using fixtures::named;

// Goes into entries whose counters disagree with it, such as a total of 0, which shows that the
// counters and flags choose the panel and the list does not.
const std::vector<VelchoreItem> tasks = {{"A", true}, {"B", false}, {"C", false}};

// Picks one element by position without flattening, so an empty optional still takes up an index.
// An index past the end throws from at() instead of reading out of bounds.
ui::View element(const ui::View& tuple, std::size_t index) {
  return viewtree::as<ui::TupleNode>(tuple).elements.at(index);
}

// The small family never shows rows, whatever the list holds: every entry carries tasks.
TEST(SmallLayout, onePanelPerStateInDeclarationOrder) {
  // The branch numbers give the precedence of the states. Total 0 means nothing scheduled even
  // with 3 to do, and 0 to do means all done even with 1 of 3 done. The negative total also has 0
  // to do but lands in branch 6, so all done needs a positive total.
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::size_t branch;
    Strings texts;
    Strings symbols;
  } cases[] = {
      {"no data",
       named(fixtures::noData()),
       0,
       {"today", "openApp", "toSyncTasks"},
       {"calendar", "sun.horizon.fill"}},
      {"vacation with tasks",
       named(fixtures::vacation(5, 8, 3, tasks)),
       2,
       {"today", "vacationTitle", "vacationSubtitle"},
       {"beach.umbrella.fill", "calendar"}},
      {"stale on vacation",
       [] {
         // Both conditions hold here, vacation and not fresh. Branch 1 is expected, so staleness
         // is tested before vacation, and the umbrella is missing from the symbols too.
         VelchoresEntry e = named(fixtures::vacation(5, 8, 3, tasks));
         e.isFresh = false;
         return e;
       }(),
       1,
       {"today", "\u2014", "openAppForToday"},
       {"calendar", "sun.horizon.fill"}},
      {"nothing scheduled",
       named(fixtures::fresh(3, 0, 2, tasks)),
       3,
       {"today", "noTasksTitle", "noTasksSubtitle"},
       {"calendar.badge.minus", "calendar"}},
      {"all done",
       named(fixtures::fresh(0, 3, 1, tasks)),
       4,
       {"today", "allDoneTitle", "allDoneSubtitle"},
       {"calendar"}},
      {"not started",
       named(fixtures::fresh(3, 3, 0, tasks)),
       5,
       {"today", "notStartedTitle", "notStartedSubtitle"},
       {"calendar", "sun.horizon.fill"}},
      {"in progress",
       named(fixtures::fresh(2, 3, 1, tasks)),
       6,
       {"today", "%lld", "doneLabel", "estimateChip"},
       {"calendar", "clock"}},
      {"negative total",
       named(fixtures::fresh(0, -3, 3, tasks)),
       6,
       {"today", "%lld", "doneLabel", "estimateChip"},
       {"calendar", "clock"}},
  };
  for (const Case& c : cases) {
    const ui::View layout = fixtures::entryView(c.entry).smallLayout();
    // Stops the test on a wrong count, because the lines below index elements 2 and 3.
    ASSERT_EQ(viewtree::as<ui::TupleNode>(layout).elements.size(), 4u) << c.name;
    EXPECT_EQ(viewtree::as<ui::ConditionalNode>(element(layout, 2)).branch, c.branch) << c.name;
    EXPECT_EQ(describe(element(layout, 3)), "Spacer(min=0)") << c.name;
    // Texts and symbols come in tree order, so the umbrella listed before the calendar means that
    // the state icon precedes the header. The count appears as its bare key, %lld, because texts()
    // leaves out a key's arguments.
    EXPECT_EQ(viewtree::texts(layout), c.texts) << c.name;
    EXPECT_EQ(viewtree::symbols(layout), c.symbols) << c.name;
  }
}

// The colour scheme changes the accent alone; the 0.9 opacity, the font and the frame are the same
// in light and dark.
TEST(SmallLayout, headerIsTheTodayLabelCentred) {
  struct Case {
    ColorScheme scheme;
    const char* accent;
  } cases[] = {{ColorScheme::light, "rgb(0.86,0.35,0.42)@0.9"},
               {ColorScheme::dark, "rgb(0.96,0.55,0.62)@0.9"}};
  for (const Case& c : cases)
    EXPECT_EQ(describe(fixtures::entryView(fixtures::noData(), c.scheme).smallHeader()),
              std::string("Label(Text(\"Today\"), Image(\"calendar\")).font(caption.semibold)"
                          ".foregroundStyle(") +
                  c.accent + ").frame(maxWidth=inf, alignment=center)");
}

// No data and stale add no stack: their three elements are children of the container, 15
// apart; the other panels bring their own stack.
TEST(SmallLayout, panels) {
  // The sun is drawn at size 26 without data but at 24 when stale or not started, and only the
  // first two carry bottom padding; the last has top padding inside its stack. Line limits and
  // scale factors differ between panels as well, so each expected string is written out in full.
  struct Case {
    const char* name;
    VelchoresEntry entry;
    ColorScheme scheme;
    const char* expected;
  } cases[] = {
      {"no data", named(fixtures::noData()), ColorScheme::light,
       "Tuple{Image(\"sun.horizon.fill\").font(system(26, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.86,0.35,0.42)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 2); "
       "Text(\"openApp\" font=caption.semibold).foregroundStyle(secondary); "
       "Text(\"toSyncTasks\" font=caption2).foregroundStyle(tertiary)}"},
      {"stale", named(fixtures::stale()), ColorScheme::dark,
       "Tuple{Image(\"sun.horizon.fill\").font(system(24, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.96,0.55,0.62)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 2); "
       "Text(key:\"\u2014\" font=system(22, bold, rounded))"
       ".foregroundStyle(rgb(0.96,0.55,0.62)@0.55).frame(maxWidth=inf, alignment=center); "
       "Text(\"openAppForToday\" font=caption2).foregroundStyle(secondary).lineLimit(4)"
       ".minimumScaleFactor(0.88).fixedSize(false, true)}"},
      {"vacation", named(fixtures::vacation()), ColorScheme::light,
       "VStack(leading, 8){Tuple{"
       "Text(\"vacationTitle\" font=caption.bold).foregroundStyle(primary).lineLimit(3)"
       ".minimumScaleFactor(0.85); "
       "Text(\"vacationSubtitle\" font=caption2).foregroundStyle(secondary).lineLimit(4)"
       ".minimumScaleFactor(0.88)}}"},
      {"nothing scheduled", named(fixtures::fresh(0, 0, 0)), ColorScheme::light,
       "VStack(leading, 8){Tuple{"
       "Text(\"noTasksTitle\" font=subheadline.bold).foregroundStyle(rgb(0.1,0.73,0.61))"
       ".lineLimit(3).minimumScaleFactor(0.85); "
       "Text(\"noTasksSubtitle\" font=caption2).foregroundStyle(secondary).lineLimit(4)"
       ".minimumScaleFactor(0.88)}}"},
      {"all done, no badge", named(fixtures::fresh(0, 5, 5)), ColorScheme::light,
       "VStack(leading, 8){Tuple{"
       "Text(\"allDoneTitle\" font=caption.bold).foregroundStyle(primary).lineLimit(2)"
       ".minimumScaleFactor(0.85); "
       "Text(\"allDoneSubtitle\" font=caption2).foregroundStyle(secondary).lineLimit(3)"
       ".minimumScaleFactor(0.88)}}"},
      {"not started", named(fixtures::fresh(5, 5, 0)), ColorScheme::dark,
       "VStack(leading, 8){Tuple{"
       "Text(\"notStartedTitle\" font=caption.bold).foregroundStyle(primary).lineLimit(4)"
       ".minimumScaleFactor(0.85).fixedSize(false, true); "
       "Text(\"notStartedSubtitle\" font=caption2).foregroundStyle(secondary).lineLimit(5)"
       ".minimumScaleFactor(0.88).fixedSize(false, true); "
       "Image(\"sun.horizon.fill\").font(system(24, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.96,0.55,0.62)@0.35)"
       ".frame(maxWidth=inf, alignment=center).padding(top, 2)}}"},
  };
  // Only the content of the conditional is compared, so a failure here points at the panel itself
  // and not at the choice of branch, the header or the spacer.
  for (const Case& c : cases) {
    const ui::View layout = fixtures::entryView(c.entry, c.scheme).smallLayout();
    EXPECT_EQ(describe(viewtree::as<ui::ConditionalNode>(element(layout, 2)).content), c.expected)
        << c.name;
  }
}

// The ring's fraction is the entry's done fraction, unclamped; the chip needs only a text,
// not a positive total.
TEST(SmallLayout, tasksLeftBlockIsTheRingAndTheOptionalChip) {
  // The fraction is done over total: 3 of 8 gives 0.375 and 6 of 4 gives 1.5. With a total of -3
  // and 3 done the expected value is 3, as if divided by 1, and not -1. An estimate made of
  // whitespace counts as no text and yields no chip.
  struct Case {
    const char* name;
    VelchoresEntry entry;
    double fraction;
    const char* chip;
  } cases[] = {
      {"sample, no estimate", fixtures::sample(), 0.375, "Optional()"},
      {"blank estimate", fixtures::withEstimate(fixtures::sample(), " \n\t"), 0.375, "Optional()"},
      {"padded estimate", fixtures::withEstimate(fixtures::fresh(1, 4, 6), "\n 25 min "), 1.5,
       "Optional(HStack(center, 4){Tuple{Image(\"clock\")"},
      {"negative total", fixtures::withEstimate(fixtures::fresh(0, -3, 3), "25 min"), 3,
       "Optional(HStack(center, 4){Tuple{Image(\"clock\")"},
      {"negative total, none done", fixtures::fresh(0, -3, 0), 0, "Optional()"},
  };
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry);
    const ui::View layout = view.smallLayout();
    const ui::View panel = viewtree::as<ui::ConditionalNode>(element(layout, 2)).content;
    // The 20 characters reach just past the opening brace, which fixes the stack's alignment and
    // its spacing of 14 but leaves the children to the checks below.
    EXPECT_EQ(describe(viewtree::peel(panel).base).substr(0, 20), "VStack(center, 14){T") << c.name;
    EXPECT_EQ(viewtree::modifierNames(panel), Strings{"frame"}) << c.name;
    const ui::View block = view.smallTasksLeftBlock();
    // The expected ring is built by the view under test itself, so this checks the arguments 5.5,
    // 68 and the fraction; the ring's own tree is pinned in the ProgressRing tests.
    EXPECT_EQ(describe(element(block, 0)),
              "ZStack(center){" + describe(view.progressRing(5.5, 68, c.fraction)) + "}")
        << c.name;
    // A prefix is enough. With a chip present, its content would follow the opening bracket, so
    // the text cannot begin with an empty pair of brackets.
    EXPECT_EQ(describe(element(block, 1)).substr(0, std::string(c.chip).size()), c.chip) << c.name;
  }
  // The newline and spaces around the estimate must be gone before it reaches the chip, which is
  // why the expected chip is built from the bare text.
  const VelchoresWidgetEntryView view =
      fixtures::entryView(fixtures::withEstimate(fixtures::sample(), "\n 25 min "));
  EXPECT_EQ(
      describe(element(view.smallTasksLeftBlock(), 1)),
      "Optional(" +
          describe(view.estimateChipView(
              "25 min", ui::Font::system(10, ui::Font::Weight::bold, ui::Font::Design::rounded))) +
          ")");
}

}  // namespace
