/*
 * Checks the large widget layout as a view tree, without drawing it. Each entry comes from the
 * fixtures, goes into an entry view and comes back as a tuple of three, with the header row at
 * index 1 and the conditional panel for the display state at index 2. The first test compares
 * branch, texts and symbols of whole layouts; the later ones call the view's own builders and
 * compare description strings. Nested pieces are often described by the same view and pasted over
 * a marker word, so those comparisons pin the arguments and the surroundings, not the inside of
 * the piece.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "ViewTree.h"
#include "views/Palette.h"

using ui::ColorScheme;
using ui::Font;
using viewtree::describe;
using Strings = std::vector<std::string>;

namespace {

using fixtures::named;

// Ordered: B and C (open, stored order), then A (done).
const std::vector<VelchoreItem> tasks = {{"A", true}, {"B", false}, {"C", false}};

// at() throws on an index past the end, so a tuple that is too short ends the test with an
// exception instead of an invalid read.
ui::View element(const ui::View& tuple, std::size_t index) {
  return viewtree::as<ui::TupleNode>(tuple).elements.at(index);
}

// Returns the chosen branch alone, without its number, which is why the expected strings in the
// panels test have no outer Conditional[n].
ui::View panelOf(const ui::View& layout) {
  return viewtree::as<ui::ConditionalNode>(element(layout, 2)).content;
}

// head is taken by value, so a braced list can be passed in and the copy grown and returned. Calls
// nest: titles first, then the seven rows, then the caption.
Strings concat(Strings head, const Strings& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(LargeLayout, onePanelPerStateInDeclarationOrder) {
  // With T1 and T2 done, the order is T3 to T10, then T1 and T2. Seven rows fit, T3 to T9, which
  // leaves T10, T1 and T2 for the caption's count of 3.
  const Strings sevenOpenOfTen = {"T3", "T4", "T5", "T6", "T7", "T8", "T9"};
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::size_t branch;
    // Texts and symbols are gathered from the whole layout, header included, so each case lists
    // "today" and "calendar", and an extra or misplaced item fails the comparison.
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
         // Both stale and on vacation, with tasks as well: the stale panel must win, and neither
         // the vacation title nor a task may appear.
         VelchoresEntry e = named(fixtures::vacation(5, 8, 3, tasks));
         e.isFresh = false;
         return e;
       }(),
       1,
       {"today", "\u2014", "openAppRefresh"},
       {"calendar", "sun.horizon.fill"}},
      // The two done tasks are among the three hidden ones.
      {"vacation, ten tasks, first two done",
       named(fixtures::vacation(5, 8, 3, fixtures::numberedTasks(10, 2))), 2,
       concat(concat({"today", "vacationTitle", "vacationSubtitle"}, sevenOpenOfTen),
              {"moreTasksFmt:3"}),
       concat({"beach.umbrella.fill", "calendar"}, Strings(7, "circle"))},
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
       {"today", "notStartedTitle", "notStartedSubtitle", "B", "C", "A"},
       {"calendar", "sun.horizon.fill", "circle", "circle", "checkmark.circle.fill"}},
      {"in progress",
       named(fixtures::fresh(2, 3, 1, tasks)),
       6,
       {"today", "%lld", "doneLabel", "countLeft", "estimateChip", "B", "C", "A"},
       {"calendar", "clock", "circle", "circle", "checkmark.circle.fill"}},
      {"in progress, no tasks",
       named(fixtures::fresh(2, 3, 1)),
       6,
       {"today", "%lld", "doneLabel", "countLeft", "estimateChip"},
       {"calendar", "clock"}},
      // No ring, but the count row's chip tests no counters.
      {"negative total",
       named(fixtures::fresh(0, -3, 0, tasks)),
       6,
       {"today", "countLeft", "estimateChip", "B", "C", "A"},
       {"calendar", "clock", "circle", "circle", "checkmark.circle.fill"}},
  };
  for (const Case& c : cases) {
    const ui::View layout = fixtures::entryView(c.entry).largeLayout();
    // A wrong size leaves the test here, because the next line reads index 2.
    ASSERT_EQ(viewtree::as<ui::TupleNode>(layout).elements.size(), 3u) << c.name;
    EXPECT_EQ(viewtree::as<ui::ConditionalNode>(element(layout, 2)).branch, c.branch) << c.name;
    EXPECT_EQ(viewtree::texts(layout), c.texts) << c.name;
    EXPECT_EQ(viewtree::symbols(layout), c.symbols) << c.name;
  }
}

// Without data the ring's place is an empty Optional, so the row can be written out in full. No
// spacing is passed to the stack, unlike the medium header, which sets 6.
TEST(LargeLayout, headerRowHasTheDefaultSpacing) {
  EXPECT_EQ(describe(element(
                fixtures::entryView(fixtures::noData(), ColorScheme::dark).largeLayout(), 1)),
            "HStack(center, default){Tuple{Label(Text(\"Today\"), Image(\"calendar\"))"
            ".font(headline.semibold).foregroundStyle(rgb(0.96,0.55,0.62)@0.9); Spacer(min=8); "
            "Optional()}}");
}

// Two kinds of nothing: no element at all without fresh data or with a negative total, an
// EmptyView on vacation, with nothing scheduled, all done or not started.
TEST(LargeLayout, headerRingGate) {
  // Still fresh, with counts that would show a ring, so only the missing data can close the gate.
  VelchoresEntry noDataButFresh = fixtures::sample();
  noDataButFresh.hasData = false;
  // Opens three brackets that the cases using it must close. In "Conditional[0](EmptyView))))" the
  // first closing bracket belongs to that conditional and the other three to this prefix.
  const std::string inner = "Optional(Conditional[2](Optional(";
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::string expected;  // "ring" stands for the ring in its ZStack
  } cases[] = {
      {"no data", noDataButFresh, "Optional()"},
      {"stale", fixtures::stale(), "Optional()"},
      {"vacation", fixtures::vacation(), "Optional(Conditional[0](EmptyView))"},
      {"total 0", fixtures::fresh(3, 0, 2), "Optional(Conditional[1](EmptyView))"},
      {"negative total", fixtures::fresh(2, -3, 1), "Optional(Conditional[2](Optional()))"},
      {"todo 0", fixtures::fresh(0, 5, 3), inner + "Conditional[0](EmptyView))))"},
      {"done 0", fixtures::fresh(5, 5, 0), inner + "Conditional[1](EmptyView))))"},
      {"in progress", fixtures::sample(), inner + "Conditional[2](ring))))"},
      {"more done than scheduled", fixtures::fresh(1, 4, 6), inner + "Conditional[2](ring))))"},
  };
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry);
    std::string expected = c.expected;
    // Only the cases that show a ring contain the marker; the others are compared as written. The
    // ring's text depends on the entry's own fraction, so it is built per case.
    if (auto at = expected.find("ring"); at != std::string::npos)
      expected.replace(
          at, 4,
          "ZStack(center){" + describe(view.progressRing(7, 64, c.entry.doneFraction())) + "}");
    EXPECT_EQ(describe(view.largeHeaderRing()), expected) << c.name;
  }
  // The fraction is done over total, 6 / 4, and is not cut off at 1. The last case above therefore
  // hands 1.5 to the ring.
  EXPECT_EQ(fixtures::fresh(1, 4, 6).doneFraction(), 1.5);
}

// The chip depends on the estimate text alone. Whitespace and line breaks around it are trimmed,
// so " \n~25 min\n " is shown as "~25 min" and a text of nothing but whitespace counts as no
// estimate. The count text is the same in all four cases although their numbers differ: it comes
// from the entry's labels and is not worked out from the counts.
TEST(LargeLayout, countRow) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    std::string chip;
  } cases[] = {
      {"no estimate", fixtures::sample(), "Optional()"},
      {"blank estimate", fixtures::withEstimate(fixtures::sample(), "\t \n"), "Optional()"},
      {"padded estimate", fixtures::withEstimate(fixtures::sample(), " \n~25 min\n "), "chip"},
      {"negative total", fixtures::withEstimate(fixtures::fresh(0, -3, 0), "~25 min"), "chip"},
  };
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry);
    // "chip" stands for a present chip with the trimmed text; otherwise the case already holds the
    // literal description.
    const std::string chip =
        c.chip == "chip"
            ? "Optional(" +
                  describe(view.estimateChipView(
                      "~25 min", Font::system(11, Font::Weight::bold, Font::Design::rounded))) +
                  ")"
            : c.chip;
    EXPECT_EQ(describe(view.largeCountRow()),
              "Tuple{Text(\"0 of 0 left\" font=title2.bold)"
              ".frame(maxWidth=inf, alignment=leading); " +
                  chip + "}")
        << c.name;
  }
}

// Seven is the limit: 7 tasks fill the list without a caption, while 8 still give seven rows and a
// caption for the 1 left over. With no tasks the other branch is taken, a bare spacer in place of
// an empty stack.
TEST(LargeLayout, taskListShowsSevenRowsAndCountsTheRest) {
  struct Case {
    int taskCount;
    std::string expected;
  } cases[] = {
      {0, "Conditional[1](Spacer(min=0))"},
      {3,
       "Conditional[0](VStack(leading, 10){Tuple{ForEach[0,1,2]{TaskRowView; TaskRowView; "
       "TaskRowView}; Optional()}}"
       ".frame(maxWidth=inf, maxHeight=inf, alignment=topLeading))"},
      {7,
       "Conditional[0](VStack(leading, 10){Tuple{ForEach[0,1,2,3,4,5,6]{rows}; Optional()}}"
       ".frame(maxWidth=inf, maxHeight=inf, alignment=topLeading))"},
      {8,
       "Conditional[0](VStack(leading, 10){Tuple{ForEach[0,1,2,3,4,5,6]{rows}; "
       "Optional(Text(\"+1 more\" font=caption.semibold).foregroundStyle(secondary))}}"
       ".frame(maxWidth=inf, maxHeight=inf, alignment=topLeading))"},
  };
  const std::string sevenRows =
      "TaskRowView; TaskRowView; TaskRowView; TaskRowView; TaskRowView; TaskRowView; TaskRowView";
  for (const Case& c : cases) {
    std::string expected = c.expected;
    // The search is case-sensitive, so the "Row" in TaskRowView does not match, and the cases with
    // 0 and 3 tasks stay as they are.
    if (auto at = expected.find("rows"); at != std::string::npos)
      expected.replace(at, 4, sevenRows);
    EXPECT_EQ(
        describe(fixtures::entryView(fixtures::fresh(2, 3, 1, fixtures::numberedTasks(c.taskCount)))
                     .largeTaskList()),
        expected)
        << c.taskCount;
  }
}

// The template is data: every "%{count}" is replaced by plain digits and nothing else in it
// is read; a present but empty template stays empty.
TEST(LargeLayout, captionForTwelveTasks) {
  // Twelve tasks less seven rows leave 5. The token must match exactly: one without its closing
  // brace, in capitals or without the percent sign stays in the caption as it is. In "%{count}}"
  // the token ends at the first brace, and the second is kept.
  struct Case {
    // Optional because absent and empty differ: an absent template falls back to the "+5 more"
    // wording.
    std::optional<std::string> moreTasksFmt;
    std::string caption;
  } cases[] = {
      {"and %{count} others", "and 5 others"},
      {"%{count} / %{count}", "5 / 5"},
      {"more below", "more below"},
      {"", ""},
      {std::nullopt, "+5 more"},
      {"%@ %n 100% %{count}", "%@ %n 100% 5"},
      {"%{count %{COUNT} {count}", "%{count %{COUNT} {count}"},
      {"%{count}}", "5}"},
  };
  for (const Case& c : cases) {
    VelchoresEntry entry = fixtures::fresh(2, 3, 1, fixtures::numberedTasks(12));
    entry.labels.moreTasksFmt = c.moreTasksFmt;
    const VelchoresWidgetEntryView view = fixtures::entryView(entry);
    // Passes the hidden count in directly, which checks the caption apart from the subtraction
    // that yields it.
    const ui::View rows = view.taskRows(fixtures::numberedTasks(7), 5);
    EXPECT_EQ(
        describe(element(rows, 1)),
        "Optional(Text(\"" + c.caption + "\" font=caption.semibold).foregroundStyle(secondary))")
        << c.moreTasksFmt.value_or("(absent)");
    // The same caption through the full list, where the view itself works out 12 - 7. It comes
    // after the rows, so it is the last text.
    EXPECT_EQ(viewtree::texts(view.largeTaskList()).back(), c.caption);
  }
  // Nothing hidden means no caption element at all, not a "+0 more".
  EXPECT_EQ(describe(element(fixtures::entryView(fixtures::sample()).taskRows({}, 0), 1)),
            "Optional()");
}

// Compares the inside of each state's panel. The progress bar gets done and total as they are,
// even 6 of 4, but a total of -3 becomes 1. Nothing scheduled and all done end in a plain spacer
// although their entries have tasks; vacation, not started and in progress end in the task list's
// conditional, here on its empty branch.
TEST(LargeLayout, panels) {
  struct Case {
    const char* name;
    VelchoresEntry entry;
    ColorScheme scheme;
    std::string expected;
  } cases[] = {
      {"no data", named(fixtures::noData()), ColorScheme::light,
       "Tuple{Image(\"sun.horizon.fill\").font(system(44, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.86,0.35,0.42)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 4); "
       "Text(\"openAppLoadPlan\" font=subheadline).foregroundStyle(secondary); Spacer(min=0)}"},
      {"stale", named(fixtures::stale()), ColorScheme::dark,
       "Tuple{Image(\"sun.horizon.fill\").font(system(40, regular, default))"
       ".symbolRenderingMode(palette).foregroundStyle(orange@0.95, rgb(0.96,0.55,0.62)@0.35)"
       ".frame(maxWidth=inf, alignment=center).accessibilityHidden(true).padding(bottom, 4); "
       "Text(key:\"\u2014\" font=system(24, bold, rounded))"
       ".foregroundStyle(rgb(0.96,0.55,0.62)@0.55); "
       "Text(\"openAppRefresh\" font=subheadline).foregroundStyle(secondary); Spacer(min=0)}"},
      {"in progress, no scale effect", named(fixtures::fresh(1, 4, 6)), ColorScheme::light,
       "Tuple{HStack(center, 12){countRow}; ProgressView(6 of 4).tint(rgb(0.1,0.73,0.61)); "
       "Conditional[1](Spacer(min=0))}"},
      {"in progress, negative total", named(fixtures::fresh(0, -3, 0)), ColorScheme::light,
       "Tuple{HStack(center, 12){countRow}; ProgressView(0 of 1).tint(rgb(0.1,0.73,0.61)); "
       "Conditional[1](Spacer(min=0))}"},
      {"vacation", fixtures::vacation(), ColorScheme::light,
       "Tuple{titleBlock(vacation); Conditional[1](Spacer(min=0))}"},
      {"nothing scheduled", fixtures::fresh(0, 0, 0, tasks), ColorScheme::light,
       "Tuple{titleBlock(noTasks); Spacer(min=0)}"},
      {"all done", fixtures::fresh(0, 5, 5, tasks), ColorScheme::dark,
       "Tuple{HStack(center, 18){allDoneBlock}; Spacer(min=0)}"},
      {"not started", fixtures::fresh(5, 5, 0), ColorScheme::light,
       "Tuple{HStack(center, 18){notStartedBlock}; Conditional[1](Spacer(min=0))}"},
  };
  for (const Case& c : cases) {
    const VelchoresWidgetEntryView view = fixtures::entryView(c.entry, c.scheme);
    const TodayWidgetLabels& l = c.entry.labels;
    std::string expected = c.expected;
    // Replaces the first occurrence and does nothing when the marker is absent, so all the calls
    // below can run for each case.
    auto substitute = [&](const std::string& marker, const ui::View& v) {
      if (auto at = expected.find(marker); at != std::string::npos)
        expected.replace(at, marker.size(), describe(v));
    };
    substitute("countRow", view.largeCountRow());
    // The two title blocks differ in more than their words: vacation uses a bold title in the
    // primary colour, nothing scheduled a bold large title in teal. The labels come from the entry
    // under test, so the blocks match whether or not it went through named.
    substitute("titleBlock(vacation)",
               view.titleBlock(l.vacationTitle, Font::title.weight(Font::Weight::bold),
                               ui::Color::primary, l.vacationSubtitle, Font::subheadline));
    substitute("titleBlock(noTasks)",
               view.titleBlock(l.noTasksTitle, Font::largeTitle.weight(Font::Weight::bold),
                               palette::teal(), l.noTasksSubtitle, Font::subheadline));
    substitute("allDoneBlock", view.allDoneBlock(72, 6, Font::title, Font::subheadline));
    substitute("notStartedBlock", view.notStartedBlock(56, Font::title, Font::subheadline));
    EXPECT_EQ(describe(panelOf(view.largeLayout())), expected) << c.name;
  }
}

}  // namespace
