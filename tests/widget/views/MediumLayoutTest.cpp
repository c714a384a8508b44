/*
 * Checks the medium widget layout as a view tree, going from fixture entry to entry view to
 * description. Like the large one it is a tuple of three, with the header row at index 1 and the
 * conditional panel at index 2, and its branches have the same numbers. It differs in what the
 * parts hold: the estimate chip sits in the header, and the list stops at two tasks without a
 * caption for the rest. The tests take whole layouts first, then the header, its chip, the task
 * list and the panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "ViewTree.h"
#include "views/Palette.h"

using ui::ColorScheme;
using viewtree::describe;
using Strings = std::vector<std::string>;

namespace {

using fixtures::named;

// Ordered: B and C (open, stored order), then A (done).
const std::vector<VelchoreItem> tasks = {{"A", true}, {"B", false}, {"C", false}};

// An index past the end throws from at(), which fails the test instead of reading beyond the
// tuple.
ui::View element(const ui::View& tuple, std::size_t index) {
  return viewtree::as<ui::TupleNode>(tuple).elements.at(index);
}

// Drops the conditional around the panel and keeps the chosen content. The branch number is
// checked separately in the first test.
ui::View panelOf(const ui::View& layout) {
  return viewtree::as<ui::ConditionalNode>(element(layout, 2)).content;
}

TEST(MediumLayout, onePanelPerStateInDeclarationOrder) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::size_t branch;
    // Collected in layout order over all three elements. In progress, the chip's text therefore
    // comes before "countLeft", since the header precedes the panel; in the large layout the chip
    // follows the count.
    Strings texts;
    Strings symbols;
  } cases[] = {
      {"no data",
       named(fixtures::noData()),
       0,
       {"today", "openAppLoadPlan"},
       {"calendar", "sun.horizon.fill"}},
      {"stale on vacation with tasks",
       [] {
         // Fits the stale and the vacation state at once, to pin that stale is decided first and
         // that no task is listed.
         VelchoresEntry e = named(fixtures::vacation(5, 8, 3, tasks));
         e.isFresh = false;
         return e;
       }(),
       1,
       {"today", "\u2014", "openAppRefresh"},
       {"calendar", "sun.horizon.fill"}},
      {"vacation with tasks",
       named(fixtures::vacation(5, 8, 3, tasks)),
       2,
       {"today", "vacationTitle", "vacationSubtitle", "B", "C"},
       {"beach.umbrella.fill", "calendar", "circle", "circle"}},
      {"vacation, first two done",
       named(fixtures::vacation(0, 0, 0, fixtures::numberedTasks(5, 2))),
       2,
       {"today", "vacationTitle", "vacationSubtitle", "T3", "T4"},
       {"beach.umbrella.fill", "calendar", "circle", "circle"}},
      {"vacation without tasks",
       named(fixtures::vacation()),
       2,
       {"today", "vacationTitle", "vacationSubtitle"},
       {"beach.umbrella.fill", "calendar"}},
      {"nothing scheduled with tasks",
       named(fixtures::fresh(3, 0, 2, tasks)),
       3,
       {"today", "noTasksTitle", "noTasksSubtitle"},
       {"calendar.badge.minus", "calendar"}},
      {"all done with open tasks",
       named(fixtures::fresh(0, 3, 1, tasks)),
       4,
       {"today", "allDoneTitle", "allDoneSubtitle"},
       {"calendar", "checkmark"}},
      {"not started",
       named(fixtures::fresh(3, 3, 0, tasks)),
       5,
       {"today", "notStartedTitle", "notStartedSubtitle", "B", "C"},
       {"calendar", "sun.horizon.fill", "circle", "circle"}},
      {"in progress",
       named(fixtures::fresh(2, 3, 1, tasks)),
       6,
       {"today", "estimateChip", "countLeft", "B", "C"},
       {"calendar", "clock", "circle", "circle"}},
      {"in progress, one task",
       named(fixtures::fresh(2, 3, 1, {{"A", true}})),
       6,
       {"today", "estimateChip", "countLeft", "A"},
       {"calendar", "clock", "checkmark.circle.fill"}},
      {"in progress, no tasks",
       named(fixtures::fresh(2, 3, 1)),
       6,
       {"today", "estimateChip", "countLeft"},
       {"calendar", "clock"}},
      {"negative total: no chip",
       named(fixtures::fresh(0, -3, 0, tasks)),
       6,
       {"today", "countLeft", "B", "C"},
       {"calendar", "circle", "circle"}},
  };
  for (const Case& c : cases) {
    const ui::View layout = fixtures::entryView(c.entry).mediumLayout();
    // Stops the test before the next line looks up index 2 in a layout of another size.
    ASSERT_EQ(viewtree::as<ui::TupleNode>(layout).elements.size(), 3u) << c.name;
    EXPECT_EQ(viewtree::as<ui::ConditionalNode>(element(layout, 2)).branch, c.branch) << c.name;
    EXPECT_EQ(viewtree::texts(layout), c.texts) << c.name;
    EXPECT_EQ(viewtree::symbols(layout), c.symbols) << c.name;
  }
}

// The accent follows the colour scheme and is drawn at 0.9 opacity in both. The entry has no data,
// so the chip's place is an empty Optional and the rest of the row can be compared literally.
TEST(MediumLayout, headerRow) {
  struct Case {
    ColorScheme scheme;
    const char* accent;
  } cases[] = {{ColorScheme::light, "rgb(0.86,0.35,0.42)@0.9"},
               {ColorScheme::dark, "rgb(0.96,0.55,0.62)@0.9"}};
  for (const Case& c : cases)
    EXPECT_EQ(
        describe(element(fixtures::entryView(fixtures::noData(), c.scheme).mediumLayout(), 1)),
        std::string("HStack(center, 6){Tuple{Label(Text(\"Today\"), Image(\"calendar\"))"
                    ".font(footnote.semibold).foregroundStyle(") +
            c.accent + "); Spacer(min=4); Optional()}}");
}

// One kind of nothing for every failed test, in the order of the display state's tests; the
// chip shows only in progress with a total of at least 1 and a text.
TEST(MediumLayout, headerChipGate) {
  // Gives an entry a text that is valid once trimmed. With it, a missing chip in the cases below
  // can only come from the display state, not from an absent estimate.
  auto estimate = [](VelchoresEntry entry) {
    return fixtures::withEstimate(std::move(entry), " 25 min\n");
  };
  // Fresh and with the sample's counts, so hasData is the one thing that hides the chip.
  VelchoresEntry noDataButFresh = estimate(fixtures::sample());
  noDataButFresh.hasData = false;
  struct Case {
    const char* name;
    VelchoresEntry entry;
    bool shows;
  } cases[] = {
      {"no data", noDataButFresh, false},
      {"stale", estimate(fixtures::stale()), false},
      {"vacation", estimate(fixtures::vacation()), false},
      {"total 0", estimate(fixtures::fresh(3, 0, 2)), false},
      {"negative total", estimate(fixtures::fresh(2, -3, 1)), false},
      {"todo 0", estimate(fixtures::fresh(0, 5, 3)), false},
      {"done 0", estimate(fixtures::fresh(5, 5, 0)), false},
      {"in progress, no text", fixtures::sample(), false},
      {"in progress, blank text", fixtures::withEstimate(fixtures::sample(), " \t\n"), false},
      {"in progress", estimate(fixtures::sample()), true},
      {"in progress, negative todo", estimate(fixtures::fresh(-2, 5, 1)), true},
      {"more done than scheduled", estimate(fixtures::fresh(1, 4, 6)), true},
  };
  const ui::Font font = ui::Font::system(10, ui::Font::Weight::bold, ui::Font::Design::rounded);
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry);
    // The text expected is the trimmed "25 min", although the entries hold it with a leading space
    // and a line break. The chip is described by the same view, which leaves the gate, the
    // trimming and the font to be checked.
    EXPECT_EQ(describe(view.mediumHeaderChip()),
              c.shows ? "Optional(" + describe(view.estimateChipView("25 min", font)) + ")"
                      : "Optional()")
        << c.name;
  }
}

// The limit is an upper bound: 5 with three tasks gives three rows. No tasks, a limit of 0 and a
// negative limit all give an empty Optional, so neither the stack nor its top padding is left
// behind. Open tasks come first, hence B and C under a limit of 2, with A only when all three fit.
TEST(MediumLayout, taskList) {
  struct Case {
    const char* name;
    std::vector<VelchoreItem> tasks;
    // Signed, so that a negative limit can be passed and must act like 0.
    std::int64_t limit;
    const char* expected;
    Strings texts;
  } cases[] = {
      {"two of three",
       tasks,
       2,
       "Optional(VStack(leading, 6){ForEach[0,1]{TaskRowView; TaskRowView}}.padding(top, 4))",
       {"B", "C"}},
      {"fewer than the limit",
       tasks,
       5,
       "Optional(VStack(leading, 6){ForEach[0,1,2]{TaskRowView; TaskRowView; TaskRowView}}"
       ".padding(top, 4))",
       {"B", "C", "A"}},
      {"no tasks", {}, 2, "Optional()", {}},
      {"limit 0", tasks, 0, "Optional()", {}},
      {"negative limit", tasks, -1, "Optional()", {}},
      // Rows are identified by position, so equal tasks stay two rows.
      {"same title twice",
       {{"Dust", false}, {"Dust", false}},
       2,
       "Optional(VStack(leading, 6){ForEach[0,1]{TaskRowView; TaskRowView}}.padding(top, 4))",
       {"Dust", "Dust"}},
  };
  for (const Case& c : cases) {
    // The entry is in progress, but the list is called directly, so only the tasks and the limit
    // vary.
    const ui::View list =
        fixtures::entryView(fixtures::fresh(2, 3, 1, c.tasks)).mediumTaskList(c.limit);
    EXPECT_EQ(describe(list), c.expected) << c.name;
    // The description names the rows without their titles; the texts show which tasks they hold
    // and in what order.
    EXPECT_EQ(viewtree::texts(list), c.texts) << c.name;
  }
}

// Panels that can be written out in full. The bar is squeezed to 0.82 of its height, which the
// large layout does not do. Its values are not clamped to the total, so 6 of 4 stays, while a
// total of -3 is raised to 1. The closing Optional() is the task list, empty because these entries
// have no tasks, and no spacer follows it.
TEST(MediumLayout, panels) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    ColorScheme scheme;
    std::string expected;
  } cases[] = {
      {"no data", named(fixtures::noData()), ColorScheme::light,
       "Tuple{Image(\"sun.horizon.fill\").font(system(34, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.86,0.35,0.42)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 4); "
       "Text(\"openAppLoadPlan\" font=footnote).foregroundStyle(secondary)}"},
      {"stale: the dash has no frame", named(fixtures::stale()), ColorScheme::dark,
       "Tuple{Image(\"sun.horizon.fill\").font(system(32, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.96,0.55,0.62)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 4); "
       "Text(key:\"\u2014\" font=system(20, bold, rounded))"
       ".foregroundStyle(rgb(0.96,0.55,0.62)@0.55); "
       "Text(\"openAppRefresh\" font=footnote).foregroundStyle(secondary)}"},
      {"in progress", named(fixtures::fresh(5, 8, 3)), ColorScheme::light,
       "Tuple{Text(\"countLeft\" font=system(16, semibold, rounded)).foregroundStyle(primary)"
       ".minimumScaleFactor(0.85).lineLimit(2); "
       "ProgressView(3 of 8).tint(rgb(0.1,0.73,0.61)).scaleEffect(1, 0.82, center); "
       "Optional()}"},
      {"in progress, unclamped", named(fixtures::fresh(1, 4, 6)), ColorScheme::light,
       "Tuple{Text(\"countLeft\" font=system(16, semibold, rounded)).foregroundStyle(primary)"
       ".minimumScaleFactor(0.85).lineLimit(2); "
       "ProgressView(6 of 4).tint(rgb(0.1,0.73,0.61)).scaleEffect(1, 0.82, center); "
       "Optional()}"},
      {"in progress, negative total", named(fixtures::fresh(0, -3, 0)), ColorScheme::light,
       "Tuple{Text(\"countLeft\" font=system(16, semibold, rounded)).foregroundStyle(primary)"
       ".minimumScaleFactor(0.85).lineLimit(2); "
       "ProgressView(0 of 1).tint(rgb(0.1,0.73,0.61)).scaleEffect(1, 0.82, center); "
       "Optional()}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(panelOf(fixtures::entryView(c.entry, c.scheme).mediumLayout())), c.expected)
        << c.name;
}

// The blocks' own stacks and arguments; titleBlock gets its finished font from the layout.
TEST(MediumLayout, blockPanels) {
  // Words such as allDoneBlock are markers, replaced below by the block's real description.
  // Nothing scheduled is the bare title block and all done a bare stack: both entries have tasks,
  // yet no list follows. Vacation and not started do carry the list, empty here for want of tasks.
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::string expected;
  } cases[] = {
      {"vacation", fixtures::vacation(), "Tuple{titleBlock(vacation); Optional()}"},
      {"nothing scheduled", fixtures::fresh(0, 0, 0, tasks), "titleBlock(noTasks)"},
      {"all done", fixtures::fresh(0, 5, 5, tasks), "HStack(center, 10){allDoneBlock}"},
      {"not started", fixtures::fresh(5, 5, 0),
       "Tuple{HStack(center, 10){notStartedBlock}; Optional()}"},
  };
  using ui::Font;
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry);
    const TodayWidgetLabels& l = c.entry.labels;
    std::string expected = c.expected;
    // A marker that does not occur leaves the string alone, so each case can go through all four
    // replacements.
    auto substitute = [&](const std::string& marker, const ui::View& v) {
      if (auto at = expected.find(marker); at != std::string::npos)
        expected.replace(at, marker.size(), describe(v));
    };
    // Both title blocks use the same bold title3 and caption fonts here and differ in colour and
    // labels, whereas the large layout also gives them different title fonts.
    substitute("titleBlock(vacation)",
               view.titleBlock(l.vacationTitle, Font::title3.weight(Font::Weight::bold),
                               ui::Color::primary, l.vacationSubtitle, Font::caption));
    substitute("titleBlock(noTasks)",
               view.titleBlock(l.noTasksTitle, Font::title3.weight(Font::Weight::bold),
                               palette::teal(), l.noTasksSubtitle, Font::caption));
    // The sizes and fonts passed must equal those the layout uses, since they end up in the
    // description. Changing one in the layout means changing it here too.
    substitute("allDoneBlock", view.allDoneBlock(52, 4, Font::title3, Font::caption));
    substitute("notStartedBlock", view.notStartedBlock(38, Font::title3, Font::caption));
    EXPECT_EQ(describe(panelOf(view.mediumLayout())), expected) << c.name;
  }
}

}  // namespace
